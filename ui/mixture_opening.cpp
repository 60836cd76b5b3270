// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/mixture_opening.hpp"

#include "inputs/files/input_files.hpp"
#include "thermo/library_mixture.hpp"
#include "thermo/library_table.hpp"
#include "ui/compound_picker.hpp"
#include "ui/opened_mixtures.hpp"
#include "ui/simulation_page.hpp"

#include <QDir>
#include <QFileDialog>

namespace ui {

// The chooser is a function-local static, made on the first call; tests can assign another
// function through the returned reference, and every later Open_Mixture uses that one.
MixtureFileChooser& mixture_file_chooser() {
    static MixtureFileChooser chooser = [](QWidget* parent) {
        const QString folder = mixtures_folder();
        // The dialog opens in the program's mixtures folder when it exists, otherwise in the
        // user's home folder, and gives an empty path when the user cancels.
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
        // A refused file adds nothing to the opened mixtures; its error goes to the status label
        // and is also returned, so a caller on another page can show the same sentence there.
        set_status(error, "yellow");
        return error;
    }
    open_made_mixture(*result.mixture, path, QString::fromStdString(result.source));
    return {};
}

} // namespace

void open_made_mixture(const thermo::Mixture& mixture, const QString& file, const QString& source) {
    // A mixture whose name is already open replaces that entry, so selecting by name shows the new
    // contents.
    add_opened_mixture(mixture, file, source);
    SimulationPage::Select_Mixture(QString::fromStdString(mixture.name));
}

CompoundMixtureChooser& compound_mixture_chooser() {
    static CompoundMixtureChooser chooser = [](QWidget* parent) -> std::optional<thermo::Mixture> {
        CompoundPicker picker(thermo::compound_library(), parent);
        if (picker.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return picker.mixture();
    };
    return chooser;
}

QString New_Mixture_From_Compounds(QWidget* parent) {
    const std::optional<thermo::Mixture> mixture = compound_mixture_chooser()(parent);
    if (mixture) {
        // A mixture made from the library has no file, so its file is empty and its source is the
        // library's.
        open_made_mixture(*mixture, {}, QString::fromStdString(thermo::library_mixture_source()));
    }
    return {};
}

bool open_mixture_file(const QString& path) {
    return open_file(path).isEmpty();
}

QString Open_Mixture(QWidget* parent) {
    const QString path = mixture_file_chooser()(parent);
    // A cancelled dialog returns the same empty sentence as a successful open, and no file is
    // read.
    return path.isEmpty() ? QString() : open_file(path);
}

void open_start_up_mixtures(const QString& folder) {
    const QStringList refusals = open_mixtures_folder(folder);
    // The page is told once, after the whole folder has been read, even when every file was
    // refused; only the first refusal reaches the status label.
    SimulationPage::Mixtures_Changed();
    if (!refusals.isEmpty()) {
        set_status(refusals.front(), "yellow");
    }
}

} // namespace ui
