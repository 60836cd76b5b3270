// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/azeotropes.hpp"
#include "thermo/component_data.hpp"
#include "thermo/dew_point.hpp"
#include "thermo/equilibrium.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/mccabe_thiele.hpp"
#include "thermo/mixture.hpp"
#include "thermo/phys_properties.hpp"
#include "thermo/vle_tables.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace thermo;

namespace {

// Benzene and toluene: Antoine constants of the classic tables, molar masses, densities at 25 °C
// and critical temperatures (Poling, Prausnitz and O'Connell, Appendix A).
const Component kBenzene{"Benzene", {6.90565, 1211.033, 220.79}, 78.11, 873.8, 562.05, 80.1, 5.5};
// Field order matches the Component that retyped() builds: name, Antoine A, B and C, molar mass,
// density at 25 °C, critical temperature in kelvin (the lower-critical check subtracts 273.15),
// then boiling and melting points in °C.
const Component kToluene{"Toluene", {6.95464, 1344.8, 219.482}, 92.14, 862.3, 591.75, 110.6, -95};

// A refused build fails the current test with make_mixture's reason, and value() then throws on
// the empty optional, so no caller goes on without a mixture.
Mixture built(std::string name, Component first, Component second, const ActivityModel& model) {
    MixtureBuild build = make_mixture(std::move(name), std::move(first), std::move(second), model);
    EXPECT_EQ(build.problem, "");
    return build.mixture.value();
}

// A built-in system typed in by a user: the same constants as plain values, listed in the order
// of the key (which is LVC first for some systems), with the Wilson constants for that order.
Mixture retyped(const std::string& key) {
    const SystemPara& sys = system_dict.at(key);
    // Phys_properties pairs hold the MVC's value first and the LVC's second, whatever the key's
    // order, so density.first belongs to sys.MVC.
    const Pair density = Phys_properties(kFeedTemperature, key).LiqDensity();
    auto component = [](const std::string& name, double density_25) {
        const ComponentPara& para = component_dict.at(name);
        return Component{name,
                         para.Pvap,
                         para.MW,
                         density_25,
                         critical_temperature_dict.at(name),
                         para.Tb,
                         melting_point_dict.at(name)};
    };
    // The system's two Wilson constants are stored for MVC-first order, and the Wilson model takes
    // no third parameter, so it is 0.
    const ActivityModel model{ModelKind::Wilson, {sys.Wilson[0], sys.Wilson[1], 0}};
    Component mvc = component(sys.MVC, density.first);
    Component lvc = component(sys.LVC, density.second);
    // The trailing dash lets only a whole first name match. When the key names the LVC first, as
    // "Heptane-Ethanol" does with ethanol as the MVC, the components go in that order and the
    // model is turned round by reversed(). make_mixture must then restore MVC-first order, which
    // the test below checks through own.mvc.name.
    if (key.starts_with(sys.MVC + "-")) {
        return built("Own " + key, std::move(mvc), std::move(lvc), model);
    }
    return built("Own " + key, std::move(lvc), std::move(mvc), reversed(model));
}

// Compares with EXPECT_EQ on doubles, so the own-mixture path must reproduce the built-in
// arithmetic bit for bit. x itself is not compared, only the point count, and only the built-in
// diagram must be trusted.
void expect_same_points(const DiagramResult& own, const DiagramResult& built_in,
                        const std::string& what) {
    ASSERT_TRUE(built_in.trusted) << what;
    ASSERT_EQ(own.points.size(), built_in.points.size()) << what;
    for (std::size_t i = 0; i < own.points.size(); ++i) {
        const DiagramPoint& a = own.points[i];
        const DiagramPoint& b = built_in.points[i];
        EXPECT_EQ(a.y, b.y) << what << " i=" << i;
        EXPECT_EQ(a.Tb, b.Tb) << what << " i=" << i;
        EXPECT_EQ(a.gamma1, b.gamma1) << what << " i=" << i;
        EXPECT_EQ(a.gamma2, b.gamma2) << what << " i=" << i;
    }
    EXPECT_EQ(own.check.upper, built_in.check.upper) << what;
    EXPECT_EQ(own.check.lower, built_in.check.lower) << what;
}

} // namespace

