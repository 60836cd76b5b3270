// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "still_overlay.hpp"

#include "component_data.hpp"
#include "numbers.hpp"

namespace thermo {

// Each item has a fixed pixel position on the still picture; only its text is built from the
// inputs and the result.
std::vector<StillOverlayItem> still_overlay(const PointInputs& in, const PointResult& result,
                                            const std::string& LVC) {
    const std::string& MVC = in.MVC;
    // at() throws for a composition type that is not in fraction_type_dict, the same as in
    // point_table.
    const std::string& type_label = fraction_type_dict.at(in.composition_type);
    // Items that share a tag ("Comp2", "P", "StillMF") are two lines of one label. Inputs are blue
    // and upright, and computed values are purple and italic. The "(MVC: …)" line is purple but
    // upright.
    return {
        {54, 40, "Blue: Input", "blue", false, "Inp"},
        {65, 55, "Purple: Output", "purple", true, "Outp"},
        {205, 145, "Boil. Point: " + fixed_text(result.Tb, 1) + " °C", "purple", true, "Tb"},
        {315, 8, "(MVC: " + MVC + ", LVC: " + LVC + ")", "purple", false, "VC"},
        {390, 255, "Initial Comp.", "blue", false, "IntComp"},
        {390, 270, "(" + in.second_component + ")", "blue", false, "Comp2"},
        {390, 286, fixed_text(in.composition, 2) + " " + type_label, "blue", false, "Comp2"},
        {490, 47, "Pressure:", "blue", false, "P"},
        {490, 65, fixed_text(in.pressure, 1) + " (" + in.unit + ")", "blue", false, "P"},
        {380, 450, "Cond. Mol. Frac: " + fixed_text(result.y, 3) + " (" + MVC + ")", "purple", true,
         "CondMF"},
        {270, 580, "Still. Liq. Mol. Frac:", "purple", true, "StillMF"},
        {270, 595, fixed_text(result.x, 3) + " (" + MVC + ")", "purple", true, "StillMF"},
    };
}

std::vector<std::string> still_caption(const PointInputs& in, const PointResult& result) {
    // The first line gives the system, the pressure as entered and the initial composition. The
    // second gives the computed boiling point and x and y, naming the MVC they refer to.
    return {in.Binary_Sys + " at " + entered_text(in.pressure) + " " + in.unit + ": " +
                fixed_text(in.composition, 2) + " " + fraction_type_dict.at(in.composition_type) +
                " of " + in.second_component,
            "Boil. Point: " + fixed_text(result.Tb, 1) + " °C, x = " + fixed_text(result.x, 3) +
                ", y = " + fixed_text(result.y, 3) + " (" + in.MVC + ")"};
}

} // namespace thermo
