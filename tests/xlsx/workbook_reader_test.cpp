// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Reading workbooks that other programs wrote: the package is followed through its relationships,
// and every kind of stored value is recognised.
#include "tests/support/workbook_test_support.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <zip.h>

using namespace xlsx;
using namespace workbook_test;

namespace {

using Parts = std::map<QString, QByteArray>;

// Writes .xlsx packages held as maps from part name to bytes using libzip, then reads them back
// with read_workbook. foreign_package lays out a workbook unlike the program's own: the main part
// is found through the package relationships, sheets are listed in a different order from their
// file names, a chartsheet is present, and the targets are relative, "./", "../" or absolute. The
// first test expects just the two worksheets, in workbook order, with every kind of stored value.
// The damage test copies the package, replaces or removes one part, and expects a
// WorkbookReadError that names the file. write_package returns false on any libzip failure, so the
// tests stop on ASSERT before reading.
bool write_package(const QString& path, const Parts& parts) {
    int error = 0;
    // ZIP_TRUNCATE lets each call overwrite the previous package, which the damage loop relies on
    // because it reuses path().
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        return false;
    }
    for (const auto& [name, bytes] : parts) {
        // With a zero free flag, libzip neither copies nor frees the bytes. They must stay alive
        // until zip_close reads them, which holds because the caller's map outlives this function.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), bytes.size(), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, 0) < 0) {
            zip_source_free(source);
            // zip_discard closes the archive without writing it, so a failed build leaves no
            // package behind.
            zip_discard(archive);
            return false;
        }
    }
    // Parts are only written out here, so a non-zero result means the package was never completed.
    return zip_close(archive) == 0;
}

const QByteArray kMain = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
const QByteArray kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const QByteArray kPackageRels =
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"";

// The type is appended to the relationships namespace, so "worksheet" becomes the URI ending in
// "/relationships/worksheet".
QByteArray relationship(const char* id, const char* type, const char* target) {
    return QByteArray("<Relationship Id=\"") + id + "\" Type=\"" + kRel + "/" + type +
           "\" Target=\"" + target + "\"/>";
}

QByteArray worksheet(const QByteArray& rows) {
    return "<worksheet " + kMain + "><sheetData>" + rows + "</sheetData></worksheet>";
}

// A workbook laid out unlike ours: its main part in an unusual folder, sheets listed in another
// order than their file names, relative and absolute targets, rich text, formulas.
Parts foreign_package() {
    Parts parts;
    // The root relationship is the only pointer to book/main.xml, so the reader must follow it
    // rather than assume a fixed location.
    parts["_rels/.rels"] = "<Relationships " + kPackageRels + ">" +
                           relationship("rId1", "officeDocument", "book/main.xml") +
                           "</Relationships>";
    // Second comes before First, and the chartsheet comes last; only the two worksheets should
    // come back.
    parts["book/main.xml"] = "<workbook " + kMain + " xmlns:r=\"" + kRel +
                             "\"><sheets>"
                             "<sheet name=\"Second\" sheetId=\"2\" r:id=\"rId7\"/>"
                             "<sheet name=\"First\" sheetId=\"1\" r:id=\"rId8\"/>"
                             "<sheet name=\"Chart\" sheetId=\"3\" r:id=\"rId9\"/>"
                             "</sheets></workbook>";
    // Relative targets resolve against book/: "sheets/zeta.xml" and "./strings.xml" stay inside
    // book/, "../book/styles.xml" leads back into it, and "/book/sheets/alpha.xml" is taken from
    // the package root.
    parts["book/_rels/main.xml.rels"] =
        "<Relationships " + kPackageRels + ">" +
        relationship("rId7", "worksheet", "sheets/zeta.xml") +
        relationship("rId8", "worksheet", "/book/sheets/alpha.xml") +
        relationship("rId9", "chartsheet", "charts/c.xml") +
        relationship("rId2", "sharedStrings", "./strings.xml") +
        relationship("rId3", "styles", "../book/styles.xml") + "</Relationships>";
    // Index 0 is "plain". Index 1 joins its rich-text runs into "Tb (°C) ", with the phonetic hint
    // left out and the preserved spaces kept. Index 2 holds the _x0009_ escape, which decodes to a
    // tab.
    parts["book/strings.xml"] = "<sst " + kMain +
                                "><si><t>plain</t></si>"
                                "<si><r><rPr><b/></rPr><t>Tb </t></r><r><t xml:space=\"preserve\">"
                                "(°C) </t></r><rPh sb=\"0\" eb=\"1\"><t>hint</t></rPh></si>"
                                "<si><t>tab_x0009_here</t></si></sst>";
    // Cell style 1 points at font 1, which has <b/>, and style 2 points at a font with b val="0".
    // A1 uses style 1 and is the only value expected with the second of_text argument set to true,
    // while F1 with style 2 is expected without it.
    parts["book/styles.xml"] =
        "<styleSheet " + kMain +
        "><fonts count=\"3\"><font><sz val=\"11\"/></font>"
        "<font><b/><sz val=\"11\"/></font><font><b val=\"0\"/></font></fonts>"
        "<cellStyleXfs><xf fontId=\"1\"/></cellStyleXfs>"
        "<cellXfs><xf fontId=\"0\"/><xf fontId=\"1\"/><xf fontId=\"2\"/>"
        "</cellXfs></styleSheet>";
    // B1 has no reference and follows A1, and its "2.5E-3" becomes 0.0025. G1 has a style but no
    // value, so it is absent from the result. H1 has an empty value, so it reads as 0 with its
    // formula. The row with no r follows row 12 and becomes 13, and its first cell, which also has
    // no reference, becomes A13.
    parts["book/sheets/zeta.xml"] = worksheet(
        "<row r=\"1\"><c r=\"A1\" t=\"s\" s=\"1\"><v>1</v></c><c><v>2.5E-3</v></c>"
        "<c r=\"C1\"><f>B1*2000</f><v>5</v></c>"
        "<c r=\"D1\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c>"
        "<c r=\"E1\" t=\"e\"><v>#DIV/0!</v></c><c r=\"F1\" s=\"2\"><v>7</v></c>"
        "<c r=\"G1\" s=\"1\"/><c r=\"H1\"><f>NOW()</f><v></v></c>"
        "<c r=\"I1\" t=\"s\"><v>2</v></c><c r=\"J1\" t=\"s\"><v>0</v></c></row>"
        "<row r=\"12\"><c r=\"AB12\" t=\"inlineStr\"><is><r><t>in</t></r><r><t>line</t></r></is>"
        "</c></row><row><c t=\"b\"><v>1</v></c><c r=\"C13\" t=\"b\"><v>0</v></c></row>");
    parts["book/sheets/alpha.xml"] =
        worksheet("<row r=\"1048576\"><c r=\"XFD1048576\" t=\"n\"><v>1e300</v></c></row>");
    return parts;
}