// Every built-in system, at 760 with 50 points, must end up with the MVC first and the built-in
// model, whichever order its key names them in.
TEST(Mixture, BuiltInRetypedAsOwnMixtureGivesTheSameDiagram) {
    for (const auto& [key, sys] : system_dict) {
        const Mixture own = retyped(key);
        EXPECT_EQ(own.mvc.name, sys.MVC) << key;
        EXPECT_EQ(own.model, resolve_system(key).model) << key;
        expect_same_points(compute_diagram(own, 760, 50), compute_diagram(key, 760, 50), key);
    }
}

// Three systems also go through the other solvers: a 0.4 feed at 700 given by volume and by mass,
// azeotropes at 760, a dew point at vapour 0.3, an isothermal table at 60 with 11 points, and the
// lower critical temperature. Every result must agree exactly.
TEST(Mixture, BuiltInRetypedGivesTheSameResultsEverywhere) {
    for (const char* key : {"Ethanol-Water", "Cyclohexane-Ethanol", "Acetone-Methanol"}) {
        const Mixture own = retyped(key);
        const std::string lvc = system_dict.at(key).LVC;
        for (const char* type : {"volume fraction", "mass fraction"}) {
            const PointResult a = compute_point(own, lvc, 700, 0.4, type);
            const PointResult b = compute_point(key, lvc, 700, 0.4, type);
            EXPECT_EQ(a.x0, b.x0) << key << " " << type;
            EXPECT_EQ(a.Tb, b.Tb) << key << " " << type;
            EXPECT_EQ(a.y, b.y) << key << " " << type;
        }
        const AzeotropeSearch own_azeotropes = find_azeotropes(own, 760);
        const AzeotropeSearch azeotropes = find_azeotropes(key, 760);
        ASSERT_EQ(own_azeotropes.azeotropes.size(), azeotropes.azeotropes.size()) << key;
        for (std::size_t i = 0; i < azeotropes.azeotropes.size(); ++i) {
            EXPECT_EQ(own_azeotropes.azeotropes[i].x, azeotropes.azeotropes[i].x) << key;
        }
        const DewResult own_dew = dew_point(own, 760, 0.3);
        const DewResult dew = dew_point(key, 760, 0.3);
        EXPECT_TRUE(dew.trusted) << key;
        EXPECT_EQ(own_dew.T, dew.T) << key;
        EXPECT_EQ(own_dew.x, dew.x) << key;
        const auto own_isothermal = compute_isothermal(own, 60, 11).points;
        const auto isothermal = compute_isothermal(key, 60, 11).points;
        ASSERT_EQ(own_isothermal.size(), isothermal.size()) << key;
        EXPECT_EQ(own_isothermal[4].P, isothermal[4].P) << key;
        EXPECT_EQ(lower_critical_temperature(own).celsius,
                  lower_critical_temperature(resolve_system(key)).celsius)
            << key;
    }
}

// Given with the LVC first, and the constants for that order turned round by reversed(), a
// mixture is the same record as when given MVC first, whatever the model.
TEST(Mixture, LessVolatileFirstGivesTheSameNumbers) {
    // One parameter set per non-ideal model, and only the NRTL set fills the third slot (α = 0.3).
    const ActivityModel models[] = {{ModelKind::Wilson, {0.7, 1.3, 0}},
                                    {ModelKind::Nrtl, {0.4, -0.2, 0.3}},
                                    {ModelKind::VanLaar, {0.5, 0.3, 0}},
                                    {ModelKind::Margules, {0.2, 0.6, 0}}};
    for (const ActivityModel& model : models) {
        const Mixture forward = built("BT", kBenzene, kToluene, model);
        // Toluene is given first with the reversed model, and make_mixture must swap both back, so
        // the mvc and the model compare equal to the forward build's.
        const Mixture backward = built("BT", kToluene, kBenzene, reversed(model));
        const std::string what(descriptor(model.kind).name);
        EXPECT_EQ(backward.mvc.name, "Benzene") << what;
        EXPECT_EQ(backward.model, model) << what;
        expect_same_points(compute_diagram(backward, 760, 21), compute_diagram(forward, 760, 21),
                           what);
    }
}

