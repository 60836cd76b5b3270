// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/mixture_opening.hpp"

#include "inputs/files/input_files.hpp"
#include "ui/opened_mixtures.hpp"
#include "ui/simulation_page.hpp"

#include <QDir>
#include <QFileDialog>

namespace ui {

MixtureFileChooser& mixture_file_chooser() {
    static MixtureFileChooser chooser = [](QWidget* parent) {
        const QString folder = mixtures_folder();
        return QFileDialog::getOpenFileName(parent, "Open Mixture",
                                            QDir(folder).exists() ? folder : QDir::homePath(),
                                            "Mixture files (*.json);;All files (*)");
    };
    return chooser;
}

namespace {

// The refusal of the file at `path`; empty when it was opened.
QString open_file(const QString& path) {
    const inputs::MixtureFileResult result = inputs::read_mixture_file(path.toStdString());
    if (!result.ok()) {
        const QString error = QString::fromStdString(result.error);
        set_status(error, "yellow");
        return error;
    }
    add_opened_mixture(*result.mixture, path);
    SimulationPage::Select_Mixture(QString::fromStdString(result.mixture->name));
    return {};
}

} // namespace

bool open_mixture_file(const QString& path) {
    return open_file(path).isEmpty();
}

QString Open_Mixture(QWidget* parent) {
    const QString path = mixture_file_chooser()(parent);
    return path.isEmpty() ? QString() : open_file(path);
}

void open_start_up_mixtures(const QString& folder) {
    const QStringList refusals = open_mixtures_folder(folder);
    SimulationPage::Mixtures_Changed();
    if (!refusals.isEmpty()) {
        set_status(refusals.front(), "yellow");
    }
}

} // namespace ui
