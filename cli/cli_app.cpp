#include "cli_app.hpp"

#include "cli_options.hpp"
#include "save_results.hpp"
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"
#include "thermo/result_tables.hpp"
#include "thermo/vle_tables.hpp"

#include <algorithm>
#include <chrono>
#include <optional>
#include <sstream>

namespace cli {

namespace {

const char* const kUsage =
    "Usage:\n"
    "  brevant-cli systems\n"
    "  brevant-cli diagram --system KEY --pressure P [--unit UNIT] [--points N]\n"
    "                      [--format table|csv|json]\n"
    "  brevant-cli point --system KEY --pressure P [--unit UNIT] --composition C\n"
    "                    [--type TYPE] [--format table|csv|json]\n"
    "  brevant-cli --help | --version\n"
    "Add --save NAME [--results-root DIR] [--overwrite] to diagram or point to write the\n"
    "results folder, PNG and workbook as the desktop program's first run does.\n"
    "The default results root is the folder of brevant-cli when this user can write its\n"
    "\"Results\" there, else ~/Documents/Brevant (in the user's documents folder).\n"
    "\n"
    "Vapour-liquid equilibrium of the built-in binary systems (modified Raoult law with\n"
    "Wilson activity coefficients and Antoine vapour pressures).\n"
    "  diagram  N evenly spaced liquid compositions: x, y, bubble temperature, gammas\n"
    "  point    bubble point of one liquid; C is the fraction of the key's second component\n"
    "Defaults: --unit mmHg, --points 50, --type \"mole fraction\", --format table.\n"
    "Exit codes: 0 done, 1 a result file could not be written, 2 bad input,\n"
    "3 no trustworthy solution at these inputs.\n";

const std::vector<std::string> kFormats = {"table", "csv", "json"};

// Raised when a solve cannot be trusted; the text is the one line for standard error.
struct Untrusted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string csv_field(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

std::string json_string(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::string json_cell(const thermo::Cell& cell) {
    if (std::holds_alternative<std::string>(cell)) {
        return json_string(std::get<std::string>(cell));
    }
    return thermo::cell_text(cell);
}

template <class Items, class Format> std::string json_array(const Items& items, Format format) {
    std::string text = "[";
    for (const auto& item : items) {
        if (text.size() > 1) {
            text += ", ";
        }
        text += format(item);
    }
    return text + "]";
}

std::string render_csv(const thermo::ResultTable& table) {
    std::ostringstream out;
    const bool labelled = !table.row_labels.empty();
    std::string line = labelled ? "Point" : "";
    for (const std::string& header : table.headers) {
        if (!line.empty()) {
            line += ',';
        }
        line += csv_field(header);
    }
    out << line << '\n';
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        line = labelled ? table.row_labels[r] : "";
        for (const thermo::Cell& cell : table.rows[r]) {
            if (!line.empty() || labelled) {
                line += ',';
            }
            line += csv_field(thermo::cell_text(cell));
        }
        out << line << '\n';
    }
    return out.str();
}

struct Header {
    std::string system;
    double pressure;
    std::string unit;
    std::string MVC;
    std::string LVC;
};

std::string render_json(const Header& header, const thermo::ResultTable& table, bool one_row) {
    std::ostringstream out;
    out << "{\"system\": " << json_string(header.system)
        << ", \"pressure\": " << thermo::shortest_text(header.pressure)
        << ", \"unit\": " << json_string(header.unit) << ", \"MVC\": " << json_string(header.MVC)
        << ", \"LVC\": " << json_string(header.LVC)
        << ", \"headers\": " << json_array(table.headers, json_string);
    const auto row_json = [](const std::vector<thermo::Cell>& row) {
        return json_array(row, json_cell);
    };
    if (one_row) {
        out << ", \"values\": " << row_json(table.rows.front());
    } else {
        out << ", \"rows\": " << json_array(table.rows, row_json);
    }
    out << "}\n";
    return out.str();
}

std::string render(const std::string& format, const Header& header,
                   const thermo::ResultTable& table, bool one_row) {
    if (format == "csv") {
        return render_csv(table);
    }
    if (format == "json") {
        return render_json(header, table, one_row);
    }
    return thermo::render_text(table);
}

std::string no_solution(const std::string& key, double pressure, const std::string& unit,
                        const std::string& composition) {
    return "no trustworthy bubble point for " + key + " at " + thermo::shortest_text(pressure) +
           " " + unit + ", " + composition + "; pressures above 0 and up to " +
           thermo::shortest_text(thermo::max_pressure_in_unit(key, unit)) + " " + unit +
           " have one";
}

int list_systems(const std::vector<std::string>& args, std::ostream& out) {
    parse_options(args, {});
    for (const auto& [key, record] : thermo::system_dict) {
        out << thermo::system_type_of(key) << '\t' << key << '\t' << record.MVC << '\t'
            << record.LVC << '\n';
    }
    return kExitOk;
}

// Takes a flag out of the arguments; true when it was there.
bool take_flag(std::vector<std::string>& args, const std::string& flag) {
    const auto it = std::find(args.begin(), args.end(), flag);
    if (it == args.end()) {
        return false;
    }
    args.erase(it);
    return true;
}

#ifdef BREVANT_WITH_SAVE
const std::vector<std::string> kSaveOptions = {"save", "results-root"};
#else
const std::vector<std::string> kSaveOptions = {};
#endif

std::vector<std::string> with_save_options(std::vector<std::string> names) {
    names.insert(names.end(), kSaveOptions.begin(), kSaveOptions.end());
    return names;
}

// What --save asks for, checked before anything is computed or printed.
std::optional<SaveRequest> save_request(const std::map<std::string, std::string>& options,
                                        bool overwrite) {
    if (!options.contains("save")) {
        if (options.contains("results-root") || overwrite) {
            throw BadInput("--results-root and --overwrite need --save NAME");
        }
        return std::nullopt;
    }
#ifdef BREVANT_WITH_SAVE
    check_results_name(options.at("save"));
    const SaveRequest request{options.at("save"),
                              options.contains("results-root") ? options.at("results-root") : "",
                              overwrite};
    check_save_target(request);
    return request;
#else
    throw BadInput("this build of brevant-cli cannot save results");
#endif
}

int diagram(std::vector<std::string> args, std::ostream& out, [[maybe_unused]] std::ostream& err) {
    const bool overwrite = take_flag(args, "--overwrite");
    const auto options =
        parse_options(args, with_save_options({"system", "pressure", "unit", "points", "format"}));
    const std::string key = system_key(require(options, "system"));
    const double entered = positive_pressure(require(options, "pressure"));
    const std::string unit = one_of("unit", options.contains("unit") ? options.at("unit") : "mmHg",
                                    thermo::kPressureUnits);
    const int N = options.contains("points") ? point_count(options.at("points")) : 50;
    const std::string format =
        one_of("format", options.contains("format") ? options.at("format") : "table", kFormats);
    const double SysP = thermo::round_decimal(entered, 3);
    if (SysP <= 0) {
        throw BadInput("pressure \"" + options.at("pressure") + "\" is 0 at 3 decimals");
    }
    [[maybe_unused]] const std::optional<SaveRequest> save = save_request(options, overwrite);
    const auto start = std::chrono::steady_clock::now();
    const thermo::DiagramResult result =
        thermo::compute_diagram(key, thermo::det_sys_pressure(SysP, unit), N);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    if (!result.trusted) {
        throw Untrusted(
            no_solution(key, SysP, unit, "x = " + thermo::shortest_text(result.failed_x)));
    }
    const auto& record = thermo::system_dict.at(key);
    const auto table = thermo::diagram_point_table(result.points, record.MVC, record.LVC);
    out << render(format, {key, SysP, unit, record.MVC, record.LVC}, table, false);
#ifdef BREVANT_WITH_SAVE
    if (save) {
        out.flush();
        return save_diagram(*save,
                            {thermo::system_type_of(key), key, record.MVC, record.LVC, SysP, unit,
                             seconds.count(), result.points},
                            err);
    }
#endif
    return kExitOk;
}

int point(std::vector<std::string> args, std::ostream& out, [[maybe_unused]] std::ostream& err) {
    const bool overwrite = take_flag(args, "--overwrite");
    const auto options = parse_options(
        args, with_save_options({"system", "pressure", "unit", "composition", "type", "format"}));
    const std::string key = system_key(require(options, "system"));
    const double pressure = positive_pressure(require(options, "pressure"));
    const std::string unit = one_of("unit", options.contains("unit") ? options.at("unit") : "mmHg",
                                    thermo::kPressureUnits);
    const double composition = fraction(require(options, "composition"));
    const std::string type =
        one_of("composition type", options.contains("type") ? options.at("type") : "mole fraction",
               thermo::kCompositionTypes);
    const std::string format =
        one_of("format", options.contains("format") ? options.at("format") : "table", kFormats);

    [[maybe_unused]] const std::optional<SaveRequest> save = save_request(options, overwrite);
    const auto& record = thermo::system_dict.at(key);
    const std::string second = key == record.MVC + "-" + record.LVC ? record.LVC : record.MVC;
    const thermo::PointResult result = thermo::compute_point(
        key, second, thermo::det_sys_pressure(pressure, unit), composition, type);
    if (!result.trusted) {
        throw Untrusted(
            no_solution(key, pressure, unit,
                        thermo::shortest_text(composition) + " " + type + " of " + second));
    }
    const thermo::PointInputs inputs{1, key, second, record.MVC, pressure, unit, composition, type};
    out << render(format, {key, pressure, unit, record.MVC, record.LVC},
                  thermo::point_table(inputs, result), true);
#ifdef BREVANT_WITH_SAVE
    if (save) {
        out.flush();
        return save_point(*save, inputs, result, err);
    }
#endif
    return kExitOk;
}

} // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        if (args.empty()) {
            throw BadInput(
                "missing command; valid commands: systems, diagram, point, --help, --version");
        }
        const std::string& command = args.front();
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (command == "--help" || command == "-h") {
            out << kUsage;
            return kExitOk;
        }
        if (command == "--version") {
            out << "brevant-cli " << BREVANT_VERSION << '\n';
            return kExitOk;
        }
        if (command == "systems") {
            return list_systems(rest, out);
        }
        if (command == "diagram") {
            return diagram(rest, out, err);
        }
        if (command == "point") {
            return point(rest, out, err);
        }
        throw BadInput("unknown command \"" + command +
                       "\"; valid commands: systems, diagram, point, --help, --version");
    } catch (const BadInput& problem) {
        err << "brevant-cli: " << problem.what() << '\n';
        return kExitBadInput;
    } catch (const Untrusted& problem) {
        err << "brevant-cli: " << problem.what() << '\n';
        return kExitUntrusted;
    }
}

} // namespace cli
