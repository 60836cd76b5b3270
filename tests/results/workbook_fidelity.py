# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
"""A workbook as a teacher keeps it, and what a later run must leave of it.

    workbook_fidelity.py make FILE            writes a workbook with everything a spreadsheet
                                              user adds between runs (formats, merged cells,
                                              comments, a link, a chart, a hidden sheet, a defined
                                              name, validation, shared and array formulas)
    workbook_fidelity.py compare BEFORE AFTER checks that AFTER keeps all of BEFORE: every zip
                                              entry other than the two results sheets and the
                                              styles byte for byte, and every original cell with
                                              its value, formula and look; exit 1 with the
                                              differences otherwise
"""
import datetime
import re
import shutil
import sys
import tempfile
import zipfile

import openpyxl
from openpyxl.chart import BarChart, Reference
from openpyxl.comments import Comment
from openpyxl.styles import Alignment, Border, Font, PatternFill, Side
from openpyxl.worksheet.datavalidation import DataValidation

LONG_NAME = "Semester_Results_Group_A_2026_X"  # 31 characters, the most a sheet name may have
UNICODE_NAME = "Übungen ✓ 温度"
RESULTS_SHEETS = ("VLE_PLot", "VLE_Point")


def decorate(sheet):
    thin = Side(style="thin", color="FF0000")
    sheet["A1"] = "Lab group 3"
    sheet["A1"].font = Font(bold=True, italic=True, color="1F4E79", name="Arial", size=13)
    sheet["A1"].fill = PatternFill("solid", fgColor="FFF2CC")
    sheet["A1"].border = Border(left=thin, right=thin, top=thin, bottom=thin)
    sheet["B2"] = datetime.date(2026, 12, 17)
    sheet["B2"].number_format = "yyyy-mm-dd"
    sheet["C3"] = 0.30000000000000004
    sheet["C3"].number_format = "0.000%"
    sheet["D4"] = "centred"
    sheet["D4"].alignment = Alignment(horizontal="center", wrap_text=True)
    sheet.merge_cells("E5:F6")
    sheet["E5"] = "merged"
    sheet["A7"] = "see notes"
    sheet["A7"].comment = Comment("checked by the teacher", "Teacher")
    sheet["A8"] = "course page"
    sheet["A8"].hyperlink = "https://example.org/course"
    sheet.column_dimensions["A"].width = 31.5
    sheet.row_dimensions[3].height = 24
    sheet.freeze_panes = "B2"
    validation = DataValidation(type="whole", operator="between", formula1="1", formula2="10")
    sheet.add_data_validation(validation)
    validation.add("A20:A30")
    for row in range(40, 45):
        sheet.cell(row=row, column=1, value=row - 39)
        sheet.cell(row=row, column=2, value=(row - 39) ** 2)
    chart = BarChart()
    chart.add_data(Reference(sheet, min_col=2, min_row=40, max_row=44))
    sheet.add_chart(chart, "D40")


def make(path):
    workbook = openpyxl.Workbook()
    notes = workbook.active
    notes.title = LONG_NAME
    decorate(notes)
    plot = workbook.create_sheet("VLE_PLot")
    # Only where a run's first block never writes: A1, row 9, columns G and H, far below.
    plot["A1"] = "teacher's header"
    plot["A1"].font = Font(bold=True)
    plot["G2"] = "=B2*2"
    plot["H9"] = -1.5
    plot["H9"].number_format = "0.00"
    plot["A60"] = datetime.date(2026, 1, 5)
    plot["A60"].number_format = "dd/mm/yyyy"
    plot.column_dimensions["G"].width = 20
    point = workbook.create_sheet("VLE_Point")
    point["H2"] = "comment on run 1"
    point["H2"].comment = Comment("good run", "Teacher")
    point["A30"] = 7
    hidden = workbook.create_sheet(UNICODE_NAME)
    hidden["A1"] = "hidden data"
    hidden.sheet_state = "hidden"
    workbook.create_named_range("Squares", notes, "$B$40:$B$44")
    workbook.save(path)
    add_hand_written_formulas(path)


def rewrite_entry(path, name, change):
    with zipfile.ZipFile(path) as source:
        entries = [(info, source.read(info.filename)) for info in source.infolist()]
    with tempfile.NamedTemporaryFile(delete=False) as temporary:
        with zipfile.ZipFile(temporary, "w", zipfile.ZIP_DEFLATED) as target:
            for info, data in entries:
                if info.filename == name:
                    data = change(data.decode("utf-8")).encode("utf-8")
                target.writestr(info, data)
    shutil.move(temporary.name, path)