class WorkbookReaderTest : public ::testing::Test {
protected:
    // Without a temporary folder, none of the tests in this fixture can write their package.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path() const { return folder.filePath("foreign.xlsx"); }

    QTemporaryDir folder;
};

} // namespace

TEST_F(WorkbookReaderTest, ReadsEveryKindOfValueInWorkbookOrder) {
    ASSERT_TRUE(write_package(path(), foreign_package()));
    const Workbook workbook = read_workbook(path());
    ASSERT_EQ(workbook.sheets.size(), 2u);
    EXPECT_EQ(workbook.sheets[0].name, "Second");
    EXPECT_EQ(workbook.sheets[1].name, "First");

    // Takes the value by copy, so the same constructor helpers can produce cells both with and
    // without a formula.
    const auto with_formula = [](CellValue value, const QString& formula) {
        value.formula = formula;
        return value;
    };
    const std::map<CellPosition, CellValue> second{
        {position("A1"), CellValue::of_text("Tb (°C) ", true)},
        {position("B1"), CellValue::of_number(0.0025)},
        {position("C1"), with_formula(CellValue::of_number(5), "B1*2000")},
        {position("D1"), with_formula(CellValue::of_text("ab"), "\"a\"&\"b\"")},
        {position("E1"), CellValue::of_text("#DIV/0!")},
        {position("F1"), CellValue::of_number(7)},
        {position("H1"), with_formula(CellValue::of_number(0), "NOW()")}, // no stored result
        {position("I1"), CellValue::of_text("tab\there")},
        {position("J1"), CellValue::of_text("plain")},
        {position("AB12"), CellValue::of_text("inline")},
        {position("A13"), CellValue::of_boolean(true)},
        {position("C13"), CellValue::of_boolean(false)},
    };
    EXPECT_EQ(workbook.sheets[0].cells, second);
    // The position is given as row then column, both zero-based, matching XFD1048576.
    const std::map<CellPosition, CellValue> first{{{1048575, 16383}, CellValue::of_number(1e300)}};
    EXPECT_EQ(workbook.sheets[1].cells, first);
}

TEST_F(WorkbookReaderTest, DamagedPackagesAreReadErrors) {
    struct Damage {
        const char* name;
        QString part;
        QByteArray bytes; // empty: the part is removed
    };
    // Index 3 is past the three shared strings, "1A" puts the row before the column, XFE is one
    // column past XFD, and "3,5" uses a comma as the decimal mark. The emptied relationships leave
    // both sheets without a target.
    const std::vector<Damage> damages{
        {"shared string out of range", "book/sheets/alpha.xml",
         worksheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>3</v></c></row>")},
        {"bad cell reference", "book/sheets/alpha.xml",
         worksheet("<row r=\"1\"><c r=\"1A\"><v>3</v></c></row>")},
        {"column past the last", "book/sheets/alpha.xml",
         worksheet("<row r=\"1\"><c r=\"XFE1\"><v>3</v></c></row>")},
        {"unreadable number", "book/sheets/alpha.xml",
         worksheet("<row r=\"1\"><c r=\"A1\"><v>3,5</v></c></row>")},
        {"broken XML", "book/strings.xml", "<sst " + kMain + "><si><t>open"},
        {"missing worksheet", "book/sheets/zeta.xml", {}},
        {"missing main part", "book/main.xml", {}},
        {"sheet without relationship", "book/_rels/main.xml.rels",
         "<Relationships " + kPackageRels + "/>"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        Parts parts = foreign_package();
        // An empty replacement means the part is removed, so this list cannot express a part that
        // is present but empty.
        if (damage.bytes.isEmpty()) {
            parts.erase(damage.part);
        } else {
            parts[damage.part] = damage.bytes;
        }
        ASSERT_TRUE(write_package(path(), parts));
        try {
            read_workbook(path());
            ADD_FAILURE() << "no error";
        } catch (const WorkbookReadError& error) {
            // Every error must name the package it failed on, not a part inside it.
            EXPECT_EQ(error.file, path());
        }
    }
}

TEST_F(WorkbookReaderTest, DirectoryIsNoWorkbook) {
    // A folder path must fail as a read error rather than as some other exception.
    EXPECT_THROW(read_workbook(folder.path()), WorkbookReadError);
}
