// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "xlsx/sheet_cells_xml.hpp"

#include "thermo/decimal_conversion.hpp"
#include "xlsx/sheet_layout.hpp"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace xlsx {

namespace {

// Being [[noreturn]] lets callers use it without a return after it.
[[noreturn]] void refuse(const QString& reason) {
    throw WorkbookEditError(reason);
}

QString number_text(double value) {
    const QString text = QString::fromStdString(thermo::shortest_general(value));
    // Negative zero is written as "0".
    return text == u"-0" ? QStringLiteral("0") : text;
}

QString cell_text(const QString& prefix, int row, int column, const CellValue& value,
                  int header_style) {
    // Only number cells are checked, so a text cell's unused number field never refuses it.
    if (!std::isfinite(value.number) && value.kind == CellValue::Number) {
        refuse("a number that is not finite");
    }
    QString xml = "<" + prefix + "c r=\"" + cell_reference(row, column) + "\"";
    // The style index is written only for header cells, and only when ensure_header_style gave an
    // index of 0 or more.
    if (value.header && header_style >= 0) {
        xml += " s=\"" + QString::number(header_style) + "\"";
    }
    switch (value.kind) {
    case CellValue::Number:
        return xml + "><" + prefix + "v>" + number_text(value.number) + "</" + prefix + "v></" +
               prefix + "c>";
    case CellValue::Boolean:
        return xml + " t=\"b\"><" + prefix + "v>" + (value.boolean ? "1" : "0") + "</" + prefix +
               "v></" + prefix + "c>";
    case CellValue::Text:
        break;
    }
    const QString text = xml_cell_text(value.text);
    // Text with leading or trailing whitespace gets xml:space="preserve" so that readers keep the
    // spaces. Empty text gives an empty <t>.
    const bool keep_spaces = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    return xml + " t=\"inlineStr\"><" + prefix + "is><" + prefix + "t" +
           (keep_spaces ? " xml:space=\"preserve\"" : "") + ">" + text + "</" + prefix + "t></" +
           prefix + "is></" + prefix + "c>";
}

QByteArray cell_xml(const QString& prefix, int row, int column, const CellValue& value,
                    int header_style) {
    return cell_text(prefix, row, column, value, header_style).toUtf8();
}

using RowCells = std::map<int, CellValue>; // by column
using CellsByRow = std::map<int, RowCells>;

// Both coordinates are zero-based and must lie below kMaxRows and kMaxColumns.
bool inside_sheet(const CellPosition& position) {
    return position.first >= 0 && position.first < kMaxRows && position.second >= 0 &&
           position.second < kMaxColumns;
}

// Both maps sort ascending, so rows and cells come out in sheet order. A cell outside the sheet is
// refused before any output is built.
CellsByRow cells_by_row(const Sheet& cells) {
    CellsByRow rows;
    for (const auto& [position, value] : cells.cells) {
        if (!inside_sheet(position)) {
            refuse("cell outside the sheet");
        }
        rows[position.first][position.second] = value;
    }
    return rows;
}

// A start tag with one more attribute, placed before its closing ">" or "/>".
QByteArray with_attribute(QByteArray tag, const QString& attribute) {
    // For example, "<row>" becomes "<row r="3">", and for "<c/>" the attribute goes in before the
    // "/>".
    const qsizetype close = tag.endsWith("/>") ? tag.size() - 2 : tag.size() - 1;
    tag.insert(close, (" " + attribute).toUtf8());
    return tag;
}

// A view into text without copying. It needs from <= to, both inside text.
QByteArrayView piece(const QByteArray& text, qsizetype from, qsizetype to) {
    return QByteArrayView(text).sliced(from, to - from);
}

// Takes the row's start tag, drops spans, and adds a one-based r when the row had none. A
// self-closed "<row/>" is reopened so that cells can follow.
QByteArray row_start_tag(const QByteArray& text, const RowSpan& row) {
    // "spans" only hints at the row's cell range; a row that gains cells loses the hint.
    static const QRegularExpression spans(QStringLiteral("\\s+spans\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    QString tag = QString::fromUtf8(piece(text, row.span.start, row.span.inner));
    tag.remove(spans);
    QByteArray bytes = tag.toUtf8();
    if (!row.has_number) {
        bytes = with_attribute(bytes, "r=\"" + QString::number(row.row + 1) + "\"");
    }
    if (row.span.empty()) {
        bytes.chop(2);
        bytes += ">";
    }
    return bytes;
}

// A cell with its own reference is copied byte for byte. Otherwise it gets an explicit r built
// from its column.
void append_existing_cell(QByteArray& out, const QByteArray& text, const CellSpan& cell, int row) {
    if (cell.has_reference) {
        out += piece(text, cell.span.start, cell.span.end);
        return;
    }
    // Its position was implied by the cell before it, which may no longer be there.
    out += with_attribute(piece(text, cell.span.start, cell.span.inner).toByteArray(),
                          "r=\"" + cell_reference(row, cell.column) + "\"");
    out += piece(text, cell.span.inner, cell.span.end);
}

// A row that receives cells: its own cells keep their text unless one of ours takes their place.
void append_merged_row(QByteArray& out, const QByteArray& text, const QString& prefix,
                       const RowSpan& row, const RowCells& ours, int header_style) {
    // Merges two column-sorted lists. With existing cells B and D and ours A, D and E, the row
    // becomes our A, the existing B, our D and our E.
    out += row_start_tag(text, row);
    auto next = ours.begin();
    const auto emit_before = [&](int column) {
        for (; next != ours.end() && next->first < column; ++next) {
            out += cell_xml(prefix, row.row, next->first, next->second, header_style);
        }
    };
    // Starts just after the row's start tag, so anything between the existing cells is copied as
    // it is.
    qsizetype copied = row.span.inner;
    for (const CellSpan& cell : row.cells) {
        out += piece(text, copied, cell.span.start);
        emit_before(cell.column);
        // On the same column, our cell replaces the existing one.
        if (next != ours.end() && next->first == cell.column) {
            out += cell_xml(prefix, row.row, next->first, next->second, header_style);
            ++next;
        } else {
            append_existing_cell(out, text, cell, row.row);
        }
        copied = cell.span.end;
    }
    // Every column is below kMaxColumns, so this flushes all of our remaining cells.
    emit_before(kMaxColumns);
    // A row that was self-closed has no end tag to copy, so one is written.
    if (row.span.empty()) {
        out += ("</" + prefix + "row>").toUtf8();
        return;
    }
    out += piece(text, copied, row.span.end);
}

QByteArray new_row(const QString& prefix, int row, const RowCells& ours, int header_style) {
    // Row numbers in r are one-based.
    QByteArray out = ("<" + prefix + "row r=\"" + QString::number(row + 1) + "\">").toUtf8();
    for (const auto& [column, value] : ours) {
        out += cell_xml(prefix, row, column, value, header_style);
    }
    return out + ("</" + prefix + "row>").toUtf8();
}

// The rows of <sheetData> with ours merged in, in row order; what lies between the rows the
// layout names is copied as it is.
void append_sheet_data_content(QByteArray& out, const QByteArray& text, const SheetLayout& layout,
                               const CellsByRow& ours, int header_style) {
    const Span& data = *layout.sheet_data;
    auto next = ours.begin();
    qsizetype copied = data.inner;
    for (const RowSpan& row : layout.rows) {
        out += piece(text, copied, row.span.start);
        // Our rows that come before this existing row are written as new rows first.
        for (; next != ours.end() && next->first < row.row; ++next) {
            out += new_row(layout.prefix, next->first, next->second, header_style);
        }
        // next != ours.begin() means one of our rows has already been written or merged. A
        // following row without r could then be placed at the wrong position, so it is given an
        // explicit number.
        const bool renumber = !row.has_number && next != ours.begin();
        if (next != ours.end() && next->first == row.row) {
            append_merged_row(out, text, layout.prefix, row, next->second, header_style);
            ++next;
        } else if (renumber) {
            out += with_attribute(piece(text, row.span.start, row.span.inner).toByteArray(),
                                  "r=\"" + QString::number(row.row + 1) + "\"");
            out += piece(text, row.span.inner, row.span.end);
        } else {
            out += piece(text, row.span.start, row.span.end);
        }
        copied = row.span.end;
    }
    // Copies what lies between the last row and rows_end, and then adds our rows below every
    // existing row.
    out += piece(text, copied, layout.rows_end);
    copied = layout.rows_end;
    for (; next != ours.end(); ++next) {
        out += new_row(layout.prefix, next->first, next->second, header_style);
    }
    // An empty <sheetData/> has no end tag to copy. write_cells_into_sheet closes it itself.
    if (!data.empty()) {
        // What follows the last row up to </sheetData>, the end tag included.
        out += piece(text, copied, data.end);
    }
}

// The used range "A1:F60" grown to take in our cells.
QString grown_dimension(const QString& tag, const CellsByRow& ours) {
    static const QRegularExpression ref(QStringLiteral("\\sref\\s*=\\s*\"([A-Za-z0-9:]*)\""));
    const QRegularExpressionMatch match = ref.match(tag);
    // A tag without a ref, or nothing to write, leaves the tag unchanged.
    if (!match.hasMatch() || ours.empty()) {
        return tag;
    }
    int top = ours.begin()->first;
    int bottom = ours.rbegin()->first;
    int left = kMaxColumns;
    int right = 0;
    // Every row in ours holds at least one cell, because cells_by_row creates a row only when it
    // inserts a cell, so begin() and rbegin() are valid.
    for (const auto& [row, cells] : ours) {
        left = std::min(left, cells.begin()->first);
        right = std::max(right, cells.rbegin()->first);
    }
    const QStringList corners = match.captured(1).split(':');
    const std::optional<CellPosition> first = parse_cell_reference(corners.front());
    const std::optional<CellPosition> last = parse_cell_reference(corners.back());
    // "A1" alone is what writers put in for an empty sheet.
    const bool empty_sheet = corners.size() == 1 && first == CellPosition{0, 0};
    // An unparseable corner or an empty-sheet "A1" is ignored, and the range covers only our
    // cells. "A1:F60" parses to rows 0–59 and columns 0–5. Ours at row 70, column 2 then gives top
    // 0, left 0, bottom 70 and right 5.
    if (first && last && !empty_sheet) {
        top = std::min(top, first->first);
        left = std::min(left, first->second);
        bottom = std::max(bottom, last->first);
        right = std::max(right, last->second);
    }
    QString grown = tag;
    grown.replace(match.capturedStart(1), match.capturedLength(1),
                  cell_reference(top, left) + ":" + cell_reference(bottom, right));
    return grown;
}

} // namespace

// The reason is kept both as a QString and as what().
WorkbookEditError::WorkbookEditError(const QString& reason_)
    : std::runtime_error(reason_.toStdString()), reason(reason_) {}

// Reads letters as a base-26 column with no zero digit, then a decimal row. For example, "AB12"
// gives column 1·26+2 = 28 and row 12, returned zero-based as (11, 27).
std::optional<CellPosition> parse_cell_reference(QStringView reference) {
    long column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i) {
        const char16_t letter = reference[i].toUpper().unicode();
        // Letters outside A–Z pass isLetter but are rejected here. Checking the column at each
        // step keeps it from overflowing.
        if (letter < u'A' || letter > u'Z') {
            return std::nullopt;
        }
        column = column * 26 + (letter - u'A' + 1);
        if (column > kMaxColumns) {
            return std::nullopt;
        }
    }
    // Needs at least one letter followed directly by a digit. toLong must then take the whole
    // rest, so "A1B" fails, while "A01" reads as row 1.
    if (i == 0 || i == reference.size() || !reference[i].isDigit()) {
        return std::nullopt;
    }
    bool ok = false;
    const long row = reference.mid(i).toLong(&ok);
    if (!ok || row < 1 || row > kMaxRows) {
        return std::nullopt;
    }
    return CellPosition{static_cast<int>(row - 1), static_cast<int>(column - 1)};
}

QString xml_cell_text(const QString& text) {
    // Text that already looks like an "_xHHHH_" escape would be decoded by readers. Its underscore
    // is escaped first, so "_x0041_" becomes "_x005F_x0041_".
    static const QRegularExpression literal_escape(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    QString escaped = text;
    escaped.replace(literal_escape, QStringLiteral("_x005F_\\1"));
    QString out;
    out.reserve(escaped.size());
    for (const QChar c : escaped) {
        const char16_t u = c.unicode();
        if (u == u'&') {
            out += "&amp;";
        } else if (u == u'<') {
            out += "&lt;";
        } else if (u == u'>') {
            out += "&gt;";
        } else if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE ||
                   u == 0xFFFF) {
            out += QStringLiteral("_x%1_")
                       .arg(static_cast<unsigned>(u), 4, 16, QLatin1Char('0'))
                       .toUpper()
                       .replace("_X", "_x");
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray write_cells_into_sheet(const QByteArray& sheet_xml, const Sheet& cells,
                                  int header_style) {
    if (!sheet_xml.isValidUtf8()) {
        refuse("worksheet is not UTF-8");
    }
    const CellsByRow ours = cells_by_row(cells);
    std::set<int> rows;
    for (const auto& entry : ours) {
        // ours iterates ascending, so each row number is inserted at the end of the set.
        rows.insert(rows.end(), entry.first);
    }
    const SheetLayout layout = read_layout(sheet_xml, rows);
    const Span& data = *layout.sheet_data;

    // The sheet's own bytes are copied in pieces into one buffer of about the final size.
    QByteArray out;
    // The reserve allows the sheet's own size, a fixed margin and about 96 bytes per cell.
    out.reserve(sheet_xml.size() + 4096 + static_cast<qsizetype>(cells.cells.size()) * 96);
    qsizetype copied = 0;
    // Everything before <dimension> is copied, its start tag is replaced by the grown one, and
    // copying resumes after that tag.
    if (layout.dimension) {
        const Span& dimension = *layout.dimension;
        out += piece(sheet_xml, 0, dimension.start);
        out += grown_dimension(
                   QString::fromUtf8(piece(sheet_xml, dimension.start, dimension.inner)), ours)
                   .toUtf8();
        copied = dimension.inner;
    }
    out += piece(sheet_xml, copied, data.start);
    QByteArray start_tag = piece(sheet_xml, data.start, data.inner).toByteArray();
    // A self-closed <sheetData/> is reopened here and closed after its new content.
    if (data.empty()) {
        start_tag.chop(2);
        start_tag += ">";
    }
    out += start_tag;
    append_sheet_data_content(out, sheet_xml, layout, ours, header_style);
    if (data.empty()) {
        out += ("</" + layout.prefix + "sheetData>").toUtf8();
    }
    // Everything after sheetData is copied unchanged.
    out += piece(sheet_xml, data.end, sheet_xml.size());
    return out;
}

// Lets a caller check every position in advance, where cells_by_row would throw.
bool cells_fit_in_sheet(const Sheet& cells) {
    return std::all_of(cells.cells.begin(), cells.cells.end(),
                       [](const auto& entry) { return inside_sheet(entry.first); });
}

// Writes the sheet with no prefix and no dimension element, only our rows in ascending order.
QByteArray new_sheet_xml(const Sheet& cells, int header_style) {
    const CellsByRow ours = cells_by_row(cells);
    QString out = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheetData>");
    for (const auto& [row, row_cells] : ours) {
        out += QString::fromUtf8(new_row(QString(), row, row_cells, header_style));
    }
    out += "</sheetData></worksheet>";
    return out.toUtf8();
}

} // namespace xlsx
