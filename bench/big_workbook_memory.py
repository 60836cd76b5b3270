#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
"""Peak memory of appending one point run to a workbook whose "VLE_Point" sheet XML is large.

Writes a results folder whose workbook holds SIZE_MB megabytes of sheet XML (point blocks as
brevant writes them), then runs `brevant-cli point ... --append` under /usr/bin/time -v and prints
its peak resident size and time beside the size of the largest part.

    bench/big_workbook_memory.py build/bin/brevant-cli [SIZE_MB] [WORK_DIR]
"""
import os
import re
import subprocess
import sys
import tempfile
import zipfile

HEAD = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
        '<sheetData>')
HEADERS = ["Point #", "Binary System", "Pressure (mmHg)", "Initial Comp. (Water Vol. Frac.)",
           "x (Ethanol Mol. Frac.)", "y (Ethanol Mol. Frac.)", "Tb (\u00b0C)"]
COLUMNS = "ABCDEFG"


def block(index):
    """One point block as brevant writes it: headings, then values, then an empty row."""
    top = 3 * index + 1
    cells = "".join(f'<c r="{c}{top}" t="inlineStr"><is><t>{h}</t></is></c>'
                    for c, h in zip(COLUMNS, HEADERS))
    values = [index + 1, None, 760, 0.5, 0.123456789, 0.654321987, 79.2512345]
    row = "".join(f'<c r="{c}{top + 1}" t="inlineStr"><is><t>Ethanol-Water</t></is></c>'
                  if v is None else f'<c r="{c}{top + 1}"><v>{v}</v></c>'
                  for c, v in zip(COLUMNS, values))
    return f'<row r="{top}">{cells}</row><row r="{top + 1}">{row}</row>'


def write_workbook(path, size_mb):
    base = subprocess.run([sys.argv[1], "point", "--system", "Ethanol-Water", "--pressure", "760",
                           "--composition", "0.5", "--save", "Seed", "--results-root",
                           os.path.dirname(os.path.dirname(os.path.dirname(path)))],
                          capture_output=True, check=True)
    del base
    seed = os.path.join(os.path.dirname(os.path.dirname(path)), "VLE_Calculation_Seed",
                        "VLE_Calculation_Seed_Results.xlsx")
    with zipfile.ZipFile(seed) as source, zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as out:
        for info in source.infolist():
            if info.filename != "xl/worksheets/sheet2.xml":
                out.writestr(info, source.read(info.filename))
                continue
            written = 0
            blocks = 0
            with out.open("xl/worksheets/sheet2.xml", "w", force_zip64=True) as sheet:
                sheet.write(HEAD.encode())
                while written < size_mb * 1_000_000:
                    chunk = "".join(block(blocks + k) for k in range(1000)).encode()
                    sheet.write(chunk)
                    written += len(chunk)
                    blocks += 1000
                sheet.write(b"</sheetData></worksheet>")
    return written, blocks


def main():
    cli = sys.argv[1]
    size_mb = int(sys.argv[2]) if len(sys.argv) > 2 else 250
    work = sys.argv[3] if len(sys.argv) > 3 else tempfile.mkdtemp(prefix="brevant-big-")
    folder = os.path.join(work, "Results", "VLE_Calculation_Big")
    os.makedirs(folder, exist_ok=True)
    workbook = os.path.join(folder, "VLE_Calculation_Big_Results.xlsx")
    sheet_bytes, blocks = write_workbook(workbook, size_mb)
    run = subprocess.run(["/usr/bin/time", "-v", cli, "point", "--system", "Ethanol-Water",
                          "--pressure", "760", "--composition", "0.5", "--save", "Big",
                          "--results-root", work, "--append"], capture_output=True, text=True)
    peak_kb = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", run.stderr).group(1))
    elapsed = re.search(r"Elapsed \(wall clock\) time.*: (\S+)", run.stderr).group(1)
    print(f"sheet XML {sheet_bytes / 1e6:.0f} MB ({blocks} blocks), "
          f"workbook file {os.path.getsize(workbook) / 1e6:.1f} MB")
    print(f"exit {run.returncode}, peak RSS {peak_kb / 1024:.0f} MiB, wall {elapsed}")
    if run.returncode != 0:
        print(run.stderr.splitlines()[0] if run.stderr else "")
    with zipfile.ZipFile(workbook) as book:
        print("sheet XML after the append:",
              f"{book.getinfo('xl/worksheets/sheet2.xml').file_size / 1e6:.0f} MB")


if __name__ == "__main__":
    main()
