// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/opened_mixtures.hpp"

#include "inputs/files/input_files.hpp"
#include "storage/results_root.hpp"

#include <QDir>

namespace ui {

namespace {

// A function-local static, so the list exists on first use and lasts for the whole launch.
std::vector<OpenedMixture>& mixtures() {
    static std::vector<OpenedMixture> opened;
    return opened;
}

} // namespace

const std::vector<OpenedMixture>& opened_mixtures() {
    return mixtures();
}

QStringList opened_mixture_names() {
    QStringList names;
    for (const OpenedMixture& opened : mixtures()) {
        names.append(QString::fromStdString(opened.mixture.name));
    }
    return names;
}

// Pointers returned here point into the vector and hold only until the next add or clear changes
// it.
const thermo::Mixture* opened_mixture(const QString& name) {
    for (const OpenedMixture& opened : mixtures()) {
        if (QString::fromStdString(opened.mixture.name) == name) {
            return &opened.mixture;
        }
    }
    return nullptr;
}

// Names are compared exactly. A match is replaced in place and keeps its position, otherwise the
// mixture goes to the end: opening A, B and then A again leaves the order A, B, with A's new
// contents.
void add_opened_mixture(const thermo::Mixture& mixture, const QString& file,
                        const QString& source) {
    for (OpenedMixture& opened : mixtures()) {
        if (opened.mixture.name == mixture.name) {
            opened = {mixture, file, source};
            return;
        }
    }
    mixtures().push_back({mixture, file, source});
}

const OpenedMixture* opened_entry(const QString& name) {
    for (const OpenedMixture& opened : mixtures()) {
        if (QString::fromStdString(opened.mixture.name) == name) {
            return &opened;
        }
    }
    return nullptr;
}

void clear_opened_mixtures() {
    mixtures().clear();
}

QString mixtures_folder() {
    // The folder named Mixtures inside the default results root.
    return QDir(storage::default_results_root()).filePath(QStringLiteral("Mixtures"));
}

QStringList open_mixtures_folder(const QString& folder) {
    QStringList refusals;
    const QDir dir(folder);
    // Only readable plain files matching *.json, sorted by name. A missing folder lists nothing,
    // so it gives no refusals. When two files hold the same mixture name, the later one by file
    // name replaces the earlier.
    for (const QString& name :
         dir.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable, QDir::Name)) {
        const inputs::MixtureFileResult result =
            inputs::read_mixture_file(dir.filePath(name).toStdString());
        if (result.ok()) {
            add_opened_mixture(*result.mixture, dir.filePath(name),
                               QString::fromStdString(result.source));
        } else {
            // A refused file is skipped, and only its error sentence is kept.
            refusals.append(QString::fromStdString(result.error));
        }
    }
    return refusals;
}

} // namespace ui
