#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
"""The WebAssembly build of brevant-cli, run under node, prints the same bytes as the native
program for the same inputs: every calculating command on several systems, pressures, units and
formats, and the same refusal with the same exit code. Lab fits may differ in their last digits
between the two standard libraries: their output agrees exactly in its text and within 1e-7
relative in its numbers, with a floor of 1e-7 absolute for small ones (the fits' parameters agree
to about 1.5e-8, MINPACK's xtol; a mean of signed residuals such as bias_T, about 0.06 K, then
differs by 2e-8 K, 4e-7 of itself).

Usage: wasm_matches_native.py NATIVE_BREVANT_CLI WASM_BREVANT_CLI_JS [NODE]
Exits 77 (skipped) when the native program has not been built."""
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

EW = ["--system", "Ethanol-Water"]
EXAMPLES = Path(__file__).resolve().parents[2] / "examples"
BT = ["--mixture", str(EXAMPLES / "benzene-toluene.json")]
AC = ["--mixture", str(EXAMPLES / "acetone-chloroform.json")]
LAB = ["lab", *EW, "--data", str(EXAMPLES / "ethanol-water-101.3kPa.tsv")]
CASES = [
    ["systems"],
    ["diagram", *EW, "--pressure", "760", "--format", "csv"],
    ["diagram", "--system", "Hexane-Ethanol", "--pressure", "40", "--unit", "kPa", "--points", "100",
     "--format", "csv"],
    ["diagram", "--system", "Acetone-Methanol", "--pressure", "1.5", "--unit", "atm", "--format", "json"],
    ["diagram", "--system", "Methanol-Ethyl Acetate", "--pressure", "300", "--points", "7"],
    ["point", *EW, "--pressure", "1", "--unit", "atm", "--composition", "0.5", "--format", "csv"],
    ["point", "--system", "Isooctane-2-Propanol", "--pressure", "500", "--composition", "0.25",
     "--type", "volume fraction", "--format", "json"],
    ["point", "--system", "Cyclohexane-1-Propanol", "--pressure", "2", "--unit", "bar",
     "--composition", "0.8", "--type", "mass fraction", "--format", "csv"],
    ["dew", *EW, "--pressure", "760", "--composition", "0.5", "--format", "csv"],
    ["dew", "--system", "Heptane-Ethanol", "--pressure", "14.7", "--unit", "psi", "--composition",
     "0.3", "--format", "json"],
    ["pxy", *EW, "--temperature", "70", "--unit", "kPa", "--format", "csv"],
    ["pxy", "--system", "2-Propanol-Water", "--temperature", "55.5", "--points", "13", "--format", "json"],
    ["azeotrope", *EW, "--pressure", "760", "--format", "csv"],
    ["azeotrope", "--system", "Hexane-Ethanol", "--pressure", "2", "--unit", "bar", "--format", "json"],
    ["azeotrope", *EW, "--pressure-range", "100:760:33", "--format", "csv"],
    ["azeotrope", *EW, "--pressure-range", "150:200:2"],
    ["azeotrope", *EW, "--pressure-range", "20:120:5", "--unit", "kPa", "--format", "json"],
    ["mccabe-thiele", *EW, "--pressure", "760", "--feed", "0.1", "--q", "1", "--distillate", "0.8",
     "--bottoms", "0.01", "--reflux-factor", "1.5", "--format", "csv"],
    ["mccabe-thiele", "--system", "Acetone-Methanol", "--pressure", "1", "--unit", "atm", "--feed",
     "0.4", "--q", "0.5", "--distillate", "0.7", "--bottoms", "0.05", "--reflux", "3", "--format",
     "json"],
    # Own mixtures, read from their files.
    ["systems", *AC],
    ["diagram", *BT, "--pressure", "760", "--format", "csv"],
    ["diagram", *AC, "--pressure", "101.325", "--unit", "kPa", "--points", "33", "--format", "json"],
    ["point", *AC, "--pressure", "760", "--composition", "0.4", "--type", "mass fraction",
     "--format", "csv"],
    ["dew", *BT, "--pressure", "500", "--composition", "0.6", "--format", "csv"],
    ["pxy", *AC, "--temperature", "60", "--format", "csv"],
    ["azeotrope", *AC, "--pressure-range", "200:1500:6", "--format", "csv"],
    ["mccabe-thiele", *BT, "--pressure", "760", "--feed", "0.5", "--q", "1", "--distillate",
     "0.95", "--bottoms", "0.05", "--reflux-factor", "1.5", "--format", "csv"],
    # Practice problems: the same seed gives the same problem, and the same answers are judged
    # alike.
    ["practice", "--kind", "bubble-point", *EW, "--seed", "42", "--format", "json"],
    ["practice", "--kind", "dew-point", "--system", "Hexane-Ethanol", "--seed", "7", "--unit",
     "kPa", "--format", "json"],
    ["practice", "--kind", "flash", *EW, "--seed", "20261217", "--format", "json"],
    ["practice", "--kind", "azeotrope", "--system", "Acetone-Methanol", "--seed", "3", "--format",
     "json"],
    ["practice", "--kind", "volatility", *BT, "--seed", "11", "--format", "csv"],
    ["practice", "--kind", "mccabe-thiele", *EW, "--seed", "5", "--unit", "atm", "--format", "json"],
    ["practice", "--kind", "mccabe-thiele", *BT, "--seed", "9007199254740991"],
    ["practice", "--kind", "pxy", "--system", "2-Propanol-Water", "--seed", "0", "--format", "json"],
    ["practice", "--kind", "flash", *EW, "--seed", "42", "--answer", "x=0.16", "--answer", "y=0.53"],
    ["practice", "--set", str(EXAMPLES / "exercise-set-week5.json"), "--students",
     str(EXAMPLES / "students-week5.txt"), "--format", "json"],
    # Refusals: the same sentence on standard error, the same exit code.
    ["diagram", *EW, "--pressure", "100", "--unit", "bar"],
    ["point", "--system", "Nope", "--pressure", "760", "--composition", "0.5"],
    ["pxy", "--system", "Methanol-2-Propanol", "--temperature", "-140"],
]

