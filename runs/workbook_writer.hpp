#pragma once

#include "runs/workbook_model.hpp"

#include <QString>
#include <stdexcept>

namespace runs {

// Writing an xlsx failed. `file_system` is true when the file could not be created or written,
// false when the workbook's content was refused (a sheet name, a cell position, a text too long).
struct WorkbookWriteError : std::runtime_error {
    WorkbookWriteError(const QString& file, const QString& reason, bool file_system);

    QString file;
    bool file_system;
};

// Writes the whole workbook as a new xlsx file at `path`, creating or truncating it: every sheet in
// order, every cell, numbers always with a decimal point whatever the process's locale. Numbers
// are stored with 16 significant digits, so values of up to 15 (all that the runs hand over, being
// rounded) read back exactly.
void write_workbook(const Workbook& workbook, const QString& path);

} // namespace runs
