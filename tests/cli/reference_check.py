#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
"""Checks brevant-cli against an independent implementation of the VLE model.

The model is re-implemented here from the published data, with bisection instead of a
hybrid Powell solver, so agreement at the printed precision shows that the C++ core, its
solver settings and the CLI's rounding are right. Usage: reference_check.py BREVANT_CLI
"""
import json
import math
import subprocess
import sys

COMPONENTS = {
    'Hexane': dict(MW=86.18, Tb=68.73, rouL=[0.233, 0.266008532759752, 507.43, 0.2781], Pvap=[6.9895022443186, 1216.91535472429, 227.450961319795]),
    'Cyclohexane': dict(MW=84.16, Tb=80.72, rouL=[0.2734, 0.273676967570289, 553.54, 0.28511], Pvap=[6.89019058079454, 1200.94736200707, 218.814657241661]),
    'Heptane': dict(MW=100.21, Tb=98.43, rouL=[0.232, 0.259486700031182, 540.26, 0.2791], Pvap=[7.04605498976848, 1341.88869453142, 223.733487412949]),
    'Isooctane': dict(MW=114.23, Tb=99.24, rouL=[0.2441, 0.271799924230076, 543.96, 0.2846], Pvap=[6.99020989318672, 1358.75288460054, 231.405375891587]),
    'Ethanol': dict(MW=46.0, Tb=78.29, rouL=[0.276, 0.276682673878301, 516.25, 0.2367], Pvap=[8.13483752001364, 1662.48418828713, 238.131130005114]),
    '1-Propanol': dict(MW=60.1, Tb=97.2, rouL=[0.275, 0.269760091166389, 536.71, 0.2494], Pvap=[7.77373839094318, 1518.15891890144, 213.076364622744]),
    '2-Propanol': dict(MW=60.1, Tb=82.26, rouL=[0.27197, 0.27192, 512.58, 0.2331], Pvap=[6.6604, 813.055, 132.93]),
    'Methanol': dict(MW=32.04, Tb=64.7, rouL=[0.26785, 0.26475, 508.31, 0.243], Pvap=[7.87863, 1473.11, 230.0]),
    'Acetone': dict(MW=58.08, Tb=56.29, rouL=[0.2779, 0.258182127876575, 508.2, 0.29903], Pvap=[7.31413555900707, 1315.67346696682, 240.479212081016]),
    'Water': dict(MW=18.0, Tb=100.0, rouL=[0.325, 0.27, 647.13, 0.23], Pvap=[8.05572952535223, 1723.64251152938, 233.076427486302]),
    'Ethyl Acetate': dict(MW=88.11, Tb=77.06, rouL=[0.3081, 0.260081863984642, 523.3, 0.278], Pvap=[7.25962727279387, 1338.46328607416, 228.6080150678]),
}

SYSTEMS = {
    'Hexane-Ethanol': (0.3167, 0.05515, 'Hexane', 'Ethanol'),
    'Cyclohexane-Ethanol': (0.02672, 0.34964, 'Ethanol', 'Cyclohexane'),
    'Heptane-Ethanol': (0.10187, 0.19949, 'Ethanol', 'Heptane'),
    'Isooctane-Ethanol': (0.20288349329836877, 0.1705597389037441, 'Ethanol', 'Isooctane'),
    'Hexane-1-Propanol': (0.38627, 0.2311, 'Hexane', '1-Propanol'),
    'Cyclohexane-1-Propanol': (0.5309857617753135, 0.11405162302785887, 'Cyclohexane', '1-Propanol'),
    'Heptane-1-Propanol': (0.29376, 0.22243, '1-Propanol', 'Heptane'),
    'Isooctane-1-Propanol': (0.21737442924560635, 0.35886111247698105, '1-Propanol', 'Isooctane'),
    'Hexane-2-Propanol': (0.37365, 0.18504, 'Hexane', '2-Propanol'),
    'Cyclohexane-2-Propanol': (0.35942, 0.15354, 'Cyclohexane', '2-Propanol'),
    'Heptane-2-Propanol': (0.22772, 0.38193, '2-Propanol', 'Heptane'),
    'Isooctane-2-Propanol': (0.25189161695327417, 0.39795388745855687, '2-Propanol', 'Isooctane'),
    'Ethanol-Water': (0.1388, 0.9296, 'Ethanol', 'Water'),
    '1-Propanol-Water': (0.035, 0.761453, '1-Propanol', 'Water'),
    '2-Propanol-Water': (0.076151, 0.73654, '2-Propanol', 'Water'),
    'Acetone-Methanol': (0.65675, 0.77204, 'Acetone', 'Methanol'),
    'Methanol-2-Propanol': (1.689, 0.5445, 'Methanol', '2-Propanol'),
    'Methanol-Ethyl Acetate': (0.58656, 0.5127, 'Methanol', 'Ethyl Acetate'),
}