TEST(Mixture, BenzeneTolueneIdealBoilsAtThePureComponentsBoilingPoints) {
    // Toluene is passed first, yet benzene, the component with the lower boiling point here, must
    // come out as the MVC.
    const Mixture bt = built("Benzene-Toluene", kToluene, kBenzene, {ModelKind::Ideal, {}});
    EXPECT_EQ(bt.mvc.name, "Benzene");
    const DiagramResult diagram = compute_diagram(bt, 760, 11);
    ASSERT_TRUE(diagram.trusted);
    // Points run from x = 0 at the front (pure toluene) to x = 1 at the back (pure benzene), so
    // both ends must boil at the records' Tb within 0.1.
    EXPECT_NEAR(diagram.points.back().Tb, 80.1, 0.1);
    EXPECT_NEAR(diagram.points.front().Tb, 110.6, 0.1);
    // Raoult's law: y = x P1(T) / P at each bubble point, and no azeotrope.
    for (const DiagramPoint& p : diagram.points) {
        EXPECT_NEAR(p.y, p.x * antoine_pressure(bt.mvc, p.Tb) / 760, 1e-12) << p.x;
        EXPECT_EQ(p.gamma1, 1);
    }
    EXPECT_TRUE(find_azeotropes(bt, 760).azeotropes.empty());
    // The lower of the two critical temperatures wins: 562.05 K for benzene against 591.75 K for
    // toluene, reported as 288.9 °C.
    EXPECT_EQ(lower_critical_temperature(bt).component, "Benzene");
    EXPECT_DOUBLE_EQ(lower_critical_temperature(bt).celsius, 562.05 - 273.15);
}

TEST(Mixture, VolumeFractionUsesTheRecordsDensities) {
    const Mixture bt = built("BT", kBenzene, kToluene, {ModelKind::Ideal, {}});
    // These are moles per unit volume. A toluene volume fraction of 0.7 leaves 0.3 for benzene,
    // giving n1 ≈ 0.3 × 11.187 ≈ 3.356 and n2 ≈ 0.7 × 9.359 ≈ 6.551.
    const double n1 = 0.3 * 873.8 / 78.11;
    const double n2 = 0.7 * 862.3 / 92.14;
    const PointResult point = compute_point(bt, "Toluene", 760, 0.7, "volume fraction");
    // x0 is benzene's mole fraction even though toluene's fraction was entered: 3.356 / 9.907 ≈
    // 0.339.
    EXPECT_NEAR(point.x0, n1 / (n1 + n2), 1e-14);
    ASSERT_TRUE(point.trusted);
    EXPECT_GT(point.Tb, 80.1);
    EXPECT_LT(point.Tb, 110.6);
}

