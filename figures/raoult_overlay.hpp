// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/mixture.hpp"

class QCustomPlot;

namespace figures {

// The ideal-solution curves of the same two components (Raoult's law, γ = 1), drawn dashed in
// grey over an Explore figure and named in its first legend, so that a class sees what the
// activity coefficients do. Nothing is drawn where the ideal solve is not trusted.

// Over column_figure's X-Y panel: the ideal equilibrium curve at P mmHg.
void add_raoult_xy(QCustomPlot* figure, const thermo::Mixture& mixture, double P_mmHg);

// Over isothermal_figure: the ideal bubble and dew pressures at T °C, in the unit of which one
// is `mmHg_per_unit` mmHg (the P-X-Y panel), and the ideal X-Y curve (the X-Y panel).
void add_raoult_pxy(QCustomPlot* figure, const thermo::Mixture& mixture, double T_celsius,
                    double mmHg_per_unit);

} // namespace figures
