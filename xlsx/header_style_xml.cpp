// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "xlsx/header_style_xml.hpp"

#include "xlsx/sheet_cells_xml.hpp"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>
#include <vector>

namespace xlsx {

namespace {

const QString kMainNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");

// A list element of the styles part (<fonts>, <borders>, <cellXfs>): where its start tag ends,
// where its end tag starts, and the raw text of each entry.
struct Section {
    qsizetype start = 0;     // "<" of the start tag
    qsizetype start_end = 0; // after the start tag
    qsizetype end_start = 0; // "<" of the end tag, or of "/>" for an empty element
    bool empty = false;
    std::vector<QString> entries;
};

// One <xf> of cellXfs. A missing id attribute reads as 0, and centred needs both horizontal and
// vertical alignment to be "center".
struct FormatEntry {
    int font = 0;
    int border = 0;
    int fill = 0;
    int number_format = 0;
    bool centred = false;
};

// prefix is the root's namespace prefix with its colon, or empty. Each flag vector is indexed like
// its section's entries, so a font id or border id indexes it directly.
struct StylesLayout {
    QString prefix;
    std::optional<Section> fonts;
    std::optional<Section> borders;
    std::optional<Section> formats;
    std::vector<bool> bold_fonts;
    std::vector<bool> thin_borders;
    std::vector<FormatEntry> format_entries;
};

// An absent or empty value counts as true, which is how <b/> means bold. Any value other than "1"
// or "true" counts as false.
bool true_flag(QStringView value) {
    return value.isEmpty() || value == u"1" || value == u"true";
}

// A missing or non-numeric attribute gives 0.
int attribute_int(const QXmlStreamAttributes& attributes, const char* name) {
    return attributes.value(name).toInt();
}

// Entry-level state while the reader walks one entry of a section.
struct EntryState {
    qsizetype start = 0;
    int thin_sides = 0;
};

// One default flag or entry is pushed per entry so the vectors stay aligned with Section::entries.
// The final else handles cellXfs, because read_layout opens sections only for the three names.
void start_entry(StylesLayout& layout, const QString& section, const QXmlStreamAttributes& a) {
    if (section == u"fonts") {
        layout.bold_fonts.push_back(false);
    } else if (section == u"borders") {
        layout.thin_borders.push_back(false);
    } else {
        layout.format_entries.push_back({attribute_int(a, "fontId"), attribute_int(a, "borderId"),
                                         attribute_int(a, "fillId"), attribute_int(a, "numFmtId"),
                                         false});
    }
}

void read_entry_child(StylesLayout& layout, const QString& section, QStringView name,
                      const QXmlStreamAttributes& a, EntryState& entry) {
    if (section == u"fonts" && name == u"b") {
        layout.bold_fonts.back() = true_flag(a.value("val"));
    } else if (section == u"borders" &&
               (name == u"left" || name == u"right" || name == u"top" || name == u"bottom")) {
        // A border is flagged thin only once four side children have style "thin".
        entry.thin_sides += a.value("style") == u"thin" ? 1 : 0;
        layout.thin_borders.back() = entry.thin_sides == 4;
    } else if (section == u"cellXfs" && name == u"alignment") {
        layout.format_entries.back().centred =
            a.value("horizontal") == u"center" && a.value("vertical") == u"center";
    }
}

// Any name other than fonts and borders maps to the cell formats, so callers pass only the three
// section names.
std::optional<Section>& section_of(StylesLayout& layout, QStringView name) {
    if (name == u"fonts") {
        return layout.fonts;
    }
    return name == u"borders" ? layout.borders : layout.formats;
}

// Walks the reader's tokens by depth: 1 is the root, 2 a section, 3 an entry and 4 an entry's
// child. Offsets are taken in the decoded text so entries can be copied and edits placed by
// position.
StylesLayout read_layout(const QString& text) {
    StylesLayout layout;
    QXmlStreamReader xml(text);
    int depth = 0;
    QString section;
    EntryState entry;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const qsizetype after = xml.characterOffset();
            // characterOffset is just past the start tag. The nearest '<' before it is the tag's
            // own, since XML forbids a raw '<' inside attribute values.
            const qsizetype start = text.lastIndexOf(QLatin1Char('<'), after - 1);
            const QStringView name = xml.name();
            ++depth;
            if (depth == 1) {
                if (name != u"styleSheet" || xml.namespaceUri() != kMainNamespace) {
                    throw WorkbookEditError("not a styles part");
                }
                layout.prefix = xml.prefix().isEmpty() ? QString() : xml.prefix().toString() + ":";
            } else if (depth == 2 &&
                       (name == u"fonts" || name == u"borders" || name == u"cellXfs")) {
                section = name.toString();
                section_of(layout, name) = Section{start, after, after, false, {}};
            } else if (depth == 3 && !section.isEmpty()) {
                entry = EntryState{start, 0};
                start_entry(layout, section, xml.attributes());
            } else if (depth == 4 && !section.isEmpty()) {
                read_entry_child(layout, section, name, xml.attributes(), entry);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            const qsizetype after = xml.characterOffset();
            if (depth == 3 && !section.isEmpty()) {
                // The entry runs from its '<' to just past its end tag, or past "/>" for a
                // self-closed entry.
                section_of(layout, section)
                    ->entries.push_back(text.mid(entry.start, after - entry.start));
            } else if (depth == 2 && !section.isEmpty()) {
                Section& done = *section_of(layout, section);
                // For a self-closed "<fonts/>" the end token arrives at the same offset as the
                // start token. end_start then points at the "/>".
                done.empty = after == done.start_end;
                done.end_start =
                    done.empty ? after - 2 : text.lastIndexOf(QLatin1Char('<'), after - 1);
                section.clear();
            }
            --depth;
        }
    }
    // A malformed part throws with the reader's message, and the partly read layout is dropped.
    if (xml.hasError()) {
        throw WorkbookEditError("styles: " + xml.errorString());
    }
    return layout;
}

// Returns the lowest-numbered format that is centred both ways, uses fill 0 and number format 0,
// and points at a bold font and an all-thin border. Ids outside their lists never match.
std::optional<int> existing_header_format(const StylesLayout& layout) {
    const auto valid = [](int index, const auto& list) {
        return index >= 0 && index < static_cast<int>(list.size());
    };
    for (std::size_t i = 0; i < layout.format_entries.size(); ++i) {
        const FormatEntry& f = layout.format_entries[i];
        if (f.centred && f.fill == 0 && f.number_format == 0 && valid(f.font, layout.bold_fonts) &&
            layout.bold_fonts[f.font] && valid(f.border, layout.thin_borders) &&
            layout.thin_borders[f.border]) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

// The workbook's default font, made bold.
QString bold_font(const QString& prefix, const Section& fonts) {
    // Starts from font 0, or from an empty font element when there is none. It strips any b tag
    // that opens or self-closes and then adds <b/> as the first child.
    QString font = fonts.entries.empty() ? "<" + prefix + "font/>" : fonts.entries.front();
    static const QRegularExpression bold(QStringLiteral("<(\\w+:)?b(\\s[^>]*)?/?>"));
    font.remove(bold);
    const qsizetype start_end = font.indexOf('>');
    // A self-closed "<font/>" has '/' just before its first '>', and becomes "<font><b/></font>".
    if (font.at(start_end - 1) == u'/') {
        return font.left(start_end - 1) + "><" + prefix + "b/></" + prefix + "font>";
    }
    // For example, "<font><sz val="11"/>…" becomes "<font><b/><sz val="11"/>…".
    return font.left(start_end + 1) + "<" + prefix + "b/>" + font.mid(start_end + 1);
}

QString thin_border(const QString& p) {
    QString border = "<" + p + "border>";
    for (const char* side : {"left", "right", "top", "bottom"}) {
        border += QStringLiteral("<%1%2 style=\"thin\"><%1color auto=\"1\"/></%1%2>").arg(p, side);
    }
    return border + "<" + p + "diagonal/></" + p + "border>";
}

// Builds exactly what existing_header_format looks for. A second call on the result therefore
// finds this format instead of adding another.
QString header_format(const QString& p, int font, int border) {
    return QStringLiteral("<%1xf numFmtId=\"0\" fontId=\"%2\" fillId=\"0\" borderId=\"%3\" "
                          "xfId=\"0\" applyFont=\"1\" applyBorder=\"1\" applyAlignment=\"1\">"
                          "<%1alignment horizontal=\"center\" vertical=\"center\"/></%1xf>")
        .arg(p)
        .arg(font)
        .arg(border);
}

// Replaces `remove` characters at `at` with `text`. at is an offset into the unedited text.
struct Insertion {
    qsizetype at;
    qsizetype remove;
    QString text;
};

// The section's start tag with its count raised by one, and the new entry before its end.
void append_entry(std::vector<Insertion>& edits, const QString& text, const QString& prefix,
                  const Section& section, const QString& name, const QString& entry) {
    // The count attribute is rewritten only where the start tag already has one. The new count is
    // the old number of entries plus one.
    static const QRegularExpression count(QStringLiteral("\\scount\\s*=\\s*\"\\d*\""));
    QString start = text.mid(section.start, section.start_end - section.start);
    const QString new_count = " count=\"" + QString::number(section.entries.size() + 1) + "\"";
    if (start.contains(count)) {
        start.replace(count, new_count);
    }
    // For "<fonts count="0"/>", the count is replaced first and then the "/>" is chopped. The
    // whole element is rewritten as "<fonts count="1">entry</fonts>".
    if (section.empty) {
        start.chop(2);
        edits.push_back({section.start, section.start_end - section.start,
                         start + ">" + entry + "</" + prefix + name + ">"});
        return;
    }
    // A non-empty section gets two edits: the rewritten start tag, and a zero-width insertion of
    // the entry just before its end tag.
    edits.push_back({section.start, section.start_end - section.start, start});
    edits.push_back({section.end_start, 0, entry});
}

} // namespace

HeaderStyle ensure_header_style(const QByteArray& styles_xml) {
    const QString text = QString::fromUtf8(styles_xml);
    // Bytes that do not survive a UTF-8 decode and re-encode are refused. This keeps the unedited
    // parts of the output identical to the input.
    if (text.toUtf8() != styles_xml) {
        throw WorkbookEditError("styles part is not UTF-8");
    }
    const StylesLayout layout = read_layout(text);
    if (const std::optional<int> index = existing_header_format(layout)) {
        return {styles_xml, *index};
    }
    // Without all three sections there is nowhere to add the look, so the part is returned
    // unchanged with index -1.
    if (!layout.fonts || !layout.borders || !layout.formats) {
        return {styles_xml, -1};
    }
    const QString& p = layout.prefix;
    // The new font and border are appended last, so their ids equal the current entry counts.
    const int font = static_cast<int>(layout.fonts->entries.size());
    const int border = static_cast<int>(layout.borders->entries.size());
    std::vector<Insertion> edits;
    append_entry(edits, text, p, *layout.fonts, "fonts", bold_font(p, *layout.fonts));
    append_entry(edits, text, p, *layout.borders, "borders", thin_border(p));
    append_entry(edits, text, p, *layout.formats, "cellXfs", header_format(p, font, border));
    // Edits are applied from the highest offset down, so each one leaves the offsets of the edits
    // still to come valid.
    std::sort(edits.begin(), edits.end(),
              [](const Insertion& a, const Insertion& b) { return a.at > b.at; });
    QString out = text;
    for (const Insertion& edit : edits) {
        out.replace(edit.at, edit.remove, edit.text);
    }
    // The appended format's index is the old number of cellXfs entries.
    return {out.toUtf8(), static_cast<int>(layout.formats->entries.size())};
}

// ensure_header_style on this part finds format 1. It is centred with font 1 (bold through <b/>)
// and border 1 (four thin sides), while format 0 is not centred.
QByteArray new_styles_xml() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<fonts count=\"2\">"
        "<font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
        "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
        "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
        "<border><left style=\"thin\"><color auto=\"1\"/></left><right style=\"thin\">"
        "<color auto=\"1\"/></right><top style=\"thin\"><color auto=\"1\"/></top>"
        "<bottom style=\"thin\"><color auto=\"1\"/></bottom><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
        "</cellStyleXfs>"
        "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" "
        "xfId=\"0\"/>"
        "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" "
        "applyBorder=\"1\" applyAlignment=\"1\"><alignment horizontal=\"center\" "
        "vertical=\"center\"/></xf></cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
        "</cellStyles></styleSheet>");
}

} // namespace xlsx
