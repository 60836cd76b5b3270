// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "results/results_saving.hpp"
#include "thermo/activity_model.hpp"
#include "thermo/explore_tables.hpp"
#include "thermo/mccabe_thiele.hpp"
#include "thermo/result_tables.hpp"

#include <QSize>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class QCustomPlot;

namespace results {

// The Explore page's views by the names of their sheets and image files.
inline const QString kColumnView = QStringLiteral("McCabe-Thiele");
inline const QString kIsothermalView = QStringLiteral("P-X-Y");
inline const QString kAzeotropeView = QStringLiteral("Azeotrope");

// What an Explore save records besides its table: the system, and the view's inputs and
// results as labelled values.
struct ViewRecord {
    QString view;
    QString Binary_Sys;
    QString MVC;
    QString LVC;
    std::vector<std::pair<std::string, thermo::Cell>> values;
    thermo::ResultTable table;
    // An own mixture's model, recorded after the values; empty for a built-in system.
    std::optional<thermo::ActivityModel> model = std::nullopt;
};

// The block's first table: "Save #", "View", "Binary System", "MVC", "LVC", then the values,
// then an own mixture's model.
thermo::ResultTable view_info_table(const ViewRecord& record, int save_number);

// The saving steps of every Explore save, for the page and brevant-cli alike, through the one
// save path: the image VLE_Calculation_<name>_<view>_Run<n>.png, then the block in the view's
// sheet. `block_index` empty: the first free block of that sheet.
SaveReport save_view_results(const QString& save_path, const QString& Sim_Name,
                             std::optional<int> block_index, const ViewRecord& record,
                             QCustomPlot* figure, QSize layout, FolderUse folder = FolderUse::Add);

} // namespace results