// Each model reaches every solve: a Margules liquid with strong positive deviations boils with a
// minimum-boiling azeotrope, found where the diagram's own vapour equals the liquid.
TEST(Mixture, OwnModelDrivesAzeotropesDewPointsAndColumns) {
    const Mixture bt = built("BT", kBenzene, kToluene, {ModelKind::Margules, {1.5, 1.5, 0}});
    const AzeotropeSearch search = find_azeotropes(bt, 760);
    ASSERT_EQ(search.azeotropes.size(), 1u);
    const Azeotrope& azeotrope = search.azeotropes.front();
    EXPECT_TRUE(azeotrope.minimum_boiling);
    // At the azeotrope the bubble-point vapour must equal the liquid. trusted is asserted before
    // value is read.
    const auto at = EquilibriumXY_checked(azeotrope.x, 760, 90, bt);
    ASSERT_TRUE(at.trusted);
    EXPECT_NEAR(at.value.y, azeotrope.x, 1e-8);

    const DewResult dew = dew_point(bt, 760, 0.3);
    ASSERT_TRUE(dew.trusted);
    // Round trip: the dew point's liquid x, taken back through the bubble-point solve at the dew
    // temperature, must give the 0.3 vapour that was asked for.
    EXPECT_NEAR(EquilibriumXY_checked(dew.x, 760, dew.T, bt).value.y, 0.3, 1e-10);

    // Ideal liquid, saturated liquid feed: the pinch lies on the q-line at x = zF, so
    // Rmin = (xD - y*) / (y* - zF) with y* the vapour over the feed.
    const Mixture ideal = built("BT", kBenzene, kToluene, {ModelKind::Ideal, {}});
    // 0.5 and 0.95 are the zF and xD of the formula above, and the reflux is set to 1.5 times the
    // minimum.
    const ColumnSettings column{0.5, 1, 0.95, 0.05, RefluxSetting::MultipleOfMinimum, 1.5};
    const ColumnResult result = step_off_stages(ideal, 760, column);
    ASSERT_EQ(result.refusal, ColumnRefusal::None);
    const double y_feed = EquilibriumXY_checked(0.5, 760, 95, ideal).value.y;
    // For example, a y* of 0.7 would give Rmin = (0.95 − 0.7) / (0.7 − 0.5) = 1.25.
    EXPECT_NEAR(result.Rmin, (0.95 - y_feed) / (y_feed - 0.5), 1e-7);
    EXPECT_GT(result.stages.size(), 5u);
}

TEST(Mixture, RefusesDataItCannotUse) {
    auto with = [](auto change) {
        Component c = kBenzene;
        change(c);
        return c;
    };
    const ActivityModel ideal{ModelKind::Ideal, {}};
    // Each case pairs a build with its exact message. With A = 2.5 the Antoine pressure only tends
    // to 10^2.5 ≈ 316 mmHg as T grows, short of 760. Tc = 300 K lies below 80.1 °C ≈ 353 K, and Tm
    // = 90 °C lies above 80.1 °C. A NaN density must fail the positivity check, and NRTL α = 0 is
    // refused.
    const std::pair<MixtureBuild, std::string> cases[] = {
        {make_mixture("", kBenzene, kToluene, ideal), "the mixture needs a name"},
        {make_mixture("BB", kBenzene, kBenzene, ideal),
         "the two components must have different names"},
        {make_mixture("BT", with([](Component& c) { c.name.clear(); }), kToluene, ideal),
         "every component needs a name"},
        {make_mixture("BT", with([](Component& c) { c.Pvap[1] = -5; }), kToluene, ideal),
         "Antoine B of Benzene must be positive"},
        {make_mixture("BT", with([](Component& c) { c.Pvap[0] = 2.5; }), kToluene, ideal),
         "the Antoine equation of Benzene never reaches 760 mmHg"},
        {make_mixture("BT", kBenzene, with([](Component& c) { c.MW = 0; }), ideal),
         "the molar mass of Benzene must be positive"},
        {make_mixture("BT", with([](Component& c) { c.density_25 = std::nan(""); }), kToluene,
                      ideal),
         "the liquid density of Benzene must be positive"},
        {make_mixture("BT", with([](Component& c) { c.Tc = 300; }), kToluene, ideal),
         "the critical temperature of Benzene must lie above its boiling point and its Antoine "
         "pole"},
        {make_mixture("BT", with([](Component& c) { c.Tm = 90; }), kToluene, ideal),
         "the melting point of Benzene must lie below its boiling point"},
        {make_mixture("BT", kBenzene, kToluene, {ModelKind::Nrtl, {0.1, 0.2, 0}}),
         "α must be positive"},
    };
    for (const auto& [build, reason] : cases) {
        EXPECT_EQ(build.problem, reason);
        EXPECT_FALSE(build.mixture.has_value()) << reason;
    }
}

TEST(Mixture, UnknownKeyIsNotResolved) {
    // Benzene-Toluene exists only as a user mixture, so resolve_system throws std::out_of_range
    // for it. A known key resolves to the same stored object on every call, compared here by
    // address.
    EXPECT_THROW(resolve_system("Benzene-Toluene"), std::out_of_range);
    EXPECT_EQ(&resolve_system("Ethanol-Water"), &resolve_system("Ethanol-Water"));
}
