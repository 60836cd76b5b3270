// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "xlsx/sheet_cells_xml.hpp"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <charconv>
#include <map>
#include <optional>
#include <vector>

namespace xlsx {

namespace {

constexpr long kMaxRows = 1048576;
constexpr long kMaxColumns = 16384;

const QString kMainNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");

// Where an element stands in the text: its start tag begins at `start`, ends at `inner`, and the
// element ends at `end` (inner == end for an empty element written as <x/>).
struct Span {
    qsizetype start = 0;
    qsizetype inner = 0;
    qsizetype end = 0;
    bool empty() const { return inner == end; }
};

struct CellSpan {
    Span span;
    int column = 0;
    bool has_reference = true;
};

struct RowSpan {
    Span span;
    int row = 0;
    bool has_number = true;
    std::vector<CellSpan> cells;
};

// What of a worksheet part an edit needs to know.
struct SheetLayout {
    QString prefix; // "x:" when the sheet writes its elements with a prefix
    std::optional<Span> dimension;
    std::optional<Span> sheet_data;
    std::vector<RowSpan> rows;
};

// The character offset of the "<" that starts the tag ending at `tag_end`: attribute values
// cannot hold a raw "<", so the last one before the end is the tag's own.
qsizetype tag_start(const QString& text, qsizetype tag_end) {
    return text.lastIndexOf(QLatin1Char('<'), tag_end - 1);
}

[[noreturn]] void refuse(const QString& reason) {
    throw WorkbookEditError(reason);
}

int row_number(const QXmlStreamAttributes& attributes, int previous) {
    const QStringView number = attributes.value("r");
    if (number.isEmpty()) {
        return previous + 1;
    }
    bool ok = false;
    const long parsed = number.toLong(&ok);
    if (!ok || parsed < 1 || parsed > kMaxRows || parsed - 1 <= previous) {
        refuse("bad or unordered row number " + number.toString());
    }
    return static_cast<int>(parsed - 1);
}

CellSpan cell_start(const QXmlStreamAttributes& attributes, int row, int previous_column) {
    const QStringView reference = attributes.value("r");
    if (reference.isEmpty()) {
        return {{}, previous_column + 1, false};
    }
    const std::optional<CellPosition> position = parse_cell_reference(reference);
    if (!position || position->first != row || position->second <= previous_column) {
        refuse("bad or unordered cell reference " + reference.toString());
    }
    return {{}, position->second, true};
}

// Reads the tags of a worksheet. Rows and cells are only recorded inside <sheetData>.
SheetLayout read_layout(const QString& text) {
    SheetLayout layout;
    QXmlStreamReader xml(text);
    std::vector<QString> path;
    std::vector<qsizetype> starts;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const qsizetype inner = xml.characterOffset();
            starts.push_back(tag_start(text, inner));
            const QStringView name = xml.name();
            const std::size_t depth = path.size();
            path.push_back(name.toString());
            if (depth == 0) {
                if (name != u"worksheet" || xml.namespaceUri() != kMainNamespace) {
                    refuse("not a worksheet");
                }
                layout.prefix = xml.prefix().isEmpty() ? QString() : xml.prefix().toString() + ":";
            } else if (depth == 1 && name == u"dimension") {
                layout.dimension = Span{starts.back(), inner, inner};
            } else if (depth == 1 && name == u"sheetData") {
                layout.sheet_data = Span{starts.back(), inner, inner};
            } else if (depth == 2 && name == u"row" && path[1] == u"sheetData") {
                const int previous = layout.rows.empty() ? -1 : layout.rows.back().row;
                RowSpan row;
                row.row = row_number(xml.attributes(), previous);
                row.has_number = !xml.attributes().value("r").isEmpty();
                row.span = Span{starts.back(), inner, inner};
                layout.rows.push_back(row);
            } else if (depth == 3 && name == u"c" && path[2] == u"row") {
                RowSpan& row = layout.rows.back();
                const int previous = row.cells.empty() ? -1 : row.cells.back().column;
                CellSpan cell = cell_start(xml.attributes(), row.row, previous);
                cell.span = Span{starts.back(), inner, inner};
                row.cells.push_back(cell);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            const qsizetype end = xml.characterOffset();
            const std::size_t depth = path.size() - 1;
            const QString& name = path.back();
            if (depth == 1 && name == u"sheetData") {
                layout.sheet_data->end = end;
            } else if (depth == 2 && name == u"row" && path[1] == u"sheetData") {
                layout.rows.back().span.end = end;
            } else if (depth == 3 && name == u"c" && path[2] == u"row") {
                layout.rows.back().cells.back().span.end = end;
            }
            path.pop_back();
            starts.pop_back();
        }
    }
    if (xml.hasError()) {
        refuse(xml.errorString());
    }
    if (!layout.sheet_data) {
        refuse("worksheet without sheetData");
    }
    return layout;
}

QString number_text(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) {
        refuse("number cannot be written");
    }
    const QString text = QString::fromLatin1(buffer, end - buffer);
    return text == u"-0" ? QStringLiteral("0") : text;
}