# Lab data: {WATER} is the example's data written as fractions of water.
LAB_CASES = [
    [*LAB, "--format", "csv"],
    [*LAB, "--pressure", "760", "--alpha", "0.2", "--format", "json"],
    ["lab", *EW, "--data", "{WATER}", "--component", "Water"],
    ["lab", *AC, "--data", "{WATER}", "--component", "Chloroform", "--format", "csv"],
    ["lab", "--system", "Hexane-Ethanol", "--data", str(EXAMPLES / "ethanol-water-101.3kPa.tsv")],
]
NUMBER = re.compile(rb"-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def run(command, args):
    done = subprocess.run(command + args, capture_output=True, timeout=120)
    return done.returncode, done.stdout, done.stderr


def close_enough(ours, theirs, relative=1e-7, absolute=1e-7):
    """The same text around numbers that agree within `relative` of themselves or `absolute`."""
    if NUMBER.split(ours) != NUMBER.split(theirs):
        return False
    a, b = NUMBER.findall(ours), NUMBER.findall(theirs)
    return len(a) == len(b) and all(
        abs(float(x) - float(y)) <= relative * max(abs(float(x)), abs(float(y))) + absolute
        for x, y in zip(a, b))


def water_data(folder):
    """The example's points as fractions of water (x1 -> 1 - x1, y1 -> 1 - y1)."""
    lines = []
    for line in (EXAMPLES / "ethanol-water-101.3kPa.tsv").read_text().splitlines():
        cells = line.split("\t")
        if line.startswith("#") or not re.match(r"[\d.]+$", cells[-1]):
            lines.append(line)
        else:
            lines.append("\t".join([*cells[:2], *(f"{1 - float(c):.4f}" for c in cells[2:])]))
    path = Path(folder) / "water-101.3kPa.tsv"
    path.write_text("\n".join(lines) + "\n")
    return str(path)


def lab_failures(native, wasm, node):
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        water = water_data(folder)
        for case in LAB_CASES:
            args = [water if arg == "{WATER}" else arg for arg in case]
            ours, theirs = run([native], args), run(node + [wasm], args)
            if ours[0] != theirs[0] or ours[2] != theirs[2] or not close_enough(ours[1], theirs[1]):
                failures.append(f"{' '.join(args)}:\n  native {ours}\n  wasm   {theirs}")
    return failures


def main():
    native, wasm = sys.argv[1], sys.argv[2]
    node = sys.argv[3:] or ["node", "--no-experimental-fetch"]
    if not os.access(native, os.X_OK):
        print(f"skipped: no native brevant-cli at {native} (build the preset release first)")
        return 77
    failures = []
    for args in CASES:
        ours = run([native], args)
        theirs = run(node + [wasm], args)
        if ours != theirs:
            failures.append(f"{' '.join(args)}:\n  native {ours}\n  wasm   {theirs}")
    lab = lab_failures(native, wasm, node)
    for failure in failures + lab:
        print(failure)
    print(f"{len(CASES) - len(failures)} of {len(CASES)} outputs identical, "
          f"{len(LAB_CASES) - len(lab)} of {len(LAB_CASES)} lab outputs alike")
    return 1 if failures or lab else 0


if __name__ == "__main__":
    sys.exit(main())
