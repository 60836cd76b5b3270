// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "xlsx/workbook_editing.hpp"

#include "xlsx/header_style_xml.hpp"
#include "xlsx/sheet_cells_xml.hpp"
#include "xlsx/workbook_package.hpp"
#include "xlsx/zip_in_memory.hpp"

#include <QXmlStreamReader>
#include <algorithm>
#include <optional>
#include <vector>

namespace xlsx {

namespace {

const QString kRelationshipsNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// Worksheet relationships must carry exactly this Type; a listed sheet whose relationship has any
// other Type is refused.
const QString kWorksheetType = kRelationshipsNamespace + "/worksheet";
const QString kWorksheetContentType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");

// Every refusal throws WorkbookEditError before zip.close() runs, so callers never get a
// half-edited package.
[[noreturn]] void refuse(const QString& reason) {
    throw WorkbookEditError(reason);
}

// Everything up to and including the last '/': "xl/workbook.xml" gives "xl/"; a part without '/'
// gives "", since lastIndexOf returns -1 and left(0) is empty.
QString folder_of(const QString& part) {
    return part.left(part.lastIndexOf('/') + 1);
}

// The relationships of a part sit in a _rels folder beside it: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels", and the package root "" gives "_rels/.rels".
QString relationships_part(const QString& part) {
    const QString folder = folder_of(part);
    return folder + "_rels/" + part.mid(folder.size()) + ".rels";
}

// `part` is the target resolved against the source part by resolve_target, not the Target text as
// written.
struct PartRelationship {
    QString id;
    QString type;
    QString part;
};

// A part without a relationships part has none, so the list is empty. Elements are matched by
// local name only. External targets are skipped because they name no part of the package. A
// relationships part that is not well formed throws, naming that part.
std::vector<PartRelationship> relationships_of(const ZipInMemory& zip, const QString& part) {
    std::vector<PartRelationship> found;
    const std::optional<QByteArray> xml_bytes = zip.read(relationships_part(part));
    if (!xml_bytes) {
        return found;
    }
    QXmlStreamReader xml(*xml_bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship") {
            continue;
        }
        const QXmlStreamAttributes a = xml.attributes();
        if (a.value("TargetMode") == u"External") {
            continue;
        }
        found.push_back({a.value("Id").toString(), a.value("Type").toString(),
                         resolve_target(part, a.value("Target").toString())});
    }
    if (xml.hasError()) {
        refuse(relationships_part(part) + ": " + xml.errorString());
    }
    return found;
}

// Matches on the Type's last path segment, so "styles" matches any ".../styles" URI. The first
// match in document order wins.
std::optional<PartRelationship> first_of_type(const std::vector<PartRelationship>& list,
                                              const QString& kind) {
    for (const PartRelationship& relationship : list) {
        if (relationship.type.endsWith('/' + kind)) {
            return relationship;
        }
    }
    return std::nullopt;
}

// relationship_id links the listing to a worksheet part through the workbook's relationships.
// sheet_id is 0 when sheetId is missing or not a number.
struct SheetListing {
    QString name;
    QString relationship_id;
    int sheet_id = 0;
};

// The workbook part's sheets, and where a new <sheet> goes: before </sheets>.
struct WorkbookLayout {
    std::vector<SheetListing> sheets;
    QString prefix; // of the main namespace's elements
    // Counted in QChar units of the decoded workbook text, not in bytes. add_sheet splices into
    // the same decoding, so the two agree.
    qsizetype sheets_end_start = -1;
};

WorkbookLayout read_workbook_layout(const QString& text) {
    WorkbookLayout layout;
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Taken from <sheets>, so a new <sheet> is written with the same prefix as its
            // siblings.
            if (xml.name() == u"sheets") {
                layout.prefix = xml.prefix().isEmpty() ? QString() : xml.prefix().toString() + ":";
            } else if (xml.name() == u"sheet") {
                SheetListing sheet{xml.attributes().value("name").toString(),
                                   {},
                                   xml.attributes().value("sheetId").toInt()};
                // Any namespaced attribute named id is taken, so the relationships namespace may
                // be bound to any prefix.
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    if (a.name() == u"id" && !a.namespaceUri().isEmpty()) {
                        sheet.relationship_id = a.value().toString();
                    }
                }
                layout.sheets.push_back(sheet);
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == u"sheets") {
            // characterOffset is just past the end tag's '>', and the last '<' before it opens
            // that tag. A self-closed <sheets/> has no end tag to insert before, so it is refused.
            const qsizetype after = xml.characterOffset();
            layout.sheets_end_start = text.lastIndexOf(QLatin1Char('<'), after - 1);
            if (text.mid(layout.sheets_end_start, after - layout.sheets_end_start).endsWith("/>")) {
                refuse("workbook without sheets");
            }
        }
    }
    if (xml.hasError()) {
        refuse("workbook: " + xml.errorString());
    }
    // No <sheets> element at all leaves the offset at -1.
    if (layout.sheets_end_start < 0) {
        refuse("workbook without sheets");
    }
    return layout;
}

