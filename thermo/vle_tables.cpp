#include "vle_tables.hpp"

#include "conversions.hpp"
#include "equilibrium.hpp"
#include "phys_properties.hpp"

namespace thermo {

namespace {

double start_temperature(const SystemRecords& records, double x) {
    return records.mvc.Tb * x + records.lvc.Tb * (1 - x);
}

} // namespace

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
    const SystemRecords records = resolve_system(Binary_Sys);
    DiagramResult result;
    result.check = check_pressure(records, P, Scope::WholeRange);
    if (result.check.verdict != Verdict::Usable) {
        result.trusted = false;
        return result;
    }
    const auto untrusted_at = [&result](double x) {
        result.points.clear();
        result.trusted = false;
        result.failed_x = x;
        return result;
    };
    for (double x : diagram_grid(N)) {
        const auto xy = EquilibriumXY_checked(x, P, start_temperature(records, x), records);
        if (!xy.trusted) {
            return untrusted_at(x);
        }
        result.points.push_back({x, xy.value.y, 0, xy.value.gamma1, xy.value.gamma2});
    }
    for (DiagramPoint& point : result.points) {
        const auto Tb = BP_checked(point.x, P, start_temperature(records, point.x), records);
        if (!Tb.trusted) {
            return untrusted_at(point.x);
        }
        point.Tb = Tb.value;
    }
    return result;
}

PointResult compute_point(const std::string& Binary_Sys, const std::string& second_component,
                          double P, double c, const std::string& Comp_type) {
    const SystemRecords records = resolve_system(Binary_Sys);
    const double mvc_fraction = second_component == records.sys.MVC ? c : 1 - c;
    PointResult result{};
    result.x0 = det_mol_comp_L(mvc_fraction, Comp_type, kFeedTemperature, Binary_Sys);
    result.T0 = start_temperature(records, result.x0);
    result.check = check_pressure(records, P, Scope::Liquid, result.x0);
    if (result.check.verdict != Verdict::Usable) {
        return result;
    }
    const auto Tb = BP_checked(result.x0, P, result.T0, records);
    result.Tb = Tb.value;
    if (!Tb.trusted) {
        return result;
    }
    const auto eq = EquilibriumT_XY_checked(Tb.value, P, result.x0, records);
    result.x = eq.value.xeq;
    result.y = eq.value.yeq;
    result.trusted = eq.trusted;
    return result;
}

} // namespace thermo
