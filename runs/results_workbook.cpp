/*
 * Builds and saves the results workbook of diagram and point runs. A run opens the existing
 * workbook, or starts a new one with its two sheets, and writes its block in memory at a place
 * fixed by its run counter. save_results_workbook then writes the whole workbook to a fresh
 * temporary file beside the target, flushes it to disk and renames it over the target.
 * TemporaryGuard removes the temporary file whenever a save fails. set_workbook_replacement can
 * swap the rename step for every later save.
 */
#include "runs/results_workbook.hpp"

#include "runs/workbook_reader.hpp"
#include "runs/workbook_writer.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <utility>
#include <variant>

namespace runs {

namespace {

// A diagram block spans the point table's five value columns plus three; a point block spans one
// value row plus two.
constexpr int kPlotBlockColumns = 5 + 3;
// A point run takes its heading row, its value row and one blank row, so run 2 starts at row 6.
constexpr int kPointBlockRows = 1 + 2;

QString text_of(const std::string& text) {
    return QString::fromStdString(text);
}

// Numbers stay numbers; strings become text.
CellValue value_of(const thermo::Cell& cell) {
    if (const auto* number = std::get_if<double>(&cell)) {
        return CellValue::of_number(*number);
    }
    return CellValue::of_text(text_of(std::get<std::string>(cell)));
}

// Point numbers are labels of the rows but stored as numbers.
CellValue label_of(const std::string& label) {
    // A label that parses as a number, such as "3", is stored as the number 3; any other label
    // stays text. Both carry the flag true.
    bool numeric = false;
    const double number = text_of(label).toDouble(&numeric);
    return numeric ? CellValue::of_number(number, true) : CellValue::of_text(text_of(label), true);
}

void write_headings(Sheet& sheet, int row, int first_column, const thermo::ResultTable& table) {
    for (std::size_t j = 0; j < table.headers.size(); ++j) {
        sheet.set(row, first_column + static_cast<int>(j),
                  CellValue::of_text(text_of(table.headers[j]), true));
    }
}

// Rows below `first_row`: the row label (if any) in `label_column`, the values to its right.
void write_rows(Sheet& sheet, int first_row, int label_column, const thermo::ResultTable& table) {
    // Rows past the end of row_labels get no label cell. With label_column -1 and no labels,
    // values start at column 0.
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const int row = first_row + static_cast<int>(i);
        if (i < table.row_labels.size()) {
            sheet.set(row, label_column, label_of(table.row_labels[i]));
        }
        for (std::size_t j = 0; j < table.rows[i].size(); ++j) {
            sheet.set(row, label_column + 1 + static_cast<int>(j), value_of(table.rows[i][j]));
        }
    }
}

// The run-info table's labels are header cells; its values stand beside them.
void write_run_info(Sheet& sheet, int column, const thermo::ResultTable& run_info) {
    // Headings go in row 0, starting one column right of the labels. Labels run down `column` from
    // row 1, with each row's values beside its label. The rows are passed with no labels, so
    // write_rows leaves the label cells already set.
    write_headings(sheet, 0, column + 1, run_info);
    for (std::size_t i = 0; i < run_info.row_labels.size(); ++i) {
        sheet.set(1 + static_cast<int>(i), column,
                  CellValue::of_text(text_of(run_info.row_labels[i]), true));
    }
    write_rows(sheet, 1, column, thermo::ResultTable{{}, {}, run_info.rows});
}

// A hidden name in the target's own folder, so the later rename stays within one file system. The
// random part is zero-padded to 16 hex digits.
QString unique_temporary_name(const QString& file) {
    const QFileInfo target(file);
    return target.dir().filePath(
        QStringLiteral(".%1.%2.tmp")
            .arg(target.fileName())
            .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
}

// Reserves a fresh name beside `file`, created with the usual permissions; empty on failure.
QString create_temporary_file(const QString& file) {
    // NewOnly fails when the name exists. A clash is retried with a new random name, up to 16
    // times. Any failure where the name still does not exist gives up at once.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = unique_temporary_name(file);
        QFile temporary(name);
        if (temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return name;
        }
        if (!QFileInfo::exists(name)) {
            return {};
        }
    }
    return {};
}

// The new content must be on disk before it takes the old file's place.
bool flush_to_disk(const QString& name) {
    QFile written(name);
    if (!written.open(QIODevice::ReadWrite)) {
        return false;
    }
    // A failed open or fsync counts as a failed save.
    return ::fsync(written.handle()) == 0;
}

bool rename_over(const QString& from, const QString& to) {
    // On POSIX, std::rename replaces an existing target in one step, so the old file stays whole
    // until this call.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Removes the temporary file on every way out unless it has been put in place.
class TemporaryGuard {
public:
    explicit TemporaryGuard(QString name) : name_(std::move(name)) {}
    // Unless release was called, the temporary file is removed on every return and on an
    // exception.
    ~TemporaryGuard() {
        if (!name_.isEmpty()) {
            QFile::remove(name_);
        }
    }
    TemporaryGuard(const TemporaryGuard&) = delete;
    TemporaryGuard& operator=(const TemporaryGuard&) = delete;

    // Called only after the replacement succeeded, so the file now at the target is kept.
    void release() { name_.clear(); }

private:
    QString name_;
};

} // namespace

// save_path is joined as is: "out/" and "Run1" give "out/VLE_Calculation_Run1_Results.xlsx".
QString excel_file_name(const QString& save_path, const QString& Sim_Name) {
    return save_path + "VLE_Calculation_" + Sim_Name + "_Results.xlsx";
}

Workbook new_results_workbook() {
    Workbook workbook;
    workbook.sheet(kPlotSheet);
    workbook.sheet(kPointSheet);
    return workbook;
}

Workbook open_results_workbook(const QString& file, bool first_run) {
    // Only an existing file is read, and its read errors propagate.
    if (first_run || !QFileInfo::exists(file)) {
        return new_results_workbook();
    }
    return read_workbook(file);
}

void write_plot_block(Sheet& sheet, int plot_runcounter, const thermo::ResultTable& run_info,
                      const thermo::ResultTable& point_table) {
    // Run 0 starts at column 0 and run 2 at column 16.
    const int column = kPlotBlockColumns * plot_runcounter;
    write_run_info(sheet, column, run_info);
    // Below the run-info table's heading and rows, after one empty row.
    const int heading_row = static_cast<int>(run_info.rows.size()) + 2;
    write_headings(sheet, heading_row, column + 1, point_table);
    write_rows(sheet, heading_row + 1, column, point_table);
}

void write_point_block(Sheet& sheet, int point_runcounter, const thermo::ResultTable& point_table) {
    const int row = kPointBlockRows * point_runcounter;
    write_headings(sheet, row, 0, point_table);
    // Column -1 with no labels puts the first value in column 0, under the first heading.
    write_rows(sheet, row + 1, -1, thermo::ResultTable{{}, {}, point_table.rows});
}

Workbook add_plot_block(const QString& save_path, const QString& Sim_Name, int plot_runcounter,
                        bool first_run, const thermo::ResultTable& run_info,
                        const thermo::ResultTable& point_table) {
    Workbook workbook = open_results_workbook(excel_file_name(save_path, Sim_Name), first_run);
    write_plot_block(workbook.sheet(kPlotSheet), plot_runcounter, run_info, point_table);
    return workbook;
}

Workbook add_point_block(const QString& save_path, const QString& Sim_Name, int point_runcounter,
                         bool first_run, const thermo::ResultTable& point_table) {
    Workbook workbook = open_results_workbook(excel_file_name(save_path, Sim_Name), first_run);
    write_point_block(workbook.sheet(kPointSheet), point_runcounter, point_table);
    return workbook;
}

namespace {
// Empty by default, which means rename_over.
ReplaceFile replacement_override;
} // namespace

void set_workbook_replacement(ReplaceFile replace) {
    replacement_override = std::move(replace);
}

SaveOutcome save_results_workbook(const Workbook& workbook, const QString& file) {
    return save_results_workbook(
        workbook, file, replacement_override ? replacement_override : ReplaceFile(rename_over));
}

SaveOutcome save_results_workbook(const Workbook& workbook, const QString& file,
                                  const ReplaceFile& replace) {
    const QString temporary = create_temporary_file(file);
    if (temporary.isEmpty()) {
        return SaveOutcome::FileSystemError;
    }
    TemporaryGuard guard(temporary);
    // Only file-system write errors become FileSystemError. Other write errors are rethrown, and
    // the guard still removes the temporary file.
    try {
        write_workbook(workbook, temporary);
    } catch (const WorkbookWriteError& error) {
        if (error.file_system) {
            return SaveOutcome::FileSystemError;
        }
        throw;
    }
    // The flush comes before the replacement so the renamed file holds all its bytes; on either
    // failure the guard removes the temporary file.
    if (!flush_to_disk(temporary) || !replace(temporary, file)) {
        return SaveOutcome::FileSystemError;
    }
    guard.release();
    return SaveOutcome::Saved;
}

} // namespace runs
