// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/mixture_save.hpp"

#include "inputs/mixture_file.hpp"
#include "results/lab_saving.hpp"
#include "ui/opened_mixtures.hpp"
#include "ui/selected_system.hpp"
#include "ui/simulation_page.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace runs {

namespace {

// A function-local static stays empty until set_mixture_save_dialog gives it a chooser. While it
// is empty, the real QFileDialog is used.
ChooseFile& save_dialog() {
    static ChooseFile choose;
    return choose;
}

} // namespace

void set_mixture_save_dialog(ChooseFile choose) {
    save_dialog() = std::move(choose);
}

void Save_Mixture(QWidget* parent) {
    // Only an opened mixture can be saved: the own-mixture choice must be on and an entry must
    // exist under the selected system's name. A built-in system gets the yellow message.
    const ui::OpenedMixture* opened =
        ui::own_mixture_selected() ? ui::opened_entry(ui::selected_system_name()) : nullptr;
    if (opened == nullptr) {
        ui::set_status("No Opened Mixture Selected!\nPlease Open One or Make One from Compounds.",
                       "yellow");
        return;
    }
    const QString filter = "Mixture Files (*.json)";
    const QString suggested = QString::fromStdString(opened->mixture.name) + ".json";
    QString path;
    // A chooser set by a test gets no start path. The real dialog starts in the mixtures folder,
    // made if missing, or at the bare suggested name when it cannot be made.
    if (save_dialog()) {
        path = save_dialog()("Save as Mixture", filter);
    } else {
        const QString folder = ui::mixtures_folder();
        const QString start = QDir().mkpath(folder) ? QDir(folder).filePath(suggested) : suggested;
        path = QFileDialog::getSaveFileName(parent, "Save as Mixture", start, filter);
    }
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += ".json";
    }
    // The file holds the mixture and its source. write_mixture_file fills reason when writing
    // fails.
    const std::string bytes =
        inputs::write_mixture_json(opened->mixture, opened->source.toStdString());
    QString reason;
    if (!results::write_mixture_file(path, QByteArray::fromStdString(bytes), reason)) {
        ui::set_status("Mixture File Not Saved!\n" + reason, "yellow");
        return;
    }
    ui::set_status("Mixture File Saved: " + QFileInfo(path).fileName(), "white");
}

} // namespace runs