// Inserts `text` before the end tag of the document's root element.
QByteArray insert_before_root_end(const QByteArray& bytes, const QString& part,
                                  const QString& text) {
    // The part is refused unless re-encoding the decoded text gives back its exact bytes, so every
    // byte outside the insertion is kept. The last "</" is taken as the root's end tag.
    const QString xml = QString::fromUtf8(bytes);
    const qsizetype end = xml.lastIndexOf(QLatin1String("</"));
    if (end < 0 || xml.toUtf8() != bytes) {
        refuse(part + ": cannot add to it");
    }
    return (xml.left(end) + text + xml.mid(end)).toUtf8();
}

// The lowest free number in the workbook's folder: with sheet1.xml and sheet3.xml present,
// "worksheets/sheet2.xml" is chosen.
QString unused_sheet_part(const ZipInMemory& zip, const QString& folder) {
    for (int n = 1;; ++n) {
        const QString name = folder + "worksheets/sheet" + QString::number(n) + ".xml";
        if (!zip.contains(name)) {
            return name;
        }
    }
}

// The lowest rIdN not among `existing`, compared as whole strings: with rId1, rId2 and rId4 taken,
// it gives rId3.
QString unused_relationship_id(const std::vector<PartRelationship>& existing) {
    for (int n = 1;; ++n) {
        const QString id = "rId" + QString::number(n);
        const bool taken = std::any_of(existing.begin(), existing.end(),
                                       [&](const PartRelationship& r) { return r.id == id; });
        if (!taken) {
            return id;
        }
    }
}

// A worksheet of that name after the last sheet: its part, its relationship, its content type
// and its entry in the workbook's sheet list.
void add_sheet(ZipInMemory& zip, const QString& workbook_part, const QByteArray& workbook_bytes,
               const WorkbookLayout& layout, const std::vector<PartRelationship>& relationships,
               const QString& name, const QByteArray& sheet_xml) {
    const QString folder = folder_of(workbook_part);
    const QString part = unused_sheet_part(zip, folder);
    const QString id = unused_relationship_id(relationships);
    // The new sheetId is one above the largest present: ids 1, 2 and 5 give 6, and an empty list
    // gives 1.
    int sheet_id = 0;
    for (const SheetListing& sheet : layout.sheets) {
        sheet_id = std::max(sheet_id, sheet.sheet_id);
    }
    // The relationships namespace is declared on the element itself: writers differ in where
    // they declare it, and a declaration on a sibling is not in scope here.
    const QString r = layout.prefix == "r:" ? "rel" : "r";
    // The name is escaped as character data, then its double quotes are escaped for use as an
    // attribute value.
    const QString sheet = "<" + layout.prefix + "sheet name=\"" +
                          xml_cell_text(name).replace('"', "&quot;") + "\" sheetId=\"" +
                          QString::number(sheet_id + 1) + "\" " + r + ":id=\"" + id +
                          "\" xmlns:" + r + "=\"" + kRelationshipsNamespace + "\"/>";
    // This is the same decoding that read_workbook_layout was given, so sheets_end_start still
    // points at "</sheets>".
    const QString workbook_text = QString::fromUtf8(workbook_bytes);
    zip.put(workbook_part, (workbook_text.left(layout.sheets_end_start) + sheet +
                            workbook_text.mid(layout.sheets_end_start))
                               .toUtf8());

    const QString rels = relationships_part(workbook_part);
    // The Target is relative to the workbook's folder: the part "xl/worksheets/sheet2.xml" with
    // folder "xl/" gives "worksheets/sheet2.xml".
    zip.put(rels,
            insert_before_root_end(zip.required(rels), rels,
                                   "<Relationship Id=\"" + id + "\" Type=\"" + kWorksheetType +
                                       "\" Target=\"" + part.mid(folder.size()) + "\"/>"));
    const QString types = QStringLiteral("[Content_Types].xml");
    // PartName is an absolute package name, hence the leading '/'.
    zip.put(types, insert_before_root_end(zip.required(types), types,
                                          "<Override PartName=\"/" + part + "\" ContentType=\"" +
                                              kWorksheetContentType + "\"/>"));
    zip.put(part, sheet_xml);
}

