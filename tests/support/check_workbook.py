# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
"""Independent view of an xlsx workbook for the runs tests, through openpyxl.

    check_workbook.py dump FILE   prints the sheet names in order and every cell with a value,
                                  as JSON: {"sheets": [...], "cells": {sheet: {"A1": {...}}}}
    check_workbook.py make FILE   writes a small workbook as another program would
"""
import json
import sys

import openpyxl
from openpyxl.styles import Font


def describe(value, bold):
    if isinstance(value, str) and value.startswith("="):
        kind = "formula"
    elif isinstance(value, bool):
        kind = "boolean"
    elif isinstance(value, (int, float)):
        kind = "number"
        value = float(value)
    else:
        kind = "text"
        value = str(value)
    return {"kind": kind, "value": value, "bold": bool(bold)}


def dump(path):
    # Formulas are reported as their text ("=B2*2"), other cells as their values.
    workbook = openpyxl.load_workbook(path)
    cells = {}
    for sheet in workbook.worksheets:
        cells[sheet.title] = {
            cell.coordinate: describe(cell.value, cell.font.b)
            for row in sheet.iter_rows()
            for cell in row
            if cell.value is not None
        }
    json.dump({"sheets": workbook.sheetnames, "cells": cells}, sys.stdout, ensure_ascii=False)


def make(path):
    workbook = openpyxl.Workbook()
    notes = workbook.active
    notes.title = "Notes"
    notes["A1"] = "Lab group 3"
    notes["A1"].font = Font(bold=True)
    notes["B2"] = 42
    notes["C3"] = 0.25
    notes["D4"] = True
    notes["AB12"] = "far away"
    notes["E5"] = "=B2*2"  # openpyxl stores no result: the formula alone must survive
    plot = workbook.create_sheet("VLE_PLot")
    plot["A1"] = "comment"
    plot["H9"] = -1.5
    workbook.save(path)


if __name__ == "__main__":
    {"dump": dump, "make": make}[sys.argv[1]](sys.argv[2])