UNITS = {"mmHg": lambda p: p, "bar": lambda p: p / 1.01325 * 760,
         "mbar": lambda p: p / 1000 / 1.01325 * 760, "kPa": lambda p: p / 101.325 * 760,
         "atm": lambda p: p / 1 * 760, "psi": lambda p: p / 14.696 * 760}


def antoine(comp, t):
    a, b, c = COMPONENTS[comp]["Pvap"]
    return 10 ** (a - b / (t + c))


def gammas(key, x):
    g12, g21, _, _ = SYSTEMS[key]
    s = g12 / (x + (1 - x) * g12) - g21 / ((1 - x) + x * g21)
    return (math.exp(-math.log(x + (1 - x) * g12) + (1 - x) * s),
            math.exp(-math.log((1 - x) + x * g21) - x * s))


def bubble_temperature(key, x, p):
    _, _, mvc, lvc = SYSTEMS[key]
    g1, g2 = gammas(key, x)

    def residual(t):
        return p - (antoine(mvc, t) * x * g1 + antoine(lvc, t) * (1 - x) * g2)

    pole = max(-COMPONENTS[mvc]["Pvap"][2], -COMPONENTS[lvc]["Pvap"][2])
    lo, hi = pole + 1e-6, 100.0
    while residual(hi) > 0:
        hi = 2 * hi + 100
    for _ in range(300):
        mid = 0.5 * (lo + hi)
        if residual(mid) > 0:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def mole_fraction(key, value, kind):
    _, _, mvc, lvc = SYSTEMS[key]
    mw1, mw2 = COMPONENTS[mvc]["MW"], COMPONENTS[lvc]["MW"]
    if kind == "mole fraction":
        return value
    if kind == "mass fraction":
        return (value / mw1) / (value / mw1 + (1 - value) / mw2)
    theta = 25 + 273.15

    def density(comp):
        a, b, c, n = COMPONENTS[comp]["rouL"]
        return a / b ** ((1 - theta / c) ** n) * 1000

    n1 = value * density(mvc) / (mw1 / 1000)
    n2 = (1 - value) * density(lvc) / (mw2 / 1000)
    return n1 / (n1 + n2)


def run_cli(cli, args):
    done = subprocess.run([cli] + args + ["--format", "json"], capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError(f"{args}: exit {done.returncode}: {done.stderr}")
    return json.loads(done.stdout)


def close(ours, theirs, decimals):
    # One unit in the last printed place: two solvers can land either side of a rounding tie.
    return abs(ours - round(theirs, decimals)) <= 1.01 * 10 ** -decimals


def check_diagram(cli, key, pressure, unit, n, failures):
    got = run_cli(cli, ["diagram", "--system", key, "--pressure", str(pressure),
                        "--unit", unit, "--points", str(n)])
    p = UNITS[unit](float(f"{pressure:.3f}"))
    r = 1.0 / (n - 1)
    for i, row in enumerate(got["rows"]):
        x = i * r
        t = bubble_temperature(key, x, p)
        g1, g2 = gammas(key, x)
        y = x * g1 * antoine(SYSTEMS[key][2], t) / p
        for ours, theirs in zip(row, (x, y, t, g1, g2)):
            if not close(ours, theirs, 3):
                failures.append(f"diagram {key} {pressure} {unit} point {i + 1}: {row} vs "
                                f"{[round(v, 3) for v in (x, y, t, g1, g2)]}")
                break


def check_point(cli, key, pressure, unit, c, kind, failures):
    got = run_cli(cli, ["point", "--system", key, "--pressure", str(pressure), "--unit", unit,
                        "--composition", str(c), "--type", kind])
    _, _, mvc, lvc = SYSTEMS[key]
    second = lvc if key == f"{mvc}-{lvc}" else mvc
    x0 = mole_fraction(key, c if second == mvc else 1 - c, kind)
    p = UNITS[unit](pressure)
    t = bubble_temperature(key, x0, p)
    y = x0 * gammas(key, x0)[0] * antoine(mvc, t) / p
    values = got["values"]
    if not (close(values[4], x0, 3) and close(values[5], y, 3) and close(values[6], t, 2)):
        failures.append(f"point {key} {pressure} {unit} {c} {kind}: {values[4:]} vs "
                        f"{[round(x0, 3), round(y, 3), round(t, 2)]}")


def main():
    cli = sys.argv[1]
    failures = []
    checks = 0
    for key in SYSTEMS:
        for pressure, unit in ((100, "mmHg"), (760, "mmHg"), (1.01325, "bar"), (200, "kPa"),
                               (2, "atm"), (30, "psi"), (500, "mbar")):
            check_diagram(cli, key, pressure, unit, 11 if unit != "mmHg" else 50, failures)
            checks += 1
        for c in (0, 0.3, 0.5, 1):
            for kind in ("mole fraction", "mass fraction", "volume fraction"):
                check_point(cli, key, 760 if c != 0.3 else 1.37, "mmHg" if c != 0.3 else "atm",
                            c, kind, failures)
                checks += 1
    for failure in failures:
        print(failure)
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
