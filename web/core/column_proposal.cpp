// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "web/core/column_proposal.hpp"

#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "cli/mccabe_thiele_command.hpp"
#include "cli/output_format.hpp"
#include "thermo/column_proposal.hpp"
#include "thermo/column_proposal_words.hpp"
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"

// Returns "" for any other command or when nothing would change, and the JSON object of the
// proposal otherwise. Options are parsed from the words after the command name, and only the
// listed options are allowed.
std::string column_proposal(const std::vector<std::string>& command) {
    try {
        if (command.size() < 1 || command.front() != "mccabe-thiele") {
            return "";
        }
        const cli::ColumnRequest request = cli::column_request(
            cli::parse_options(std::vector<std::string>(command.begin() + 1, command.end()),
                               {"system", "mixture", "pressure", "unit", "feed", "q", "distillate",
                                "bottoms", "reflux", "reflux-factor"}));
        // The pressure as the desktop's page takes it: to 3 decimals.
        const double SysP = thermo::round_decimal(request.pressure, 3);
        // The rounded pressure is converted from the request's unit before the proposal is made,
        // while the words below get it in that unit.
        const thermo::ColumnProposal proposal = thermo::propose_column(
            request.system.mixture, thermo::det_sys_pressure(SysP, request.unit), request.column);
        if (!proposal.changed) {
            return "";
        }
        const thermo::ColumnSettings& column = proposal.column;
        // Each value goes out as a JSON string of its shortest text, led by ", " so that it can
        // follow "words".
        const auto field = [](const std::string& name, double value) {
            return ", " + cli::json_string(name) + ": " +
                   cli::json_string(thermo::shortest_text(value));
        };
        // Its lines apart: JSON strings hold no line breaks.
        const std::string words = thermo::proposal_words(request.system.name, SysP, request.unit,
                                                         request.column, proposal);
        // The words are split at their first line break; any later breaks stay in the second
        // element.
        const std::size_t end = words.find('\n');
        const std::vector<std::string> lines = {words.substr(0, end), words.substr(end + 1)};
        return "{\"words\": " + cli::json_array(lines, cli::json_string) +
               field("feed", column.zF) + field("distillate", column.xD) +
               field("bottoms", column.xB) +
               (column.spec != request.column.spec ? field("reflux", column.reflux) : "") + "}";
    } catch (const std::exception&) {
        // Any failure comes back as a refusal value, not a thrown exception.
        return cli::refusal_json(cli::current_refusal());
    }
}
