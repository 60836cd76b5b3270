#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
"""The same diagram run written with SciPy, matplotlib and openpyxl, as a yardstick for
brevant's benchmarks: the same equations solved with fsolve (both passes, as the run is
described), the same two-panel 13 x 6 in figure saved at 300 dpi, the same two tables in a
workbook. Not part of the build or the tests: SciPy and matplotlib are not project
dependencies (on Debian: apt-get install python3-scipy python3-matplotlib).

Usage: python_reference.py [DIR]      medians of the computation, the run in process and the
                                      run as a process (wall time, peak memory), in DIR
       python_reference.py --once DIR one whole run, as a process would do it
"""
import math
import os
import statistics
import subprocess
import sys
import tempfile
import time

# Ethanol-Water, the system of the C++ benchmarks.
ETHANOL = dict(Tb=78.29, Pvap=(8.13483752001364, 1662.48418828713, 238.131130005114))
WATER = dict(Tb=100.0, Pvap=(8.05572952535223, 1723.64251152938, 233.076427486302))
WILSON = (0.1388, 0.9296)
PRESSURE = 760.0


def antoine(comp, t):
    a, b, c = comp["Pvap"]
    return 10 ** (a - b / (t + c))


def gammas(x):
    g12, g21 = WILSON
    s = g12 / (x + (1 - x) * g12) - g21 / ((1 - x) + x * g21)
    g1 = math.exp(-math.log(x + (1 - x) * g12) + (1 - x) * s)
    g2 = math.exp(-math.log((1 - x) + x * g21) - x * s)
    return g1, g2


def delta_p(t, x, p):
    g1, g2 = gammas(x)
    return p - (antoine(ETHANOL, t) * x * g1 + antoine(WATER, t) * (1 - x) * g2)


def compute(n):
    from scipy.optimize import fsolve
    r = 1.0 / (n - 1)
    grid = [i * r for i in range(n)]
    rows = []
    for x in grid:
        to = ETHANOL["Tb"] * x + WATER["Tb"] * (1 - x)
        t = fsolve(lambda u: delta_p(u[0], x, PRESSURE), [to])[0]
        g1, g2 = gammas(x)
        rows.append([x, x * g1 * antoine(ETHANOL, t) / PRESSURE, 0.0, g1, g2])
    for row in rows:
        to = ETHANOL["Tb"] * row[0] + WATER["Tb"] * (1 - row[0])
        row[2] = fsolve(lambda u: delta_p(u[0], row[0], PRESSURE), [to])[0]
    return rows


def whole_run(folder, run):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from openpyxl import Workbook

    start = time.monotonic()
    rows = compute(50)
    runtime = time.monotonic() - start
    x = [r[0] for r in rows]
    y = [r[1] for r in rows]
    t = [r[2] for r in rows]
    fig, (left, right) = plt.subplots(1, 2, figsize=(13, 6))
    left.plot(x, y, color="red")
    left.plot([0.0, 0.5, 1], [0.0, 0.5, 1], "--", color="purple")
    left.set_xlim(0, 1.0)
    left.set_ylim(0, 1.0)
    left.set_xticks([i / 10 for i in range(11)])
    left.set_yticks([i / 10 for i in range(11)])
    left.grid(linestyle="--")
    left.set_title("Ethanol-Water X-Y Diagram (760.0 mmHg)")
    right.plot(x, t, "-o", color="red", label="Bubble Point Curve")
    right.plot(y, t, "-^", color="blue", label="Dew Point Curve")
    right.set_xlim(0, 1.0)
    right.set_ylim(min(t) - 2, max(t) + 2)
    right.grid(linestyle="--")
    right.legend(loc="upper right")
    right.set_title("Ethanol-Water T-X-Y Diagram (760.0 mmHg)")
    for axis in (left, right):
        axis.tick_params(direction="in", pad=10)
    fig.savefig(os.path.join(folder, "Reference_Plot_Run%d.png" % run), dpi=300)
    plt.close(fig)
    book = Workbook()
    sheet = book.active
    sheet.title = "VLE_PLot"
    book.create_sheet("VLE_Point")
    sheet.cell(1, 2, "Run & Input Info")
    for i, (label, value) in enumerate([("Run #", run), ("Runtime (s)", round(runtime, 3)),
                                        ("System Type", "Alcohol-Water"),
                                        ("Binary System", "Ethanol-Water"), ("MVC", "Ethanol"),
                                        ("LVC", "Water"), ("Pressure (mmHg)", 760)]):
        sheet.cell(i + 2, 1, label)
        sheet.cell(i + 2, 2, value)
    for j, heading in enumerate(["x (Ethanol)", "y (Ethanol)", "Tb (°C)", "gamma1 (Ethanol)",
                                 "gamma2 (Water)"]):
        sheet.cell(1, j + 4, heading)
    for i, row in enumerate(rows):
        sheet.cell(i + 2, 3, i + 1)
        for j, value in enumerate(row):
            sheet.cell(i + 2, j + 4, round(value, 3))
    book.save(os.path.join(folder, "Reference_Results.xlsx"))


def median_of(runs, f):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        f()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--once":
        whole_run(sys.argv[2], 1)
        return
    folder = sys.argv[1] if len(sys.argv) > 1 else tempfile.mkdtemp()
    compute(100)  # imports and first calls
    print("computation N=100: %.2f ms" % (1000 * median_of(21, lambda: compute(100))))
    whole_run(folder, 0)
    counter = iter(range(1, 1000))
    print("whole run in process: %.0f ms" %
          (1000 * median_of(9, lambda: whole_run(folder, next(counter)))))
    walls = []
    for _ in range(7):
        start = time.perf_counter()
        subprocess.run([sys.executable, __file__, "--once", folder], check=True)
        walls.append(time.perf_counter() - start)
    # Peak memory through /usr/bin/time: a child's own high-water mark starts at this process's
    # memory (the kernel keeps it across exec), so getrusage here would report this process.
    report = os.path.join(folder, "peak.txt")
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report, sys.executable, __file__,
                    "--once", folder], check=True)
    peak_mb = int(open(report).read().split()[-1]) / 1024
    print("whole run as a process: %.0f ms wall, %.0f MB peak" %
          (1000 * statistics.median(walls), peak_mb))


if __name__ == "__main__":
    main()