def add_hand_written_formulas(path):
    # openpyxl writes neither shared nor array formulas: put them in as spreadsheet programs do,
    # in a row a diagram run writes (row 2) and in rows it does not touch.
    def shared_and_array(xml):
        cells = ('<row r="70"><c r="A70"><f t="shared" ref="A70:A72" si="0">H9*2</f><v>-3</v></c>'
                 '<c r="C70"><f t="array" ref="C70:C71">H9*{1;2}</f><v>-1.5</v></c></row>'
                 '<row r="71"><c r="A71"><f t="shared" si="0"/><v>0</v></c>'
                 '<c r="C71"><v>-3</v></c></row>'
                 '<row r="72"><c r="A72"><f t="shared" si="0"/><v>0</v></c></row>')
        xml = xml.replace("</sheetData>", cells + "</sheetData>")
        return re.sub(r'(<c r="G2"[^>]*>)<f>B2\*2</f>',
                      r'\1<f t="shared" ref="G2:G3" si="1">B2*2</f>', xml)

    rewrite_entry(path, "xl/worksheets/sheet2.xml", shared_and_array)


def sheet_parts(archive):
    """Maps sheet names to their part names, through the workbook's relationships."""
    workbook = archive.read("xl/workbook.xml").decode("utf-8")
    rels = archive.read("xl/_rels/workbook.xml.rels").decode("utf-8")
    targets = {}
    for rel in re.finditer(r"<Relationship\b[^>]*>", rels):
        tag = rel.group(0)
        rid = re.search(r'Id="([^"]+)"', tag).group(1)
        target = re.search(r'Target="([^"]+)"', tag).group(1)
        targets[rid] = target.lstrip("/") if target.startswith("/") else "xl/" + target
    parts = {}
    for sheet in re.finditer(r"<sheet\b[^>]*>", workbook):
        tag = sheet.group(0)
        name = re.search(r'name="([^"]+)"', tag).group(1)
        rid = re.search(r':id="([^"]+)"', tag).group(1)
        parts[name] = targets[rid]
    return parts


def compare_entries(before, after, problems):
    with zipfile.ZipFile(before) as old, zipfile.ZipFile(after) as new:
        parts = sheet_parts(old)
        editable = {parts[name] for name in RESULTS_SHEETS if name in parts}
        editable |= {"xl/styles.xml"}
        new_names = set(new.namelist())
        for name in old.namelist():
            if name not in new_names:
                problems.append(f"entry {name} is gone")
            elif name not in editable and old.read(name) != new.read(name):
                problems.append(f"entry {name} changed")
        for name in RESULTS_SHEETS:
            if name in parts:
                xml = new.read(parts[name]).decode("utf-8")
                for kind in ("shared", "array"):
                    if kind == "array" and name != "VLE_PLot":
                        continue
                    if name == "VLE_PLot" and f't="{kind}"' not in xml:
                        problems.append(f"{name}: the {kind} formula became something else")


def look(cell):
    return (cell.font.b, cell.font.i, cell.font.name, cell.font.size, str(cell.font.color),
            cell.fill.fgColor.rgb, cell.border.left.style, cell.number_format,
            cell.alignment.horizontal, cell.alignment.wrap_text)


def compare_cells(before, after, problems):
    old = openpyxl.load_workbook(before)
    new = openpyxl.load_workbook(after)
    for sheet in old.worksheets:
        if sheet.title not in new.sheetnames:
            problems.append(f"sheet {sheet.title} is gone")
            continue
        kept = new[sheet.title]
        if kept.sheet_state != sheet.sheet_state:
            problems.append(f"{sheet.title}: state {sheet.sheet_state} -> {kept.sheet_state}")
        if sorted(map(str, kept.merged_cells.ranges)) != sorted(map(str, sheet.merged_cells.ranges)):
            problems.append(f"{sheet.title}: merged cells changed")
        if kept.freeze_panes != sheet.freeze_panes:
            problems.append(f"{sheet.title}: freeze panes changed")
        if len(kept.data_validations.dataValidation) != len(sheet.data_validations.dataValidation):
            problems.append(f"{sheet.title}: data validation changed")
        for key, dimension in sheet.column_dimensions.items():
            if kept.column_dimensions[key].width != dimension.width:
                problems.append(f"{sheet.title}: width of column {key} changed")
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None and cell.comment is None:
                    continue
                other = kept[cell.coordinate]
                if other.value != cell.value:
                    problems.append(f"{sheet.title}!{cell.coordinate}: {cell.value!r} -> "
                                    f"{other.value!r}")
                if look(other) != look(cell):
                    problems.append(f"{sheet.title}!{cell.coordinate}: look changed")
                if (cell.comment is None) != (other.comment is None) or (
                        cell.comment and cell.comment.text != other.comment.text):
                    problems.append(f"{sheet.title}!{cell.coordinate}: comment changed")
                if (cell.hyperlink and cell.hyperlink.target) != (
                        other.hyperlink and other.hyperlink.target):
                    problems.append(f"{sheet.title}!{cell.coordinate}: link changed")
    if list(old.defined_names.definedName) and [d.name for d in old.defined_names.definedName] != [
            d.name for d in new.defined_names.definedName]:
        problems.append("defined names changed")


def compare(before, after):
    problems = []
    compare_entries(before, after, problems)
    compare_cells(before, after, problems)
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2])
    else:
        compare(sys.argv[2], sys.argv[3])
