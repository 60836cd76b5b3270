// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "xlsx/workbook_reader.hpp"

#include "xlsx/sheet_cells_xml.hpp"

#include <QBuffer>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace xlsx {

namespace {

// A part read through a device: the reader then decodes it piece by piece rather than keeping
// a decoded copy of the whole text, which for a large sheet is twice its size.
class PartDevice : public QBuffer {
public:
    // Opened at once so the buffer can go straight to a QXmlStreamReader. The reader keeps only a
    // pointer to it, so the buffer must outlive the reader.
    explicit PartDevice(const QByteArray& bytes) {
        setData(bytes); // shared, not copied
        open(QIODevice::ReadOnly);
    }
};

// Highest row number accepted; a row numbered above it, or below 1, fails the sheet. This also
// keeps 0-based rows within an int.
constexpr long kMaxRows = 1048576;

// Turns a parse error left in the reader into a WorkbookReadError naming the part. It runs after
// each readNext loop, since those loops stop quietly at Invalid.
void check(const PackagePart& part, const QXmlStreamReader& xml) {
    if (xml.hasError()) {
        part.fail(xml.errorString());
    }
}

// Follows the package's own relationship to its main document, falling back to the usual path when
// the package names none.
QString office_document(const Package& package) {
    return part_of_type(read_relationships(package, ""), "officeDocument")
        .value_or("xl/workbook.xml");
}

// --- Workbook-level parts -----------------------------------------------------------------------

struct SheetEntry {
    // Name as the workbook shows it, used for the sheet and for the filter.
    QString name;
    // Key into the workbook part's relationships; empty when the sheet element had no namespaced
    // id.
    QString relationship_id;
};

// Collects sheet elements in document order, which is workbook order. The id is taken from any
// attribute with local name "id" that has a namespace, so r:id is found whatever prefix is bound.
// An unprefixed attribute is passed over. A sheet without one keeps an empty id, which
// read_workbook then reports as having no part.
std::vector<SheetEntry> read_sheet_list(const PackagePart& part) {
    std::vector<SheetEntry> entries;
    QXmlStreamReader xml(part.bytes);
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement() || xml.name() != u"sheet") {
            continue;
        }
        SheetEntry entry{xml.attributes().value("name").toString(), {}};
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (attribute.name() == u"id" && !attribute.namespaceUri().isEmpty()) {
                entry.relationship_id = attribute.value().toString();
            }
        }
        entries.push_back(entry);
    }
    check(part, xml);
    return entries;
}

// Characters that XML cannot carry are stored as _xHHHH_.
QString decode_escapes(const QString& text) {
    // Skips the regex for the common text that holds no escape. Example: "a_x000D_b" becomes "a",
    // U+000D, "b". Only exactly four hex digits between "_x" and "_" are replaced; anything else
    // passes through unchanged.
    if (!text.contains("_x")) {
        return text;
    }
    static const QRegularExpression escape("_x([0-9A-Fa-f]{4})_");
    QString decoded;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& match : escape.globalMatch(text)) {
        decoded += text.mid(last, match.capturedStart() - last);
        decoded += QChar(static_cast<char16_t>(match.captured(1).toUShort(nullptr, 16)));
        last = match.capturedEnd();
    }
    return decoded + text.mid(last);
}

// The text of a shared-string item or an inline string: plain <t>, or the <t> of each rich-text
// run; phonetic hints are not part of the value.
QString read_string_item(QXmlStreamReader& xml) {
    // Consumes children up to the item's own end element, leaving the reader there for the
    // caller's loop. Run texts are joined with nothing between them, and escapes are decoded once
    // on the joined text.
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"t") {
            text += xml.readElementText();
        } else if (xml.name() == u"r") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"t") {
                    text += xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return decode_escapes(text);
}

// A string's position in the vector is the index "s" cells use, so every si is pushed, even an
// empty one. With no part the list is empty, and any "s" cell then fails as out of range.
std::vector<QString> read_shared_strings(const std::optional<PackagePart>& part) {
    std::vector<QString> strings;
    if (!part) {
        return strings;
    }
    PartDevice device(part->bytes);
    QXmlStreamReader xml(&device);
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == u"si") {
            strings.push_back(read_string_item(xml));
        }
    }
    check(*part, xml);
    return strings;
}

// An absent or empty val counts as true, so a bare <b/> is bold; otherwise only "1" and "true"
// are.
bool true_flag(QStringView value) {
    return value.isEmpty() || value == u"1" || value == u"true";
}

