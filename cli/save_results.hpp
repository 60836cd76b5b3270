#pragma once

#include "thermo/result_tables.hpp"
#include "thermo/vle_tables.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Where a --save run writes: the results name and root, and whether an existing results
// folder of that name may be replaced.
struct SaveRequest {
    std::string name;
    std::string root; // empty: the program's own results root
    bool overwrite = false;
};

// A diagram run as the desktop program records it.
struct DiagramToSave {
    std::string Sys_Type;
    std::string Binary_Sys;
    std::string MVC;
    std::string LVC;
    double SysP;
    std::string PUnit;
    double seconds;
    std::vector<thermo::DiagramPoint> points;
};

// Throws BadInput unless the name is one the desktop program accepts: A-Z, a-z, 0-9, "_" and
// "-", 1 to 25 characters.
void check_results_name(const std::string& name);

// Throws BadInput when the results folder exists and the request does not allow replacing it.
void check_save_target(const SaveRequest& request);

// Write the results folder, PNG and workbook exactly as the first run of a desktop session
// does. Return the exit code; problems go to `err` as one line.
int save_diagram(const SaveRequest& request, const DiagramToSave& run, std::ostream& err);
int save_point(const SaveRequest& request, const thermo::PointInputs& inputs,
               const thermo::PointResult& result, std::ostream& err);

} // namespace cli
