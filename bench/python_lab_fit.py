#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
"""The four lab-data fits written with SciPy, as a yardstick for BM_LabFit and as an independent
check of the optimum: the same residuals ((T_calc - T_exp)/0.1 K, (y_calc - y_exp)/0.005), the
same models, bubble temperatures by bracketing (brentq) instead of hybrd, least_squares (trf)
from the same start grids. Also Herington's area test and the Redlich-Kister point test, with
numpy's polynomial fit and quadrature in place of Brevant's own.

Not part of the build or the tests (SciPy is not a build dependency; on Debian:
apt-get install python3-scipy).

Usage: python_lab_fit.py [--all-starts] [--repeat N]
    --all-starts  refine from every start instead of the best three, to check that the best
                  three already find the global minimum
"""
import math
import statistics
import sys
import time
from pathlib import Path

import numpy as np
from scipy.integrate import quad
from scipy.optimize import brentq, least_squares

ETHANOL = (8.13483752001364, 1662.48418828713, 238.131130005114)  # Antoine, mmHg and °C
WATER = (8.05572952535223, 1723.64251152938, 233.076427486302)
EXAMPLE = Path(__file__).resolve().parent.parent / "examples" / "ethanol-water-101.3kPa.tsv"
T_SCALE, Y_SCALE = 0.1, 0.005
ALPHA = 0.3


def antoine(c, t):
    return 10 ** (c[0] - c[1] / (t + c[2]))


def wilson(p, x1):
    l12, l21 = p
    x2 = 1 - x1
    s = l12 / (x1 + l12 * x2) - l21 / (x2 + l21 * x1)
    return (math.exp(-math.log(x1 + l12 * x2) + x2 * s), math.exp(-math.log(x2 + l21 * x1) - x1 * s))


def nrtl(p, x1):
    t12, t21 = p
    x2 = 1 - x1
    g12, g21 = math.exp(-ALPHA * t12), math.exp(-ALPHA * t21)
    l1 = x2 * x2 * (t21 * (g21 / (x1 + x2 * g21)) ** 2 + t12 * g12 / (x2 + x1 * g12) ** 2)
    l2 = x1 * x1 * (t12 * (g12 / (x2 + x1 * g12)) ** 2 + t21 * g21 / (x1 + x2 * g21) ** 2)
    return math.exp(l1), math.exp(l2)


def van_laar(p, x1):
    a12, a21 = p
    x2 = 1 - x1
    d = a12 * x1 + a21 * x2
    return math.exp(a12 * (a21 * x2 / d) ** 2), math.exp(a21 * (a12 * x1 / d) ** 2)


def margules(p, x1):
    a12, a21 = p
    x2 = 1 - x1
    return (math.exp(x2 * x2 * (a12 + 2 * (a21 - a12) * x1)),
            math.exp(x1 * x1 * (a21 + 2 * (a12 - a21) * x2)))


def redlich_kister(a, x1):
    x2 = 1 - x1
    z = x1 - x2
    q = sum(ak * z ** k for k, ak in enumerate(a))
    dq = sum(k * ak * z ** (k - 1) for k, ak in enumerate(a) if k)
    return math.exp(x2 * x2 * (q + 2 * x1 * dq)), math.exp(x1 * x1 * (q - 2 * x2 * dq))


def grid(a, b):
    return [(u, v) for u in a for v in b]


LN = [math.log(v) for v in (0.05, 0.3, 1.0, 3.0)]
MODELS = {  # name: (gammas of natural parameters, to natural, starts in fit coordinates)
    "wilson": (wilson, lambda t: np.exp(t), grid(LN, LN)),
    "nrtl": (nrtl, lambda t: t, grid([-1, 0, 1, 3], [-1, 0, 1, 3])),
    "vanlaar": (van_laar, lambda t: t,
                grid([0.3, 1, 2, 4], [0.3, 1, 2, 4]) + grid([-0.3, -1], [-0.3, -1])),
    "margules": (margules, lambda t: t, grid([-1, 0.5, 1.5, 3], [-1, 0.5, 1.5, 3])),
}


def bubble(gam, x, P):
    g1, g2 = gam(x)
    f = lambda t: x * g1 * antoine(ETHANOL, t) + (1 - x) * g2 * antoine(WATER, t) - P
    t = brentq(f, -100.0, 300.0, xtol=1e-12, rtol=1e-15)
    return t, x * g1 * antoine(ETHANOL, t) / P


def residuals(gam, data, with_y=True):
    T, x, y, P = data
    rt, ry = [], []
    for ti, xi, yi in zip(T, x, y):
        tc, yc = bubble(gam, xi, P)
        rt.append((tc - ti) / T_SCALE)
        if with_y and not math.isnan(yi):
            ry.append((yc - yi) / Y_SCALE)
    return np.array(rt + ry)


def safe_residuals(fn, theta, m):
    try:
        r = fn(theta)
        return r if np.all(np.isfinite(r)) else np.full(m, 1e6)
    except (ValueError, ZeroDivisionError, OverflowError):
        return np.full(m, 1e6)


