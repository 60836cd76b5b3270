#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
"""Checks brevant-cli mccabe-thiele (Rmin, stage count, feed stage, every step) against an
independent implementation on the same model: bubble temperatures and dew liquids by bisection,
the equilibrium curve on a dense grid, Rmin by bisection on the reflux ratio.

Usage: mccabe_thiele_reference_check.py BREVANT_CLI
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_check import COMPONENTS, SYSTEMS, antoine, gammas  # noqa: E402

GRID = 20000


def bubble(key, x, p):
    """Bubble temperature and vapour of liquid x at p mmHg."""
    _, _, mvc, lvc = SYSTEMS[key]
    g1, g2 = gammas(key, x)
    lo = max(-COMPONENTS[mvc]["Pvap"][2], -COMPONENTS[lvc]["Pvap"][2]) + 1e-9
    hi = 400.0
    for _ in range(90):
        mid = 0.5 * (lo + hi)
        if x * g1 * antoine(mvc, mid) + (1 - x) * g2 * antoine(lvc, mid) < p:
            lo = mid
        else:
            hi = mid
    t = 0.5 * (lo + hi)
    return t, x * g1 * antoine(mvc, t) / p


def dew_liquid(key, y, p):
    """The liquid whose vapour is y: the vapour rises with x on a stable liquid."""
    lo, hi = 0.0, 1.0
    for _ in range(60):
        mid = 0.5 * (lo + hi)
        if bubble(key, mid, p)[1] < y:
            lo = mid
        else:
            hi = mid
    x = 0.5 * (lo + hi)
    return x, bubble(key, x, p)[0]


class Column:
    def __init__(self, key, p, zf, q, xd, xb):
        self.key, self.p, self.zf, self.q, self.xd, self.xb = key, p, zf, q, xd, xb
        self.grid = [(i / GRID, bubble(key, i / GRID, p)[1]) for i in range(GRID + 1)
                     if xb <= i / GRID <= xd]

    def lines(self, r):
        xi = (self.zf * (r + 1) + self.xd * (self.q - 1)) / (r + self.q)
        yi = (r * xi + self.xd) / (r + 1)

        def operating(x):
            if x >= xi:
                return (r * x + self.xd) / (r + 1)
            return self.xb + (yi - self.xb) / (xi - self.xb) * (x - self.xb)
        return xi, yi, operating

    def smallest_gap(self, r):
        """Smallest distance of the equilibrium curve above the operating lines, and where."""
        xi, yi, operating = self.lines(r)
        if not self.xb < xi < self.xd:
            return -1.0, xi
        best = (bubble(self.key, xi, self.p)[1] - yi, xi)
        for x, y in self.grid:
            best = min(best, (y - operating(x), x))
        return best

    def minimum_reflux(self):
        lo, hi = 0.0, 1.0
        while self.smallest_gap(hi)[0] < 0:
            lo, hi = hi, 2 * hi
        for _ in range(50):
            mid = 0.5 * (lo + hi)
            if self.smallest_gap(mid)[0] < 0:
                lo = mid
            else:
                hi = mid
        return hi

    def steps(self, r):
        xi, _, operating = self.lines(r)
        stages, feed, y, x_before = [], 0, self.xd, self.xd
        while True:
            x, t = dew_liquid(self.key, y, self.p)
            stages.append((x, y, t))
            if not feed and x < xi:
                feed = len(stages)
            if x <= self.xb:
                n = len(stages)
                return stages, feed, n - 1 + (x_before - self.xb) / (x_before - x)
            y, x_before = operating(x), x


def cli_json(cli, args):
    done = subprocess.run([cli, "mccabe-thiele"] + args + ["--format", "json"],
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError(f"{args}: exit {done.returncode}: {done.stderr}")
    return json.loads(done.stdout)


def near(ours, theirs, decimals):
    return abs(ours - round(theirs, decimals)) <= 1.01 * 10 ** -decimals


# (system, zF, q, xD, xB, reflux factors, reflux ratios, pinch on the q-line expected). Ethanol-
# Water pinches on a tangent near the top once the feed is rich enough; Methanol-2-Propanol,
# without an azeotrope, only on the q-line.
CASES = [
    ("Ethanol-Water", 0.1, 1, 0.8, 0.01, (1.5,), (), True),
    ("Ethanol-Water", 0.35, 1, 0.8, 0.02, (1.1, 1.5, 3), (), False),
    ("Ethanol-Water", 0.3, 0.6, 0.8, 0.02, (1.5,), (2.5,), False),
    ("Methanol-2-Propanol", 0.4, 1, 0.95, 0.05, (1.2, 1.5, 2.5), (), True),
    ("Methanol-2-Propanol", 0.5, 1.4, 0.9, 0.1, (1.5,), (3.0,), True),
]


def check_case(cli, case, failures):
    key, zf, q, xd, xb, factors, ratios, q_line_pinch = case
    column = Column(key, 760, zf, q, xd, xb)
    rmin = column.minimum_reflux()
    # Where the lines touch at Rmin tells which pinch this case exercises: at the q-line, or a
    # tangent inside a section.
    touch = column.smallest_gap(rmin * (1 + 1e-9))[1]
    xi = column.lines(rmin)[0]
    if (abs(touch - xi) < 1e-3) != q_line_pinch:
        failures.append(f"{key} zF={zf} q={q}: pinch at x={touch:.4f}, q-line at {xi:.4f}; "
                        f"expected {'q-line' if q_line_pinch else 'tangent'} pinch")
    reflux = [("--reflux-factor", f, f * rmin) for f in factors]
    reflux += [("--reflux", r, r) for r in ratios]
    for option, value, r in reflux:
        args = ["--system", key, "--pressure", "760", "--feed", str(zf), "--q", str(q),
                "--distillate", str(xd), "--bottoms", str(xb), option, str(value)]
        got = cli_json(cli, args)
        stages, feed, fractional = column.steps(r)
        label = f"{key} zF={zf} q={q} {option} {value}"
        if not near(got["rmin"], rmin, 4):
            failures.append(f"{label}: rmin {got['rmin']} vs {rmin:.6f}")
        if got["stages"] != len(stages) or got["feed_stage"] != feed:
            failures.append(f"{label}: stages {got['stages']}, feed {got['feed_stage']} vs "
                            f"{len(stages)}, {feed}")
            continue
        if not near(got["fractional_stages"], fractional, 3):
            failures.append(f"{label}: fractional {got['fractional_stages']} vs {fractional:.4f}")
        for i, (step, (x, y, t)) in enumerate(zip(got["steps"], stages)):
            if not (near(step["x"], x, 4) and near(step["y"], y, 4) and near(step["T"], t, 3)):
                failures.append(f"{label} stage {i + 1}: {step} vs {x:.5f} {y:.5f} {t:.4f}")
        print(f"{label}: Rmin {rmin:.4f}, {len(stages)} stages ({fractional:.3f}), feed {feed}")


def main():
    cli = sys.argv[1]
    failures = []
    for case in CASES:
        check_case(cli, case, failures)
    for failure in failures:
        print(failure)
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
