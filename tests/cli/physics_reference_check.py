#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
"""Checks brevant-cli's azeotropes, dew points, isothermal diagrams and pressure limits against
an independent implementation by bracketing (the model itself comes from reference_check.py).

Usage: physics_reference_check.py BREVANT_CLI
"""
import json
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_check import (SYSTEMS, UNITS, antoine, bubble_temperature, close,  # noqa: E402
                             gammas)

# Critical temperatures in K, as tabulated (Poling, Prausnitz and O'Connell, 5th ed.).
CRITICAL_K = {"Hexane": 507.6, "Cyclohexane": 553.5, "Heptane": 540.2, "Isooctane": 543.8,
              "Ethanol": 513.9, "1-Propanol": 536.8, "2-Propanol": 508.3, "Methanol": 512.6,
              "Acetone": 508.2, "Water": 647.1, "Ethyl Acetate": 523.3}

# Normal melting points in °C, handbook values rounded to 1 °C.
MELTING_C = {"Hexane": -95, "Cyclohexane": 7, "Heptane": -91, "Isooctane": -107, "Ethanol": -114,
             "1-Propanol": -126, "2-Propanol": -89, "Methanol": -98, "Acetone": -95, "Water": 0,
             "Ethyl Acetate": -84}


def cli_json(cli, args):
    done = subprocess.run([cli] + args + ["--format", "json"], capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError(f"{args}: exit {done.returncode}: {done.stderr}")
    return json.loads(done.stdout)


def refusal(cli, args):
    done = subprocess.run([cli] + args, capture_output=True, text=True)
    if done.returncode != 3:
        raise AssertionError(f"{args}: exit {done.returncode}, expected 3")
    return done.stderr


def vapour(key, x, p):
    t = bubble_temperature(key, x, p)
    return x * gammas(key, x)[0] * antoine(SYSTEMS[key][2], t) / p, t


def bisect(f, lo, hi, steps=80):
    f_lo = f(lo)
    for _ in range(steps):
        mid = 0.5 * (lo + hi)
        if (f(mid) > 0) == (f_lo > 0):
            lo, f_lo = mid, f(mid)
        else:
            hi = mid
    return 0.5 * (lo + hi)


def azeotropes(key, p):
    def gap(x):
        return vapour(key, x, p)[0] - x

    found = []
    grid = [i / 500 for i in range(1, 500)]
    for a, b in zip(grid, grid[1:]):
        if gap(a) * gap(b) < 0:
            x = bisect(gap, a, b)
            found.append((x, bubble_temperature(key, x, p)))
    return found


def bubble_pressure(key, x, t):
    _, _, mvc, lvc = SYSTEMS[key]
    g1, g2 = gammas(key, x)
    return x * g1 * antoine(mvc, t) + (1 - x) * g2 * antoine(lvc, t)


def lower_critical(key):
    _, _, mvc, lvc = SYSTEMS[key]
    return min(CRITICAL_K[mvc], CRITICAL_K[lvc]) - 273.15


def check_azeotropes(cli, failures):
    for key in SYSTEMS:
        ours = cli_json(cli, ["azeotrope", "--system", key, "--pressure", "760"])["azeotropes"]
        theirs = azeotropes(key, 760)
        expected_count = 0 if key == "Methanol-2-Propanol" else 1
        if len(theirs) != expected_count or len(ours) != len(theirs):
            failures.append(f"azeotropes {key}: {ours} vs {theirs}")
            continue
        for got, (x, t) in zip(ours, theirs):
            if not (close(got["x"], x, 4) and close(got["T"], t, 3)):
                failures.append(f"azeotrope {key}: {got} vs x={x:.6f} T={t:.4f}")


def check_dew(cli, failures):
    for key in ("Ethanol-Water", "Heptane-Ethanol", "Acetone-Methanol", "Isooctane-1-Propanol"):
        _, _, mvc, lvc = SYSTEMS[key]
        second = lvc if key == f"{mvc}-{lvc}" else mvc
        for p in (100, 760, 3000):
            for x in (0.05, 0.3, 0.7, 0.95):
                y, t = vapour(key, x, p)
                entered = y if second == mvc else 1 - y
                values = cli_json(cli, ["dew", "--system", key, "--pressure", str(p),
                                        "--composition", repr(entered)])["values"]
                if not (close(values[3], x, 3) and close(values[5], t, 2)):
                    failures.append(f"dew {key} {p} y={y}: {values} vs x={x} T={t:.3f}")


def check_pxy(cli, failures):
    for key in ("Ethanol-Water", "Cyclohexane-Ethanol", "Methanol-Ethyl Acetate"):
        _, _, mvc, lvc = SYSTEMS[key]
        for t, unit in ((25, "mmHg"), (70, "kPa"), (150, "bar")):
            rows = cli_json(cli, ["pxy", "--system", key, "--temperature", str(t), "--unit", unit,
                                  "--points", "11"])["rows"]
            per_unit = UNITS[unit](1)
            for i, row in enumerate(rows):
                x = i / 10
                p = bubble_pressure(key, x, t)
                y = x * gammas(key, x)[0] * antoine(mvc, t) / p
                if not (close(row[0], x, 3) and close(row[1], y, 3) and
                        close(row[2], p / per_unit, 3)):
                    failures.append(f"pxy {key} {t} {unit} row {i + 1}: {row} vs "
                                    f"{[x, round(y, 3), round(p / per_unit, 3)]}")
            ends = (antoine(lvc, t) / per_unit, antoine(mvc, t) / per_unit)
            if rows[0][2] != round(ends[0], 3) or rows[-1][2] != round(ends[1], 3):
                failures.append(f"pxy {key} {t} {unit} ends: {rows[0][2]}, {rows[-1][2]} vs {ends}")


def pressure_extrema(key, t):
    """Interior maxima and minima of the bubble pressure over x at t, by golden section: at an
    isothermal azeotrope dP/dx = 0 (the CLI finds it where y = x instead)."""
    def p(x):
        return bubble_pressure(key, x, t)

    found = []
    grid = [i / 1000 for i in range(1001)]
    for a, b, c in zip(grid, grid[1:], grid[2:]):
        sign = 1 if p(b) > max(p(a), p(c)) else -1 if p(b) < min(p(a), p(c)) else 0
        if sign == 0:
            continue
        lo, hi = a, c
        ratio = (math.sqrt(5) - 1) / 2
        for _ in range(200):
            u, v = hi - ratio * (hi - lo), lo + ratio * (hi - lo)
            if sign * p(u) > sign * p(v):
                hi = v
            else:
                lo = u
        x = 0.5 * (lo + hi)
        found.append((x, p(x), "minimum-boiling" if sign > 0 else "maximum-boiling"))
    return found


def check_pxy_azeotropes(cli, failures):
    for key in SYSTEMS:
        for t in (25, 50, 70):
            ours = cli_json(cli, ["pxy", "--system", key, "--temperature", str(t),
                                  "--points", "5"])["azeotropes"]
            theirs = pressure_extrema(key, t)
            if len(ours) != len(theirs):
                failures.append(f"pxy azeotropes {key} {t}: {ours} vs {theirs}")
                continue
            for got, (x, p, kind) in zip(ours, theirs):
                if not (abs(got["x"] - x) <= 1.5e-4 and close(got["P"], p, 3) and
                        got["kind"] == kind):
                    failures.append(f"pxy azeotrope {key} {t}: {got} vs x={x:.6f} P={p:.4f} {kind}")


def limit_in(message):
    return float(re.search(r"up to ([0-9.]+) ", message).group(1))


def lower_limit_in(message):
    return float(re.search(r"of at Least ([0-9.]+) ", message).group(1))


def pressure_at_temperature(key, x, t):
    """The pressure whose bubble temperature of liquid x is t, by bisection on log P."""
    lo, hi = math.log(1e-12), math.log(1e7)
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if bubble_temperature(key, x, math.exp(mid)) < t:
            lo = mid
        else:
            hi = mid
    return math.exp(0.5 * (lo + hi))


def check_lower_limits(cli, failures):
    """Below the lower melting point of the pair nothing is liquid: the lower pressure limit."""
    for key in ("Hexane-Ethanol", "Ethanol-Water", "Cyclohexane-2-Propanol"):
        _, _, mvc, lvc = SYSTEMS[key]
        coldest = min((mvc, lvc), key=lambda name: MELTING_C[name])
        tm = MELTING_C[coldest]
        for x in (0.0, 0.37, 1.0):
            exact = pressure_at_temperature(key, x, tm)
            second_is_mvc = not key.startswith(mvc + "-")
            c = x if second_is_mvc else 1 - x
            message = refusal(cli, ["point", "--system", key, "--pressure", repr(exact * 0.5),
                                    "--composition", repr(c)])
            shown = lower_limit_in(message)
            if f"Melting Point of {coldest} ({tm} °C)" not in message or not (
                    shown >= exact and shown < exact * (1 + 1e-5)):
                failures.append(f"point lower limit {key} x={x}: {message.strip()} vs {exact}")
        # The whole composition range (azeotrope searches check it): the largest over x. A grid
        # of 200 steps comes within a hair of the continuous largest; the shown limit rounds up.
        highest = max(pressure_at_temperature(key, i / 200, tm) for i in range(201))
        shown = lower_limit_in(refusal(cli, ["azeotrope", "--system", key, "--pressure", "1e-12"]))
        if not (shown >= highest * (1 - 1e-6) and shown < highest * (1 + 1e-3)):
            failures.append(f"whole-range lower limit {key}: {shown} vs {highest}")


def check_limits(cli, failures):
    for key in ("Hexane-2-Propanol", "Ethanol-Water", "Acetone-Methanol", "Methanol-2-Propanol"):
        tc = lower_critical(key)
        lowest = min(bubble_pressure(key, i / 20000, tc) for i in range(20001))
        shown = limit_in(refusal(cli, ["diagram", "--system", key, "--pressure", "1e7"]))
        if not (shown <= lowest and shown > lowest * (1 - 1e-5)):
            failures.append(f"diagram limit {key}: {shown} vs {lowest}")
        _, _, mvc, _ = SYSTEMS[key]
        for c in (0, 0.4, 1):
            second_is_mvc = not key.startswith(mvc + "-")
            x = c if second_is_mvc else 1 - c
            exact = bubble_pressure(key, x, tc) / UNITS["psi"](1)
            shown = limit_in(refusal(cli, ["point", "--system", key, "--pressure", "1e308",
                                           "--unit", "psi", "--composition", str(c)]))
            if not (shown <= exact and shown > exact * (1 - 1e-5)):
                failures.append(f"point limit {key} c={c}: {shown} vs {exact}")


def main():
    cli = sys.argv[1]
    failures = []
    for check in (check_azeotropes, check_dew, check_pxy, check_pxy_azeotropes, check_limits,
                  check_lower_limits):
        check(cli, failures)
    for failure in failures:
        print(failure)
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