// Only header cells need a format, so the styles part is neither read nor touched when no cell is
// a header.
bool has_header_cells(const Sheet& cells) {
    return std::any_of(cells.cells.begin(), cells.cells.end(),
                       [](const auto& entry) { return entry.second.header; });
}

// The header format index, with the styles part changed in the package when it had none.
int header_style_of(ZipInMemory& zip, const std::vector<PartRelationship>& relationships) {
    const std::optional<PartRelationship> styles = first_of_type(relationships, "styles");
    // Without a styles relationship, header cells are written unformatted.
    if (!styles) {
        return -1;
    }
    const QByteArray before = zip.required(styles->part);
    const HeaderStyle style = ensure_header_style(before);
    // The part is replaced only when ensure_header_style changed its bytes, so a workbook that
    // already has the format keeps its styles part untouched.
    if (style.styles_xml != before) {
        zip.put(styles->part, style.styles_xml);
    }
    return style.index;
}

} // namespace

QByteArray write_cells_into_package(const QByteArray& package, const Sheet& cells) {
    if (package.isEmpty()) {
        refuse("empty file");
    }
    ZipInMemory zip(package);
    const std::optional<PartRelationship> document =
        first_of_type(relationships_of(zip, ""), "officeDocument");
    // The root relationships name the workbook part; when there is none, the usual location is
    // assumed.
    const QString workbook_part = document ? document->part : QStringLiteral("xl/workbook.xml");
    const QByteArray workbook_bytes = zip.required(workbook_part);
    const WorkbookLayout layout = read_workbook_layout(QString::fromUtf8(workbook_bytes));
    const std::vector<PartRelationship> relationships = relationships_of(zip, workbook_part);
    const int header_style = has_header_cells(cells) ? header_style_of(zip, relationships) : -1;

    for (const SheetListing& sheet : layout.sheets) {
        // Because names are compared without case, cells for "data" go into an existing "Data",
        // and the listed name stays as it is.
        if (sheet.name.compare(cells.name, Qt::CaseInsensitive) != 0) {
            continue;
        }
        const auto target =
            std::find_if(relationships.begin(), relationships.end(),
                         [&](const auto& r) { return r.id == sheet.relationship_id; });
        // A missing relationship id, or a relationship that is not exactly a worksheet, is refused
        // rather than written into.
        if (target == relationships.end() || target->type != kWorksheetType) {
            refuse("the sheet \"" + sheet.name + "\" is not a worksheet");
        }
        zip.put(target->part,
                write_cells_into_sheet(zip.required(target->part), cells, header_style));
        // Only the first listed sheet whose name matches is written.
        return zip.close();
    }
    // No listed sheet has the name, so a worksheet holding only these cells is added after the
    // last one.
    add_sheet(zip, workbook_part, workbook_bytes, layout, relationships, cells.name,
              new_sheet_xml(cells, header_style));
    return zip.close();
}

QByteArray new_package(const QStringList& sheet_names) {
    // The workbook is written with <sheets></sheets> rather than a self-closed tag, because
    // read_workbook_layout refuses one without an end tag.
    ZipInMemory zip{QByteArray()};
    zip.put("[Content_Types].xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" "
            "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
            "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/></Types>");
    zip.put("_rels/.rels",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
            "2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    zip.put("xl/workbook.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<bookViews><workbookView/></bookViews><sheets></sheets></workbook>");
    zip.put("xl/_rels/workbook.xml.rels",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
            "2006/relationships/styles\" Target=\"styles.xml\"/></Relationships>");
    zip.put("xl/styles.xml", new_styles_xml());
    QByteArray package = zip.close();
    // Each name is added in turn to the previous result, so the sheets keep the list's order
    // through add_sheet. A name that matches an earlier one without regard to case writes into
    // that sheet instead of adding another.
    for (const QString& name : sheet_names) {
        package = write_cells_into_package(package, Sheet{name, {}});
    }
    return package;
}

} // namespace xlsx
