// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/column_proposal_words.hpp"

#include "thermo/numbers.hpp"

#include <vector>

namespace thermo {

namespace {

// "xD 0.84, zF 0.3 and Reflux Ratio R 1": the settings that differ, in this order.
std::string changed_settings(const ColumnSettings& from, const ColumnSettings& to) {
    // Each setting that differs is collected as "name value", in the fixed order xD, zF, xB, then
    // the reflux, so the sentence always lists them in that order.
    std::vector<std::string> changed;
    // Values are compared exactly; the proposal rounds them to two decimals, so an unchanged
    // setting compares equal and stays out of the list.
    const auto note = [&changed](const std::string& name, double before, double after) {
        if (before != after) {
            changed.push_back(name + " " + shortest_text(after));
        }
    };
    note("xD", from.xD, to.xD);
    note("zF", from.zF, to.zF);
    note("xB", from.xB, to.xB);
    // The reflux is named only when the way it is given has changed, and always as a ratio R with
    // its new value.
    if (to.spec != from.spec) {
        changed.push_back("Reflux Ratio R " + shortest_text(to.reflux));
    }
    std::string words;
    // One item gives "a", two give "a and b", three give "a, b and c". With nothing changed the
    // result is empty.
    for (std::size_t i = 0; i < changed.size(); ++i) {
        words += (i == 0 ? "" : i + 1 == changed.size() ? " and " : ", ") + changed[i];
    }
    return words;
}

} // namespace

std::string proposal_words(const std::string& system, double SysP, const std::string& unit,
                           const ColumnSettings& entered, const ColumnProposal& proposal) {
    const std::string at = " at " + message_number(SysP) + " " + unit;
    // This is the Rmin-0 reason, which is used when no azeotrope blocked the entered settings;
    // otherwise the next block replaces it.
    std::string why = "Rmin Is 0 for the Settings Given for " + system + at;
    std::string where;
    if (proposal.azeotrope) {
        const Azeotrope& azeotrope = *proposal.azeotrope;
        why = system + " Has a " + (azeotrope.minimum_boiling ? "Minimum" : "Maximum") +
              "-Boiling Azeotrope at x = " + fixed_text(azeotrope.x, 3) + " (" +
              message_number(azeotrope.T) + " °C)" + at;
        where = azeotrope.minimum_boiling ? " Below It" : " Beside It";
    }
    // For example: "Proposed xD 0.84 and zF 0.3 Below It".
    return why + "\nProposed " + changed_settings(entered, proposal.column) + where;
}

} // namespace thermo
