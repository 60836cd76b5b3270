// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "vle_tables.hpp"

#include "conversions.hpp"
#include "equilibrium.hpp"

namespace thermo {

namespace {

// Worked example: with MVC Tb = 78 and LVC Tb = 100, x = 0.25 gives 78·0.25 + 100·0.75 = 94.5. At
// x = 1 it is the MVC's Tb.
double start_temperature(const Mixture& mixture, double x) {
    return mixture.mvc.Tb * x + mixture.lvc.Tb * (1 - x);
}

} // namespace

// N < 2 yields an empty grid. N = 5 gives r = 0.25 and points 0, 0.25, 0.5, 0.75, 1. Each point is
// i·r rather than a running sum, so errors do not accumulate.
std::vector<double> diagram_grid(int N) {
    std::vector<double> grid;
    if (N < 2) {
        return grid;
    }
    const double r = 1.0 / (N - 1);
    for (int i = 0; i < N; ++i) {
        grid.push_back(i * r);
    }
    return grid;
}

DiagramResult compute_diagram(const std::string& Binary_Sys, double P, int N) {
    return compute_diagram(resolve_system(Binary_Sys), P, N);
}

DiagramResult compute_diagram(const Mixture& mixture, double P, int N) {
    DiagramResult result;
    // An unusable pressure returns with no points and trusted false, before any solve.
    result.check = check_pressure(mixture, P, Scope::WholeRange);
    if (result.check.verdict != Verdict::Usable) {
        result.trusted = false;
        return result;
    }
    // One solve per composition: the temperature EquilibriumXY solves is the one BP would find
    // from the same start, bit for bit, so the BP pass needs no solve of its own.
    const std::vector<double> grid = diagram_grid(N);
    result.points.reserve(grid.size());
    for (double x : grid) {
        const auto bubble = bubble_point_checked(x, P, start_temperature(mixture, x), mixture);
        // Earlier points are discarded, so a caller never receives a partial diagram; failed_x
        // names the composition that stopped it.
        if (!bubble.trusted) {
            result.points.clear();
            result.trusted = false;
            result.failed_x = x;
            return result;
        }
        const XYResult& xy = bubble.value.xy;
        // The fields follow DiagramPoint's order: x, y, bubble T, gamma1, gamma2.
        result.points.push_back({x, xy.y, bubble.value.T, xy.gamma1, xy.gamma2});
    }
    return result;
}

PointResult compute_point(const std::string& Binary_Sys, const std::string& second_component,
                          double P, double c, const std::string& Comp_type) {
    return compute_point(resolve_system(Binary_Sys), second_component, P, c, Comp_type);
}

PointResult compute_point(const Mixture& mixture, const std::string& second_component, double P,
                          double c, const std::string& Comp_type) {
    // Any name other than the MVC's is taken as the LVC, so its fraction is complemented: c = 0.3
    // gives 0.7 before conversion.
    const double mvc_fraction = second_component == mixture.mvc.name ? c : 1 - c;
    // Value-initialisation leaves trusted false and the numbers 0, so each early return reports an
    // untrusted result.
    PointResult result{};
    result.x0 = det_mol_comp_L(mvc_fraction, Comp_type, mixture);
    result.T0 = start_temperature(mixture, result.x0);
    result.check = check_pressure(mixture, P, Scope::Liquid, result.x0);
    if (result.check.verdict != Verdict::Usable) {
        return result;
    }
    const auto Tb = BP_checked(result.x0, P, result.T0, mixture);
    // Tb is stored even when the solve is not trusted, so the caller can see where it stopped.
    result.Tb = Tb.value;
    if (!Tb.trusted) {
        return result;
    }
    const auto eq = EquilibriumT_XY_checked(Tb.value, P, result.x0, mixture);
    result.x = eq.value.xeq;
    result.y = eq.value.yeq;
    // Trust comes from the equilibrium step, reached only after a trusted bubble point.
    result.trusted = eq.trusted;
    return result;
}

} // namespace thermo
