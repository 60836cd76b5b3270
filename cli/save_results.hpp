// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "cli/mccabe_thiele_command.hpp"
#include "cli/system_option.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/result_tables.hpp"
#include "thermo/vle_tables.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Where a --save run writes: the results name and root, and what may happen to an existing
// results folder of that name (nothing, replaced with --overwrite, added to with --append).
struct SaveRequest {
    std::string name;
    std::string root; // empty: the program's own results root
    bool overwrite = false;
    bool append = false;
};

// Why the results folder of `request` cannot be written now (something that is not a folder of
// its own at its name, or an existing folder that the request neither replaces nor adds to), or
// "" when it can. An early answer only: the save itself decides again, in one step with
// creating the folder.
std::string save_target_refusal(const SaveRequest& request);

// Write the results folder, PNG and workbook as the desktop program does: as its first run, or
// with --append as its next run. Return the exit code; problems go to `err` as one line each.
// An own mixture's block also records its model.
int save_diagram(const SaveRequest& request, const ChosenSystem& system, double SysP,
                 const std::string& PUnit, double seconds,
                 const std::vector<thermo::DiagramPoint>& points, std::ostream& err);
int save_point(const SaveRequest& request, const ChosenSystem& system,
               const thermo::PointInputs& inputs, const thermo::PointResult& result,
               std::ostream& err);
// A column as the Explore page's Save writes it: its image and a block in "McCabe-Thiele".
int save_mccabe_thiele(const SaveRequest& request, const ColumnRequest& column,
                       const thermo::ColumnResult& result, std::ostream& err);

// Write the isothermal diagram's figure as "VLE_Calculation_<name>_PXY_Run<n>.png" into the
// results folder (n after the images already there with --append); the workbook is not touched.
int save_isothermal(const SaveRequest& request, const ChosenSystem& system, double T,
                    const std::string& PUnit, const std::vector<thermo::IsothermalPoint>& points,
                    std::ostream& err);

} // namespace cli
