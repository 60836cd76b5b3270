#pragma once

#include "runs/workbook_model.hpp"
#include "runs/workbook_package.hpp"
#include "thermo/result_tables.hpp"

#include <QString>
#include <functional>

namespace runs {

inline const QString kPlotSheet = QStringLiteral("VLE_PLot");
inline const QString kPointSheet = QStringLiteral("VLE_Point");

// "{save_path}VLE_Calculation_{Sim_Name}_Results.xlsx"; save_path ends with a separator.
QString excel_file_name(const QString& save_path, const QString& Sim_Name);

// A new results workbook: "VLE_PLot", then "VLE_Point", both empty.
Workbook new_results_workbook();

// The workbook a run adds to. The first run of the process starts a new one; a later run reads
// `file` with all its sheets, or starts a new one when the file is missing (the results name
// changed, or the first save failed). A file that exists but cannot be read throws
// WorkbookReadError and is left as it is.
Workbook open_results_workbook(const QString& file, bool first_run);

// Writes a diagram run's block into "VLE_PLot" from column 8 * plot_runcounter: the run-info
// table (its heading, row labels and one value per row) and below it the point table (headings,
// rows labelled by their point numbers).
void write_plot_block(Sheet& sheet, int plot_runcounter, const thermo::ResultTable& run_info,
                      const thermo::ResultTable& point_table);

// Writes a point run's headings and values into "VLE_Point" at row 3 * point_runcounter.
void write_point_block(Sheet& sheet, int point_runcounter, const thermo::ResultTable& point_table);

// Open the run's workbook and add its block in memory; nothing is written to the file yet.
Workbook add_plot_block(const QString& save_path, const QString& Sim_Name, int plot_runcounter,
                        bool first_run, const thermo::ResultTable& run_info,
                        const thermo::ResultTable& point_table);
Workbook add_point_block(const QString& save_path, const QString& Sim_Name, int point_runcounter,
                         bool first_run, const thermo::ResultTable& point_table);

enum class SaveOutcome { Saved, FileSystemError };

// Puts the complete new file `from` in place of `to`; false when that fails.
using ReplaceFile = std::function<bool(const QString& from, const QString& to)>;

// Writes the whole workbook to `file`. The file is only ever replaced by a complete new one,
// written beside it first: when saving fails, a previous file keeps its content and no temporary
// or partial file is left. Errors other than file-system errors propagate as exceptions.
SaveOutcome save_results_workbook(const Workbook& workbook, const QString& file);

// Replaces the last step of every later save_results_workbook(workbook, file) in the process;
// an empty function restores rename(). Lets tests fail a save as a file held open would.
void set_workbook_replacement(ReplaceFile replace);

// The same with the last step supplied, so that tests can make it fail as a file held open by
// another program does.
SaveOutcome save_results_workbook(const Workbook& workbook, const QString& file,
                                  const ReplaceFile& replace);

} // namespace runs