QString cell_xml(const QString& prefix, int row, int column, const CellValue& value,
                 int header_style) {
    if (!std::isfinite(value.number) && value.kind == CellValue::Number) {
        refuse("a number that is not finite");
    }
    QString xml = "<" + prefix + "c r=\"" + cell_reference(row, column) + "\"";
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
    const bool keep_spaces = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    return xml + " t=\"inlineStr\"><" + prefix + "is><" + prefix + "t" +
           (keep_spaces ? " xml:space=\"preserve\"" : "") + ">" + text + "</" + prefix + "t></" +
           prefix + "is></" + prefix + "c>";
}

using RowCells = std::map<int, CellValue>; // by column
using CellsByRow = std::map<int, RowCells>;

CellsByRow cells_by_row(const Sheet& cells) {
    CellsByRow rows;
    for (const auto& [position, value] : cells.cells) {
        if (position.first < 0 || position.first >= kMaxRows || position.second < 0 ||
            position.second >= kMaxColumns) {
            refuse("cell outside the sheet");
        }
        rows[position.first][position.second] = value;
    }
    return rows;
}

// A start tag with one more attribute, placed before its closing ">" or "/>".
QString with_attribute(QString tag, const QString& attribute) {
    const qsizetype close = tag.endsWith("/>") ? tag.size() - 2 : tag.size() - 1;
    tag.insert(close, " " + attribute);
    return tag;
}

