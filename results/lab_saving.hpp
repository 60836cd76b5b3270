// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "results/results_saving.hpp"
#include "thermo/lab_analysis.hpp"
#include "thermo/result_tables.hpp"

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QCustomPlot;

namespace results {

// The Lab Data page's sheet, and its images' middle name ("VLE_Calculation_<name>_Lab
// Data_Run1.png").
inline const QString kLabView = QStringLiteral("Lab Data");

// What a lab data save records: the system, the data as compared (MVC fractions, °C), where
// they came from, and the analysis of lab_analysis.hpp.
struct LabRecord {
    QString Binary_Sys;
    QString MVC;
    QString LVC;
    double pressure = 0; // in `unit`, as shown
    QString unit;
    QString source;                    // the data file's name, or "Pasted"
    std::vector<std::string> citation; // the data's comment lines
    double alpha = 0.3;                // NRTL's fixed α
    thermo::LabPoints points;
    std::vector<int> rows; // each point's row, as the user numbers them
    thermo::LabAnalysis analysis;
};

// The block of one save in "Lab Data": the labelled values (system, pressure, data, α, the two
// tests), then the statistics and the parameters of every model, then for each model that is a
// result the data with its calculated values and residuals.
xlsx::Sheet lab_block(const LabRecord& record, int block_index);

// The figure as a PNG (two panels side by side) and the block, through save_results.
// `block_index` empty: the first free block of the sheet. The desktop page only adds.
SaveReport save_lab_results(const QString& save_path, const QString& Sim_Name,
                            std::optional<int> block_index, const LabRecord& record,
                            QCustomPlot* figure, FolderUse folder = FolderUse::Add);

// The mixture file of the record's system with one fitted model: inputs::fitted_mixture_json.
QByteArray fitted_mixture_json(const LabRecord& record, const thermo::Mixture& mixture,
                               const thermo::LabModelResult& model);

// Where a mixture file may go: a new regular file, or in place of an existing regular file when
// `replace` allows it; never over the data file it was fitted to, never through a link, never
// into anything that is not a regular file (a folder, a named pipe, a device).
struct MixtureFileTarget {
    bool replace = true; // the desktop's save dialog has asked the user first
    QString data_file;   // the measured data: never replaced by their fit
    QString to_replace;  // what the user does to replace an existing file, told when refused
};

// Writes the mixture file whole or not at all; `reason` says why not.
bool write_mixture_file(const QString& path, const QByteArray& bytes, QString& reason,
                        const MixtureFileTarget& target = {});

} // namespace results