// Indexes of the cell formats whose font is bold.
std::set<int> read_header_styles(const std::optional<PackagePart>& part) {
    // Fonts and cell formats are numbered by their order of appearance, so the n-th xf under
    // cellXfs is format n. Example: fonts [plain, bold] and a third xf with fontId="1" make format
    // 2 a header format. xf elements in other sections, such as cellStyleXfs, are not counted,
    // because section is empty there.
    std::set<int> header_styles;
    if (!part) {
        return header_styles;
    }
    std::vector<bool> bold_fonts;
    int cell_format = 0;
    QString section;
    QXmlStreamReader xml(part->bytes);
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        // Only the end tag of the open section closes it; other end tags leave it unchanged.
        if (xml.isEndElement() && xml.name() == section) {
            section.clear();
        }
        if (!xml.isStartElement()) {
            continue;
        }
        const QStringView name = xml.name();
        if (name == u"fonts" || name == u"cellXfs") {
            section = name.toString();
        } else if (section == u"fonts" && name == u"font") {
            bold_fonts.push_back(false);
        } else if (section == u"fonts" && name == u"b" && !bold_fonts.empty()) {
            bold_fonts.back() = true_flag(xml.attributes().value("val"));
        } else if (section == u"cellXfs" && name == u"xf") {
            // A missing or non-numeric fontId reads as 0, so the first font applies to it.
            const int font = xml.attributes().value("fontId").toInt();
            if (font >= 0 && font < static_cast<int>(bold_fonts.size()) && bold_fonts[font]) {
                header_styles.insert(cell_format);
            }
            ++cell_format;
        }
    }
    check(*part, xml);
    return header_styles;
}

// --- Worksheets ---------------------------------------------------------------------------------

struct SheetContext {
    // All members are references: the part, the two tables and the filter must outlive the reading
    // of the sheet. An empty wanted accepts every cell.
    const PackagePart& part;
    const std::vector<QString>& shared_strings;
    const std::set<int>& header_styles;
    const std::function<bool(const CellPosition&)>& wanted;
};

struct RawCell {
    // The cell's t attribute; empty is treated like "n", a number.
    QString type;
    std::optional<QString> value;       // <v>
    std::optional<QString> inline_text; // <is>
    QString formula;                    // <f>, when it carries its own text
};

// Called at a c start element and reads its children up to its end tag. If a child repeats, its
// last occurrence wins.
RawCell read_raw_cell(QXmlStreamReader& xml) {
    RawCell raw{xml.attributes().value("t").toString(), {}, {}, {}};
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v") {
            raw.value = xml.readElementText();
        } else if (xml.name() == u"is") {
            raw.inline_text = read_string_item(xml);
        } else if (xml.name() == u"f") {
            // Cells that share another cell's formula carry no text; they keep their result.
            raw.formula = xml.readElementText().trimmed();
        } else {
            xml.skipCurrentElement();
        }
    }
    return raw;
}

// Chosen by type. An inlineStr without <is>, or a missing or blank <v>, gives nothing. An "s"
// index must lie in the table: "3" with two strings fails the part. "b" is true only for "1" or
// "true". "str", "e" and "d" are kept as text. Anything else must parse as a number, and a number
// under an unrecognised type fails too.
std::optional<CellValue> plain_value_of(const RawCell& raw, const SheetContext& context) {
    if (raw.type == u"inlineStr") {
        return raw.inline_text ? std::optional(CellValue::of_text(*raw.inline_text)) : std::nullopt;
    }
    if (!raw.value || raw.value->trimmed().isEmpty()) {
        return std::nullopt;
    }
    const QString value = *raw.value;
    bool ok = true;
    if (raw.type == u"s") {
        const qsizetype index = value.trimmed().toLongLong(&ok);
        if (!ok || index < 0 || index >= static_cast<qsizetype>(context.shared_strings.size())) {
            context.part.fail("no shared string " + value);
        }
        return CellValue::of_text(context.shared_strings[index]);
    }
    if (raw.type == u"b") {
        return CellValue::of_boolean(value.trimmed() == u"1" || value.trimmed() == u"true");
    }
    if (raw.type == u"str" || raw.type == u"e" || raw.type == u"d") {
        return CellValue::of_text(decode_escapes(value));
    }
    const double number = value.trimmed().toDouble(&ok);
    if (!ok || (!raw.type.isEmpty() && raw.type != u"n")) {
        context.part.fail("unreadable cell value \"" + value + "\"");
    }
    return CellValue::of_number(number);
}

// A formula keeps its stored result's kind; with no stored result, it becomes the number 0
// carrying the formula.
std::optional<CellValue> value_of(const RawCell& raw, const SheetContext& context) {
    std::optional<CellValue> value = plain_value_of(raw, context);
    if (raw.formula.isEmpty()) {
        return value;
    }
    // A formula whose writer stored no result still belongs to the sheet.
    CellValue cell = value.value_or(CellValue::of_number(0));
    cell.formula = raw.formula;
    return cell;
}