QString row_start_tag(const QString& text, const RowSpan& row) {
    // "spans" only hints at the row's cell range; a row that gains cells loses the hint.
    static const QRegularExpression spans(QStringLiteral("\\s+spans\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    QString tag = text.mid(row.span.start, row.span.inner - row.span.start);
    tag.remove(spans);
    if (!row.has_number) {
        tag = with_attribute(tag, "r=\"" + QString::number(row.row + 1) + "\"");
    }
    if (row.span.empty()) {
        tag.chop(2);
        tag += ">";
    }
    return tag;
}

QString existing_cell(const QString& text, const CellSpan& cell, int row) {
    const QString xml = text.mid(cell.span.start, cell.span.end - cell.span.start);
    if (cell.has_reference) {
        return xml;
    }
    // Its position was implied by the cell before it, which may no longer be there.
    const QString start = text.mid(cell.span.start, cell.span.inner - cell.span.start);
    return with_attribute(start, "r=\"" + cell_reference(row, cell.column) + "\"") +
           xml.mid(start.size());
}

// A row that receives cells: its own cells keep their text unless one of ours takes their place.
QString merged_row(const QString& text, const QString& prefix, const RowSpan& row,
                   const RowCells& ours, int header_style) {
    QString out = row_start_tag(text, row);
    auto next = ours.begin();
    const auto emit_before = [&](int column) {
        for (; next != ours.end() && next->first < column; ++next) {
            out += cell_xml(prefix, row.row, next->first, next->second, header_style);
        }
    };
    qsizetype copied = row.span.inner;
    for (const CellSpan& cell : row.cells) {
        out += text.mid(copied, cell.span.start - copied);
        emit_before(cell.column);
        if (next != ours.end() && next->first == cell.column) {
            out += cell_xml(prefix, row.row, next->first, next->second, header_style);
            ++next;
        } else {
            out += existing_cell(text, cell, row.row);
        }
        copied = cell.span.end;
    }
    emit_before(kMaxColumns);
    if (row.span.empty()) {
        return out + "</" + prefix + "row>";
    }
    return out + text.mid(copied, row.span.end - copied);
}

QString new_row(const QString& prefix, int row, const RowCells& ours, int header_style) {
    QString out = "<" + prefix + "row r=\"" + QString::number(row + 1) + "\">";
    for (const auto& [column, value] : ours) {
        out += cell_xml(prefix, row, column, value, header_style);
    }
    return out + "</" + prefix + "row>";
}

// The rows of <sheetData> with ours merged in, in row order.
QString sheet_data_content(const QString& text, const SheetLayout& layout, const CellsByRow& ours,
                           int header_style) {
    const Span& data = *layout.sheet_data;
    QString out;
    auto next = ours.begin();
    qsizetype copied = data.inner;
    for (const RowSpan& row : layout.rows) {
        out += text.mid(copied, row.span.start - copied);
        for (; next != ours.end() && next->first < row.row; ++next) {
            out += new_row(layout.prefix, next->first, next->second, header_style);
        }
        const bool renumber = !row.has_number && next != ours.begin();
        if (next != ours.end() && next->first == row.row) {
            out += merged_row(text, layout.prefix, row, next->second, header_style);
            ++next;
        } else if (renumber) {
            out += with_attribute(text.mid(row.span.start, row.span.inner - row.span.start),
                                  "r=\"" + QString::number(row.row + 1) + "\"") +
                   text.mid(row.span.inner, row.span.end - row.span.inner);
        } else {
            out += text.mid(row.span.start, row.span.end - row.span.start);
        }
        copied = row.span.end;
    }
    for (; next != ours.end(); ++next) {
        out += new_row(layout.prefix, next->first, next->second, header_style);
    }
    if (data.empty()) {
        return out;
    }
    // What follows the last row up to </sheetData>, the end tag included.
    return out + text.mid(copied, data.end - copied);
}

// The used range "A1:F60" grown to take in our cells.
QString grown_dimension(const QString& tag, const CellsByRow& ours) {
    static const QRegularExpression ref(QStringLiteral("\\sref\\s*=\\s*\"([A-Za-z0-9:]*)\""));
    const QRegularExpressionMatch match = ref.match(tag);
    if (!match.hasMatch() || ours.empty()) {
        return tag;
    }
    int top = ours.begin()->first;
    int bottom = ours.rbegin()->first;
    int left = kMaxColumns;
    int right = 0;
    for (const auto& [row, cells] : ours) {
        left = std::min(left, cells.begin()->first);
        right = std::max(right, cells.rbegin()->first);
    }
    const QStringList corners = match.captured(1).split(':');
    const std::optional<CellPosition> first = parse_cell_reference(corners.front());
    const std::optional<CellPosition> last = parse_cell_reference(corners.back());
    // "A1" alone is what writers put in for an empty sheet.
    const bool empty_sheet = corners.size() == 1 && first == CellPosition{0, 0};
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

WorkbookEditError::WorkbookEditError(const QString& reason_)
    : std::runtime_error(reason_.toStdString()), reason(reason_) {}

std::optional<CellPosition> parse_cell_reference(QStringView reference) {
    long column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i) {
        const char16_t letter = reference[i].toUpper().unicode();
        if (letter < u'A' || letter > u'Z') {
            return std::nullopt;
        }
        column = column * 26 + (letter - u'A' + 1);
        if (column > kMaxColumns) {
            return std::nullopt;
        }
    }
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
    const QString text = QString::fromUtf8(sheet_xml);
    if (text.toUtf8() != sheet_xml) {
        refuse("worksheet is not UTF-8");
    }
    const SheetLayout layout = read_layout(text);
    const CellsByRow ours = cells_by_row(cells);
    const Span& data = *layout.sheet_data;

    QString out;
    qsizetype copied = 0;
    if (layout.dimension) {
        const Span& dimension = *layout.dimension;
        out += text.mid(0, dimension.start);
        out += grown_dimension(text.mid(dimension.start, dimension.inner - dimension.start), ours);
        copied = dimension.inner;
    }
    out += text.mid(copied, data.start - copied);
    QString start_tag = text.mid(data.start, data.inner - data.start);
    if (data.empty()) {
        start_tag.chop(2);
        start_tag += ">";
    }
    out += start_tag + sheet_data_content(text, layout, ours, header_style);
    if (data.empty()) {
        out += "</" + layout.prefix + "sheetData>";
    }
    out += text.mid(data.end);
    return out.toUtf8();
}

QByteArray new_sheet_xml(const Sheet& cells, int header_style) {
    const CellsByRow ours = cells_by_row(cells);
    QString out = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheetData>");
    for (const auto& [row, row_cells] : ours) {
        out += new_row(QString(), row, row_cells, header_style);
    }
    out += "</sheetData></worksheet>";
    return out.toUtf8();
}

} // namespace xlsx
