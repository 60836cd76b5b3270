#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
"""Checks the answers of brevant-cli practice against an independent implementation of the same
model (reference_check.py, solved by bisection): bubble and dew points, the flash's tie line and
lever rule, azeotropes, volatilities and activity coefficients, and P-x-y bubble pressures, each
within the rounding of the printed answer. A McCabe-Thiele problem's answers must be those of
brevant-cli mccabe-thiele at the problem's given values (whose own reference check is
mccabe_thiele_reference_check.py). The given numbers must lie where the problem makes sense: the
flash's temperature between the feed's bubble and dew temperatures.

Usage: practice_reference_check.py BREVANT_CLI
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from physics_reference_check import (azeotropes, bisect, bubble_pressure,  # noqa: E402
                                     vapour)
from reference_check import UNITS, bubble_temperature, gammas  # noqa: E402

SYSTEMS = ["Ethanol-Water", "Acetone-Methanol", "Methanol-2-Propanol", "Hexane-Ethanol",
           "2-Propanol-Water"]
KINDS = ["bubble-point", "dew-point", "flash", "azeotrope", "volatility", "mccabe-thiele", "pxy"]
SEEDS = range(6)
PRESSURE_DECIMALS = {"mmHg": 1, "kPa": 1}


def cli_json(cli, args):
    done = subprocess.run([cli] + args + ["--format", "json"], capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError(f"{args}: exit {done.returncode}: {done.stderr}")
    return json.loads(done.stdout)


def dew_liquid(key, y, p):
    return bisect(lambda x: vapour(key, x, p)[0] - y, 0.0, 1.0)


def flash(key, p, t, z):
    """The tie line at t through z: liquid roots of the bubble pressure, the one spanning z."""
    grid = [i / 2000 for i in range(2001)]
    for a, b in zip(grid, grid[1:]):
        fa, fb = bubble_pressure(key, a, t) - p, bubble_pressure(key, b, t) - p
        if fa * fb <= 0 and fa != fb:
            x = bisect(lambda v: bubble_pressure(key, v, t) - p, a, b)
            y = x * gammas(key, x)[0] * (bubble_pressure(key, 1.0, t)) / p
            if min(x, y) <= z <= max(x, y):
                return x, y, (z - x) / (y - x)
    raise AssertionError(f"{key}: no tie line through z = {z} at {t} °C")


def expected(cli, key, kind, unit, problem):
    given = problem["given"]
    mmHg = UNITS[unit](given["pressure"]) if "pressure" in given else None
    if kind == "bubble-point":
        y, t = vapour(key, given["composition"], mmHg)
        return {"temperature": (t, 2), "y": (y, 3)}
    if kind == "dew-point":
        x = dew_liquid(key, given["vapour"], mmHg)
        return {"temperature": (vapour(key, x, mmHg)[1], 2), "x": (x, 3)}
    if kind == "flash":
        z, t = given["feed"], given["temperature"]
        bubble = bubble_temperature(key, z, mmHg)
        dew = vapour(key, dew_liquid(key, z, mmHg), mmHg)[1]
        if not bubble < t < dew:
            raise AssertionError(f"{key}: flash at {t} °C outside {bubble}..{dew}")
        x, y, v = flash(key, mmHg, t, z)
        return {"x": (x, 3), "y": (y, 3), "vapour_fraction": (v, 3)}
    if kind == "azeotrope":
        found = azeotropes(key, mmHg)
        if not found:
            return {"azeotrope": (False, None)}
        return {"azeotrope": (True, None), "azeotrope_x": (found[0][0], 3),
                "azeotrope_temperature": (found[0][1], 2)}
    if kind == "volatility":
        x = given["composition"]
        y, _ = vapour(key, x, mmHg)
        g1, g2 = gammas(key, x)
        return {"alpha": (y * (1 - x) / (x * (1 - y)), 3), "gamma1": (g1, 3), "gamma2": (g2, 3)}
    if kind == "pxy":
        x, t = given["composition"], given["temperature"]
        p = bubble_pressure(key, x, t)
        y = x * gammas(key, x)[0] * bubble_pressure(key, 1.0, t) / p
        return {"pressure": (p / UNITS[unit](1.0), PRESSURE_DECIMALS[unit]), "y": (y, 3)}
    column = cli_json(cli, ["mccabe-thiele", "--system", key, "--pressure",
                            str(given["pressure"]), "--unit", unit, "--feed", str(given["feed"]),
                            "--q", str(given["q"]), "--distillate", str(given["distillate"]),
                            "--bottoms", str(given["bottoms"]), "--reflux", str(given["reflux"])])
    return {"rmin": (column["rmin"], 3), "stages": (column["stages"], 0),
            "feed_stage": (column["feed_stage"], 0)}


def main():
    cli = sys.argv[1]
    failures, checked = [], 0
    for key in SYSTEMS:
        for kind in KINDS:
            for seed in SEEDS:
                unit = "kPa" if seed % 2 else "mmHg"
                args = ["practice", "--kind", kind, "--system", key, "--seed", str(seed),
                        "--unit", unit]
                try:
                    problem = cli_json(cli, args)
                    want = expected(cli, key, kind, unit, problem)
                except AssertionError as error:
                    failures.append(str(error))
                    continue
                answers = problem["answers"]
                if set(answers) != set(want):
                    failures.append(f"{' '.join(args)}: answers {sorted(answers)}, "
                                    f"expected {sorted(want)}")
                    continue
                for name, (value, decimals) in want.items():
                    ours = answers[name]["value"]
                    ok = (ours == value if decimals is None
                          else abs(ours - value) <= 0.5 * 10 ** -decimals + 1e-6)
                    checked += 1
                    if not ok:
                        failures.append(f"{' '.join(args)}: {name} {ours}, reference {value}")
    for failure in failures:
        print(failure)
    print(f"{checked} practice answers checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
