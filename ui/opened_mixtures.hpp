// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/mixture.hpp"

#include <QString>
#include <QStringList>
#include <vector>

namespace ui {

// The system type that the type selector offers once a mixture is open.
inline const QString kOwnMixtureType = QStringLiteral("Own Mixture");

// The mixtures opened in this launch, in the order they were opened; nothing is remembered
// between launches.
struct OpenedMixture {
    thermo::Mixture mixture;
    QString file;   // the file it was read from; empty when made in this launch
    QString source; // where its numbers come from, as a mixture file of it records
};

const std::vector<OpenedMixture>& opened_mixtures();
// Their names, in order.
QStringList opened_mixture_names();
// The opened mixture of this name, or nullptr.
const thermo::Mixture* opened_mixture(const QString& name);
// Adds a mixture, or replaces the one of the same name (a teacher mends a file and opens it
// again).
void add_opened_mixture(const thermo::Mixture& mixture, const QString& file,
                        const QString& source = {});
// The opened mixture of this name with its file and source, or nullptr.
const OpenedMixture* opened_entry(const QString& name);
// Forgets every opened mixture (for tests).
void clear_opened_mixtures();

// "Mixtures" beside the results root: where a teacher puts the files the program lists at start.
QString mixtures_folder();

// Reads every *.json file in `folder` (by name) into the opened mixtures. Returns the refusal
// sentences of the files that could not be used; a missing folder is no error.
QStringList open_mixtures_folder(const QString& folder);

} // namespace ui