// Drops empty text without a formula, so a cell pointing at an empty shared string is not stored.
// Zero and false are kept.
std::optional<CellValue> non_empty(std::optional<CellValue> value) {
    if (value && value->kind == CellValue::Text && value->text.isEmpty() &&
        value->formula.isEmpty()) {
        return std::nullopt;
    }
    return value;
}

// Rows and cells without an r attribute continue from the previous one. A row follows the last
// row, and the first starts at 0. A cell sits right of the last cell, and column resets to -1 for
// each row so its first cell is column 0.
void read_cells(QXmlStreamReader& xml, Sheet& sheet, const SheetContext& context) {
    int row = -1;
    int column = -1;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"row") {
            xml.skipCurrentElement();
            continue;
        }
        const QStringView row_number = xml.attributes().value("r");
        // row holds the previous 0-based row, so its number plus one is row + 2: after row 4
        // (number 5) comes number 6. A non-numeric r reads as 0 and fails below.
        const long parsed = row_number.isEmpty() ? row + 2 : row_number.toLong();
        if (parsed < 1 || parsed > kMaxRows) {
            context.part.fail("bad row number " + row_number.toString());
        }
        row = static_cast<int>(parsed - 1);
        column = -1;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"c") {
                xml.skipCurrentElement();
                continue;
            }
            const QStringView reference = xml.attributes().value("r");
            CellPosition position{row, column + 1};
            if (!reference.isEmpty()) {
                const std::optional<CellPosition> parsed_reference =
                    parse_cell_reference(reference);
                if (!parsed_reference) {
                    context.part.fail("bad cell reference " + reference.toString());
                }
                position = *parsed_reference;
            }
            // Updated before the filter check, so a following cell without r counts on from a
            // skipped one.
            column = position.second;
            // Unwanted cells are skipped before their children are read, so none of their text is
            // decoded or kept.
            if (context.wanted && !context.wanted(position)) {
                xml.skipCurrentElement();
                continue;
            }
            const QStringView style = xml.attributes().value("s");
            // A non-numeric s reads as format 0. The flag is applied after the value is built,
            // because the factories are called here with the default header of false.
            const bool header = !style.isEmpty() && context.header_styles.count(style.toInt()) > 0;
            if (std::optional<CellValue> value = non_empty(value_of(read_raw_cell(xml), context))) {
                value->header = header;
                sheet.set(position.first, position.second, *value);
            }
        }
    }
}

// Reads only the cells under sheetData; read_cells returns at its end tag, and the loop then runs
// on through the rest of the part to catch parse errors.
Sheet read_sheet(const QString& name, const SheetContext& context) {
    Sheet sheet{name, {}};
    PartDevice device(context.part.bytes);
    QXmlStreamReader xml(&device);
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == u"sheetData") {
            read_cells(xml, sheet, context);
        }
    }
    check(context.part, xml);
    return sheet;
}

} // namespace

// An empty filter keeps every sheet (empty name) and every cell (empty wanted).
Workbook read_workbook(const QString& file) {
    return read_workbook(file, CellFilter{});
}

// Shared strings and header styles are read once and used by every sheet. Each sheet part is read
// whole from the package and parsed before the next one. Entries whose relationship is not a
// worksheet, such as chart sheets, are skipped.
Workbook read_workbook(const QString& file, const CellFilter& filter) {
    const Package package(file);
    const PackagePart workbook_part = package.required(office_document(package));
    const auto relationships = read_relationships(package, workbook_part.name);
    const auto find_part = [&](const QString& kind) -> std::optional<PackagePart> {
        const std::optional<QString> name = part_of_type(relationships, kind);
        return name ? package.find(*name) : std::nullopt;
    };
    // Both parts are optional: find_part gives nullopt for a missing relationship or part, and the
    // tables are then empty.
    const std::vector<QString> shared_strings = read_shared_strings(find_part("sharedStrings"));
    const std::set<int> header_styles = read_header_styles(find_part("styles"));

    Workbook workbook;
    for (const SheetEntry& entry : read_sheet_list(workbook_part)) {
        const auto relationship = relationships.find(entry.relationship_id);
        // Checked before the filter, so a sheet without a part fails the read even when the filter
        // leaves that sheet out.
        if (relationship == relationships.end()) {
            workbook_part.fail("sheet \"" + entry.name + "\" has no part");
        }
        // A filter naming a sheet that is not there gives a workbook with no sheets rather than an
        // error.
        const bool left_out =
            !filter.sheet.isEmpty() && entry.name.compare(filter.sheet, Qt::CaseInsensitive) != 0;
        if (!relationship->second.type.endsWith("/worksheet") || left_out) {
            continue;
        }
        const PackagePart sheet_part = package.required(relationship->second.part);
        workbook.sheets.push_back(read_sheet(
            entry.name, SheetContext{sheet_part, shared_strings, header_styles, filter.wanted}));
    }
    return workbook;
}

} // namespace xlsx
