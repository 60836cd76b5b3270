// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Cells spliced into a worksheet's UTF-8 bytes: text of any width before the edit, a byte order
// mark and Windows line ends keep every position right; what the edit does not touch stays byte
// for byte.
#include "xlsx/sheet_cells_xml.hpp"

#include <gtest/gtest.h>

using namespace xlsx;

namespace {

// Checks that write_cells_into_sheet splices cells at the right byte offsets and refuses sheets
// that are not UTF-8. The first test varies only the bytes ahead of the edit, so a miscounted
// offset corrupts the output and the whole-text comparison catches it. The second test gives a
// sheet declared as ISO-8859-1 and one with a stray 0xE9 byte, and expects WorkbookEditError for
// both.
const QByteArray kOpen =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";

} // namespace

TEST(SheetSplice, PositionsHoldWhateverTheTextBeforeTheEdit) {
    struct Case {
        const char* name;
        QByteArray before; // ahead of <sheetData>
        QByteArray first_row_text;
    };
    const Case cases[] = {
        {"ASCII", "", "plain"},
        {"two- and three-byte characters", "", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac"},
        {"characters beyond U+FFFF", "", "\xf0\x9f\x93\x88\xf0\x9d\x84\x9e"},
        {"byte order mark and CRLF", "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n",
         "a\r\nb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected output starts with head unchanged, so nothing before row 2 may be
        // rewritten.
        const QByteArray head = c.before + kOpen +
                                "<sheetData><row r=\"1\"><c r=\"A1\" "
                                "t=\"inlineStr\"><is><t>" +
                                c.first_row_text + "</t></is></c></row>";
        const QByteArray third = "<row r=\"3\"><c r=\"B3\"><v>7</v></c></row>";
        const QByteArray xml = head + third + "</sheetData></worksheet>";
        // Sheet::set takes zero-based row and column: (1, 0) becomes A2, (2, 0) becomes A3, and
        // (3, 2) becomes C4.
        Sheet cells{"x", {}};
        cells.set(1, 0, CellValue::of_text("\xc3\xbc"));
        cells.set(2, 0, CellValue::of_number(5));
        cells.set(3, 2, CellValue::of_number(1));
        // A2 becomes a new row, A3 is placed before the existing B3 so the row stays in column
        // order, and row 4 is appended after row 3.
        EXPECT_EQ(write_cells_into_sheet(xml, cells, -1).toStdString(),
                  (head +
                   "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>\xc3\xbc</t></is></c></row>"
                   "<row r=\"3\"><c r=\"A3\"><v>5</v></c><c r=\"B3\"><v>7</v></c></row>"
                   "<row r=\"4\"><c r=\"C4\"><v>1</v></c></row></sheetData></worksheet>")
                      .toStdString());
    }
}

TEST(SheetSplice, ASheetNotInUtf8IsRefused) {
    for (const QByteArray& xml :
         {QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + kOpen +
              "<sheetData/></worksheet>",
          kOpen + "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>\xe9</t></is></c>"
                  "</row></sheetData></worksheet>"}) {
        Sheet cells{"x", {}};
        // The edit lands in row 1, next to the bad byte in the second sheet, but the first sheet
        // must be refused too, where the only problem is the declared encoding.
        cells.set(0, 1, CellValue::of_number(1));
        EXPECT_THROW(write_cells_into_sheet(xml, cells, -1), WorkbookEditError);
    }
}