def fit(name, data, all_starts=False):
    gam, natural, starts = MODELS[name]
    fn = lambda th: residuals(lambda x1: gam(natural(np.asarray(th)), x1), data)
    m = len(safe_residuals(fn, starts[0], len(data[0]) * 2))
    scored = sorted(starts, key=lambda s: float(np.sum(safe_residuals(fn, s, m) ** 2)))
    best = None
    for start in (scored if all_starts else scored[:3]):
        run = least_squares(lambda th: safe_residuals(fn, th, m), start, method="trf",
                            x_scale="jac", ftol=1e-12, xtol=1e-12, gtol=1e-12)
        if best is None or run.cost < best.cost:
            best = run
    S = 2 * best.cost
    J = best.jac
    cov = np.linalg.inv(J.T @ J) * S / (m - len(best.x))
    errors = np.sqrt(np.diag(cov))
    params = natural(best.x)
    if name == "wilson":
        errors = errors * params
    return params, errors, S


def read_example():
    T, x, y = [], [], []
    for line in EXAMPLE.read_text().splitlines():
        if line.startswith("#") or line.startswith("p/"):
            continue
        p, t, x1, y1 = (float(v) for v in line.split("\t"))
        T.append(t - 273.15), x.append(x1), y.append(y1)
    return T, x, y, 101.3 / 101.325 * 760


def synthetic_34():
    """The benchmark's 34 points: Brevant's built-in ethanol-water Wilson model at 760 mmHg with
    a fixed scatter of up to 0.05 K and 0.003 in y."""
    T, x, y = [], [], []
    for i in range(34):
        x1 = 0.02 + 0.96 * i / 33
        t, y1 = bubble(lambda v: wilson((0.1388, 0.9296), v), x1, 760.0)
        T.append(t + 0.05 * math.sin(1.7 * i + 0.3))
        x.append(x1)
        y.append(y1 + 0.003 * math.cos(2.3 * i))
    return T, x, y, 760.0


def herington(data):
    T, x, y, P = data
    xs, ratio = [], []
    for ti, xi, yi in zip(T, x, y):
        if not math.isnan(yi) and 0 < xi < 1:
            g1 = yi * P / (xi * antoine(ETHANOL, ti))
            g2 = (1 - yi) * P / ((1 - xi) * antoine(WATER, ti))
            xs.append(xi), ratio.append(math.log(g1 / g2))
    poly = np.polynomial.Polynomial.fit(xs, ratio, min(3, len(xs) - 1)).convert()
    roots = [r.real for r in poly.roots() if abs(r.imag) < 1e-12 and 0 < r.real < 1]
    area = quad(poly, 0, 1)[0]
    abs_area = quad(lambda v: abs(poly(v)), 0, 1, points=roots or None, epsabs=1e-13)[0]
    D = 100 * abs(area) / abs_area
    J = 150 * (max(T) - min(T)) / (min(T) + 273.15)
    return D, J, poly.coef


def point_test(data):
    T, x, y, P = data
    terms = min(4, len(x) - 1)
    fn = lambda a: residuals(lambda x1: redlich_kister(a, x1), data, with_y=False)
    run = least_squares(fn, np.zeros(terms), method="trf", x_scale="jac", ftol=1e-12,
                        xtol=1e-12, gtol=1e-12)
    dy = [bubble(lambda v: redlich_kister(run.x, v), xi, P)[1] - yi
          for xi, yi in zip(x, y) if not math.isnan(yi)]
    return run.x, statistics.mean(abs(d) for d in dy), max(abs(d) for d in dy), \
        [i for i, d in enumerate(dy) if abs(d) > 0.02]


def main():
    all_starts = "--all-starts" in sys.argv
    repeat = int(sys.argv[sys.argv.index("--repeat") + 1]) if "--repeat" in sys.argv else 3
    for label, data in (("21-point example", read_example()), ("34 points", synthetic_34())):
        times = []
        for _ in range(repeat):
            start = time.perf_counter()
            fits = {name: fit(name, data, all_starts) for name in MODELS}
            times.append(time.perf_counter() - start)
        print(f"{label}: four fits in {statistics.median(times) * 1000:.1f} ms (median of {repeat})")
        for name, (params, errors, S) in fits.items():
            shown = ", ".join(f"{p:.6f} ± {e:.6f}" for p, e in zip(params, errors))
            print(f"  {name:9s} S = {S:.6f}  {shown}")
        D, J, coef = herington(data)
        print(f"  Herington D = {D:.4f}, J = {J:.4f}, D - J = {D - J:.4f}, "
              f"p = {', '.join(f'{c:.6f}' for c in coef)}")
        a, mean_dy, max_dy, flagged = point_test(data)
        print(f"  point test a = {', '.join(f'{v:.6f}' for v in a)}; mean |dy| = {mean_dy:.5f}, "
              f"max |dy| = {max_dy:.5f}, flagged {flagged}")


if __name__ == "__main__":
    main()
