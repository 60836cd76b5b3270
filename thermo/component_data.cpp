// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "component_data.hpp"

namespace thermo {

// Values exactly as published with the model; do not tidy the digits.
const OrderedDict<ComponentPara> component_dict = {
    {"Hexane",
     {{0.233, 0.266008532759752, 507.43, 0.2781},
      86.18,
      68.73,
      {13.5976949255496, 1.94804527252313, -0.0089694355923427, 1.81799739972108e-05,
       -1.11065906931282e-08},
      {45.61, 507.43, 0.401},
      {6.9895022443186, 1216.91535472429, 227.450961319795},
      {-5.0715, 655.36, 0.012349, -1.5042e-05}}},
    {"Cyclohexane",
     {{0.2734, 0.273676967570289, 553.54, 0.28511},
      84.16,
      80.72,
      {-2485.34090909091, 27.5743741087344, -0.107861547459893, 0.000186675857843137,
       -1.18399064171123e-07},
      {49.0595, 553.54, 0.486},
      {6.89019058079454, 1200.94736200707, 218.814657241661},
      {0.446285800342643, 281.887799160266, -0.00573626151416988, 3.06871492268685e-06}}},
    {"Heptane",
     {{0.232, 0.259486700031182, 540.26, 0.2791},
      100.21,
      98.43,
      {1251.28524551143, -13.3470967619988, 0.0610928652019666, -0.000119247905438439,
       8.6474581843524e-08},
      {49.73, 540.26, 0.386},
      {7.04605498976848, 1341.88869453142, 223.733487412949},
      {-5.26204371508, 740.428946019138, 0.0122790753871373, -1.44657956986086e-05}}},
    {"Isooctane",
     {{0.2441, 0.271799924230076, 543.96, 0.2846},
      114.23,
      99.24,
      {446.464274200091, -4.3429498020755, 0.0243116458790104, -5.2870877223029e-05,
       4.14876793940493e-08},
      {48.0916332773426, 543.96, 0.38},
      {6.99020989318672, 1358.75288460054, 231.405375891587},
      {-15.042, 2002.1, 0.037102, -3.4486e-05}}},
    {"Ethanol",
     {{0.276, 0.276682673878301, 516.25, 0.2367},
      46.0,
      78.29,
      {238.308038502899, -2.38064232646184, 0.0133170564597485, -3.19962372614431e-05,
       3.15051120535816e-08},
      {60.80360007232, 516.25, 0.38},
      {8.13483752001364, 1662.48418828713, 238.131130005114},
      {-3.19704296163865, 740.842587280764, 0.00462910023228339, -7.17154963859033e-06}}},
    {"1-Propanol",
     {{0.275, 0.269760091166389, 536.71, 0.2494},
      60.1,
      97.2,
      {407.920083670376, -4.62636662668938, 0.025163288776304, -5.77017528139532e-05,
       5.19894044635253e-08},
      {70.1792, 536.71, 0.451},
      {7.77373839094318, 1518.15891890144, 213.076364622744},
      {-3.7702, 991.51, 0.0040836, -5.4586e-06}}},
    {"2-Propanol",
     {{0.27197, 0.27192, 512.58, 0.2331},
      60.1,
      82.26,
      {72.525, 0.79553, -0.002633, 3.6498e-06, 0.0},
      {58.9824, 508.31, 0.326},
      {6.6604, 813.055, 132.93},
      {-7.46805518736289, 1546.37084290551, 0.0121313076217598, -1.15802331708398e-05}}},
    {"Methanol",
     {{0.26785, 0.26475, 508.31, 0.243},
      32.04,
      64.7,
      {40.152, 0.31046, -0.0010291, 1.4598e-06, 0.0},
      {52.7227, 512.58, 0.377},
      {7.87863, 1473.11, 230.0},
      {-5.09784545205327, 825.291050196868, 0.0106572138535414, -1.25769422582265e-05}}},
    {"Acetone",
     {{0.2779, 0.258182127876575, 508.2, 0.29903},
      58.08,
      56.29,
      {354.769666950476, -3.51085522163359, 0.0187299812576822, -4.32130515800433e-05,
       3.79105915663697e-08},
      {49.2441, 508.2, 0.481},
      {7.31413555900707, 1315.67346696682, 240.479212081016},
      {-7.2126, 903.05, 0.018385, -2.0353e-05}}},
    {"Water",
     {{0.325, 0.27, 647.13, 0.23},
      18.0,
      100.0,
      {-22.4170167713592, 0.876972155520207, -0.00257039287293562, 2.48383325796128e-06, 0.0},
      {54.0, 647.13, 0.34},
      {8.05572952535223, 1723.64251152938, 233.076427486302},
      {-11.6224767105396, 1948.96319239153, 0.0216414289178841, -1.59901179038427e-05}}},
    {"Ethyl Acetate",
     {{0.3081, 0.260081863984642, 523.3, 0.278},
      88.11,
      77.06,
      {801.900400968479, -8.80374566544029, 0.0436952006716486, -9.35887558299899e-05,
       7.492475103865e-08},
      {49.3464, 523.3, 0.385},
      {7.25962727279387, 1338.46328607416, 228.6080150678},
      {-3.6861, 552.28, 0.0080018, -1.0439e-05}}},
};

// Each key is the first component, a hyphen and the second, as the two option lists pair them. The
// key order need not match MVC and LVC: "Cyclohexane-Ethanol" has Ethanol as component 1. Read
// which component is which from the record's MVC and LVC, never from the key. Every pair the
// selectors can form has a record here, 18 in all.
const OrderedDict<SystemPara> system_dict = {
    {"Hexane-Ethanol", {{0.3167, 0.05515}, "Hexane", "Ethanol"}},
    {"Cyclohexane-Ethanol", {{0.02672, 0.34964}, "Ethanol", "Cyclohexane"}},
    {"Heptane-Ethanol", {{0.10187, 0.19949}, "Ethanol", "Heptane"}},
    {"Isooctane-Ethanol", {{0.20288349329836877, 0.1705597389037441}, "Ethanol", "Isooctane"}},
    {"Hexane-1-Propanol", {{0.38627, 0.2311}, "Hexane", "1-Propanol"}},
    {"Cyclohexane-1-Propanol",
     {{0.5309857617753135, 0.11405162302785887}, "Cyclohexane", "1-Propanol"}},
    {"Heptane-1-Propanol", {{0.29376, 0.22243}, "1-Propanol", "Heptane"}},
    {"Isooctane-1-Propanol",
     {{0.21737442924560635, 0.35886111247698105}, "1-Propanol", "Isooctane"}},
    {"Hexane-2-Propanol", {{0.37365, 0.18504}, "Hexane", "2-Propanol"}},
    {"Cyclohexane-2-Propanol", {{0.35942, 0.15354}, "Cyclohexane", "2-Propanol"}},
    {"Heptane-2-Propanol", {{0.22772, 0.38193}, "2-Propanol", "Heptane"}},
    {"Isooctane-2-Propanol",
     {{0.25189161695327417, 0.39795388745855687}, "2-Propanol", "Isooctane"}},
    {"Ethanol-Water", {{0.1388, 0.9296}, "Ethanol", "Water"}},
    {"1-Propanol-Water", {{0.035, 0.761453}, "1-Propanol", "Water"}},
    {"2-Propanol-Water", {{0.076151, 0.73654}, "2-Propanol", "Water"}},
    {"Acetone-Methanol", {{0.65675, 0.77204}, "Acetone", "Methanol"}},
    {"Methanol-2-Propanol", {{1.689, 0.5445}, "Methanol", "2-Propanol"}},
    {"Methanol-Ethyl Acetate", {{0.58656, 0.5127}, "Methanol", "Ethyl Acetate"}},
};

// This is the first selector's choices per system type. The keys must match comp2_options_dict,
// because system_type_of looks each type up there. Their order is the order system_types offers.
const OrderedDict<OptionList> comp1_options_dict = {
    {"Alkane-Alcohol", {"Hexane", "Cyclohexane", "Heptane", "Isooctane"}},
    {"Alcohol-Water", {"Ethanol", "1-Propanol", "2-Propanol"}},
    {"Ketone-Alcohol", {"Acetone"}},
    {"Alcohol-Alcohol", {"Methanol"}},
    {"Alcohol-Ester", {"Methanol"}},
};

// This is the second selector's choices for the same types. Every combination of a first and a
// second choice under one type is a key of system_dict.
const OrderedDict<OptionList> comp2_options_dict = {
    {"Alkane-Alcohol", {"Ethanol", "1-Propanol", "2-Propanol"}},
    {"Alcohol-Water", {"Water"}},
    {"Ketone-Alcohol", {"Methanol"}},
    {"Alcohol-Alcohol", {"2-Propanol"}},
    {"Alcohol-Ester", {"Ethyl Acetate"}},
};

// Each fraction name maps to the short label used for it.
const OrderedDict<std::string> fraction_type_dict = {
    {"volume fraction", "Vol. Frac."},
    {"mass fraction", "Mass Frac."},
    {"mole fraction", "Mol. Frac."},
};

// Critical temperatures, K: Poling, Prausnitz and O'Connell, The Properties of Gases and
// Liquids, 5th ed., Appendix A, to 0.1 K (the CRC Handbook's values agree within 0.1 K).
// Not part of the records above: no correlation uses them, they bound where liquid exists.
const OrderedDict<double> critical_temperature_dict = {
    {"Hexane", 507.6},  {"Cyclohexane", 553.5}, {"Heptane", 540.2},       {"Isooctane", 543.8},
    {"Ethanol", 513.9}, {"1-Propanol", 536.8},  {"2-Propanol", 508.3},    {"Methanol", 512.6},
    {"Acetone", 508.2}, {"Water", 647.1},       {"Ethyl Acetate", 523.3},
};

// Normal melting points, °C, handbook values rounded to 1 °C. Below the lower of a pair's two
// nothing can be liquid; below the higher one part of the mixture may freeze.
const OrderedDict<double> melting_point_dict = {
    {"Hexane", -95},   {"Cyclohexane", 7},   {"Heptane", -91},       {"Isooctane", -107},
    {"Ethanol", -114}, {"1-Propanol", -126}, {"2-Propanol", -89},    {"Methanol", -98},
    {"Acetone", -95},  {"Water", 0},         {"Ethyl Acetate", -84},
};

// The list is built once, on the first call, from the keys of comp1_options_dict in their stored
// order; later calls return the same object.
const OptionList& system_types() {
    static const OptionList types = [] {
        OptionList names;
        for (const auto& entry : comp1_options_dict) {
            names.push_back(entry.first);
        }
        return names;
    }();
    return types;
}

// Keys are built rather than split because component names contain hyphens
// ("Methanol-2-Propanol"), so splitting at a hyphen would be ambiguous. For example,
// "Acetone-Methanol" matches under Ketone-Alcohol.
std::string system_type_of(const std::string& Binary_Sys) {
    for (const auto& [type, firsts] : comp1_options_dict) {
        for (const std::string& first : firsts) {
            for (const std::string& second : comp2_options_dict.at(type)) {
                // The first type in comp1 order whose pair matches wins. Methanol is first under
                // two types, but the second components differ, so no key matches twice.
                if (first + "-" + second == Binary_Sys) {
                    return type;
                }
            }
        }
    }
    // An unknown key, or one with its components reversed, gives the empty string.
    return {};
}

} // namespace thermo
