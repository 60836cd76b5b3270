// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "azeotropes.hpp"
#include "limit_messages.hpp"
#include "pressure_limits.hpp"

#include <optional>
#include <string>
#include <vector>

namespace thermo {

// Graphical stage count of a binary column on the X-Y diagram of the model at P mmHg, with the
// textbook conventions: total condenser, stepping from (xD, xD) at the top, horizontally to the
// equilibrium curve, vertically to the operating line; the partial reboiler counts as a stage.
//
//   rectifying line   y = R/(R+1) x + xD/(R+1)
//   q-line            y = q/(q-1) x - zF/(q-1)          (x = zF for q = 1)
//   intersection      x_i = (zF (R+1) + xD (q-1)) / (R + q)
//   stripping line    through (xB, xB) and the intersection
//
// The feed stage is the first whose liquid lies below x_i; its vapour and every one below come
// from the stripping line. With n stages, the last liquid x_n at or below xB, the fractional
// count is n - 1 + (x_(n-1) - xB) / (x_(n-1) - x_n), with x_0 = xD.

enum class RefluxSetting {
    Ratio,             // `reflux` is R itself
    MultipleOfMinimum, // `reflux` is R / Rmin
};

struct ColumnSettings {
    double zF; // feed, MVC mole fraction
    double q;  // feed quality: 1 saturated liquid, 0 saturated vapour; |q| <= kMaxFeedQuality
    double xD; // distillate
    double xB; // bottoms
    RefluxSetting spec = RefluxSetting::MultipleOfMinimum;
    double reflux = 1.5;
};

enum class ColumnRefusal {
    None,
    FeedQuality,      // |q| above kMaxFeedQuality
    CompositionOrder, // xB < zF < xD does not hold
    Pressure,         // check_pressure refuses P for the whole diagram
    Azeotrope,        // an azeotrope at or between xB and xD
    ZeroMinimum,      // a multiple of Rmin asked for where Rmin is 0: it means nothing there
    RefluxTooSmall,   // R at or below Rmin (any R above 0 when Rmin is 0)
    TooManyStages,    // more than kMaxStages
    Untrusted,        // an equilibrium solve that is not trusted
};

inline constexpr int kMaxStages = 200;

// Beyond this |q| the q-line is vertical to within the drawing and Rmin loses its digits (q = 1e20
// gave Rmin = 8192): no feed a student meets is that far from saturated.
inline constexpr double kMaxFeedQuality = 100;

// The refusal of a feed quality outside -kMaxFeedQuality to kMaxFeedQuality (or not finite),
// empty for a usable one; column_refusal words ColumnRefusal::FeedQuality with it, and
// brevant-cli refuses --q with the same two sentences.
std::optional<LimitMessage> feed_quality_refusal(double q);

// One theoretical stage: the liquid and vapour leaving it, and its temperature (°C).
struct Stage {
    double x;
    double y;
    double T;
};

struct OperatingLines {
    double R;
    double xD;
    double xB;
    double x_i; // where the two lines and the q-line meet
    double y_i;
    double rectifying(double x) const;
    double stripping(double x) const;
};

OperatingLines operating_lines(const ColumnSettings& column, double R);

struct ColumnResult {
    ColumnRefusal refusal = ColumnRefusal::None;
    PressureCheck check{};              // set for every request that got past the order check
    std::optional<Azeotrope> azeotrope; // for ColumnRefusal::Azeotrope
    double untrusted_at = 0;            // the composition whose solve failed
    double Rmin = 0;                    // set from the azeotrope check on
    double R = 0;                       // the reflux ratio used
    OperatingLines lines{};             // at R
    std::vector<Stage> stages;          // top down; the last is the reboiler
    int feed_stage = 0;                 // 1-based
    double fractional_stages = 0;
};

// Rmin at P mmHg: the smallest R at which both operating lines stay at or below the equilibrium
// curve everywhere between xB and xD. The curve is solved on a fine grid (checked bubble solves,
// as the diagram does); each trial R checks every grid point, the exact intersection with the
// q-line, and refines the smallest gap of either section by golden section, so a tangent pinch
// inside a section counts as well as the pinch on the q-line. Bisection on R to 1e-10.
// Empty when a solve is not trusted (`untrusted_at` then says where).
std::optional<double> minimum_reflux(const std::string& Binary_Sys, double P,
                                     const ColumnSettings& column, double* untrusted_at = nullptr);
std::optional<double> minimum_reflux(const Mixture& mixture, double P, const ColumnSettings& column,
                                     double* untrusted_at = nullptr);

// The whole calculation with its refusals, in the order listed in ColumnRefusal.
ColumnResult step_off_stages(const std::string& Binary_Sys, double P, const ColumnSettings& column);
ColumnResult step_off_stages(const Mixture& mixture, double P, const ColumnSettings& column);

// Why a column was refused, for the refusals other than Pressure (which pressure_refusal words).
// Numbers as the user sees them: compositions to 3 decimals, Rmin to 3. `Binary_Sys` is only
// shown: a mixture record passes its name.
LimitMessage column_refusal(const std::string& Binary_Sys, const ColumnSettings& column,
                            const ColumnResult& result);

} // namespace thermo
