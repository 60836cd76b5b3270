/*
 * Writes an in-memory Workbook as an xlsx file through libxlsxwriter. write_workbook first
 * switches the calling thread's numeric locale to C, then builds one XlsxFile, adds each Sheet in
 * order with its cells, and closes it; the file's content is produced at close. Every failure
 * surfaces as a WorkbookWriteError that carries the path and whether the file system was at fault.
 * Only errors from the close step can count as file-system errors; a refused sheet name or cell
 * never does. If an exception is thrown before close, the destructor frees the workbook without
 * writing it.
 */
#include "runs/workbook_writer.hpp"

#include <QFile>
#include <clocale>
#include <locale.h>
#include <xlsxwriter.h>

namespace runs {

// what() returns "file: reason", built once from the two QStrings.
WorkbookWriteError::WorkbookWriteError(const QString& file_, const QString& reason,
                                       bool file_system_)
    : std::runtime_error((file_ + ": " + reason).toStdString()), file(file_),
      file_system(file_system_) {}

namespace {

// libxlsxwriter prints numbers with snprintf, which follows LC_NUMERIC: under a comma-decimal
// locale it would write "0,3", which spreadsheet programs reject. The C locale is set for this
// thread only while the workbook is written.
class CNumericLocale {
public:
    // newlocale changes only LC_NUMERIC of the copied process locale and takes over base on
    // success. On failure base is still owned here and must be freed.
    CNumericLocale() {
        // The other categories stay those of the process.
        const locale_t base = duplocale(LC_GLOBAL_LOCALE);
        c_locale_ = base ? newlocale(LC_NUMERIC_MASK, "C", base) : nullptr;
        if (!c_locale_) {
            if (base) {
                freelocale(base);
            }
            return;
        }
        // uselocale returns the thread's previous locale, possibly LC_GLOBAL_LOCALE. The
        // destructor restores it before freeing the C copy.
        previous_ = uselocale(c_locale_);
    }
    ~CNumericLocale() {
        if (c_locale_) {
            uselocale(previous_);
            freelocale(c_locale_);
        }
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

    // When this is false, write_workbook refuses to write rather than risk comma decimals.
    bool active() const { return c_locale_ != nullptr; }

private:
    locale_t c_locale_ = nullptr;
    locale_t previous_ = nullptr;
};

// Only errors from creating or reading files and from zipping count as file-system errors; every
// other code from workbook_close is reported with file_system false.
bool is_file_system_error(lxw_error error) {
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return true;
    default:
        return false;
    }
}

class XlsxFile {
public:
    explicit XlsxFile(const QString& path) : path_(path) {
        lxw_workbook_options options{};
        // With constant_memory off, libxlsxwriter keeps every cell until close, so cells may be
        // added in any row order.
        options.constant_memory = LXW_FALSE; // it cannot go back to an earlier row
        options.tmpdir = nullptr;
        options.use_zip64 = LXW_FALSE;
        // QFile::encodeName hands a non-ASCII path to the C library in the file system's encoding.
        workbook_ = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        if (!workbook_) {
            throw WorkbookWriteError(path_, "cannot start the workbook", false);
        }
        // The format belongs to the workbook and is freed together with it.
        header_ = workbook_add_format(workbook_);
        if (!header_) {
            throw WorkbookWriteError(path_, "cannot create the header format", false);
        }
        format_set_bold(header_);
        format_set_border(header_, LXW_BORDER_THIN);
        format_set_align(header_, LXW_ALIGN_CENTER);
        format_set_align(header_, LXW_ALIGN_VERTICAL_CENTER);
    }
    ~XlsxFile() {
        if (workbook_) {
            lxw_workbook_free(workbook_); // abandoned: nothing was written to the file
        }
    }
    XlsxFile(const XlsxFile&) = delete;
    XlsxFile& operator=(const XlsxFile&) = delete;

    // libxlsxwriter returns null for a name it rejects, such as a duplicate or one over its length
    // limit.
    void add_sheet(const Sheet& sheet) {
        lxw_worksheet* worksheet =
            workbook_add_worksheet(workbook_, sheet.name.toUtf8().constData());
        if (!worksheet) {
            throw WorkbookWriteError(path_, "invalid sheet name \"" + sheet.name + "\"", false);
        }
        for (const auto& [position, value] : sheet.cells) {
            write_cell(worksheet, position, value);
        }
    }

    // Nulling workbook_ before any throw keeps the destructor from freeing the workbook a second
    // time.
    void close() {
        const lxw_error error = workbook_close(workbook_); // frees the workbook in every case
        workbook_ = nullptr;
        if (error != LXW_NO_ERROR) {
            throw WorkbookWriteError(path_, lxw_strerror(error), is_file_system_error(error));
        }
    }

private:
    // A non-empty formula takes precedence. It is written with its stored result: the text for a
    // Text cell, otherwise the number, with a Boolean as 1.0 or 0.0. Example: formula "=A1*2" on a
    // Number cell holding 4 writes that formula with 4 as its result.
    void write_cell(lxw_worksheet* worksheet, const CellPosition& position,
                    const CellValue& value) {
        const auto row = static_cast<lxw_row_t>(position.first);
        const auto column = static_cast<lxw_col_t>(position.second);
        lxw_format* format = value.header ? header_ : nullptr;
        lxw_error error = LXW_NO_ERROR;
        const QByteArray formula = value.formula.toUtf8();
        // The unsigned casts above would turn a negative index into a huge one, so negative
        // positions are reported as out of range instead.
        if (position.first < 0 || position.second < 0) {
            error = LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
        } else if (!formula.isEmpty() && value.kind == CellValue::Text) {
            error = worksheet_write_formula_str(worksheet, row, column, formula.constData(), format,
                                                value.text.toUtf8().constData());
        } else if (!formula.isEmpty()) {
            const double result =
                value.kind == CellValue::Boolean ? (value.boolean ? 1.0 : 0.0) : value.number;
            error = worksheet_write_formula_num(worksheet, row, column, formula.constData(), format,
                                                result);
        } else if (value.kind == CellValue::Number) {
            error = worksheet_write_number(worksheet, row, column, value.number, format);
        } else if (value.kind == CellValue::Text) {
            error = worksheet_write_string(worksheet, row, column, value.text.toUtf8().constData(),
                                           format);
        } else {
            error = worksheet_write_boolean(worksheet, row, column, value.boolean ? 1 : 0, format);
        }
        if (error != LXW_NO_ERROR) {
            throw WorkbookWriteError(
                path_, cell_reference(position.first, position.second) + ": " + lxw_strerror(error),
                false);
        }
    }

    QString path_;
    lxw_workbook* workbook_ = nullptr;
    lxw_format* header_ = nullptr;
};

} // namespace

// c_numbers is declared before file, so it is destroyed after it. The C locale therefore holds
// through close, where numbers are printed, and is restored only afterwards.
void write_workbook(const Workbook& workbook, const QString& path) {
    const CNumericLocale c_numbers;
    if (!c_numbers.active()) {
        throw WorkbookWriteError(path, "cannot select the C numeric locale", false);
    }
    XlsxFile file(path);
    for (const Sheet& sheet : workbook.sheets) {
        file.add_sheet(sheet);
    }
    file.close();
}

} // namespace runs
