// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "figures/lab_figure.hpp"
#include "results/lab_saving.hpp"
#include "thermo/mixture.hpp"

#include <QString>

namespace runs {

// The last fit of the Lab Data page, as a save records it and the figures draw it.
struct LabFitted {
    results::LabRecord record;
    thermo::Mixture mixture;
    QString condition; // "101.3 kPa"
    int stamp = 0;     // the page's results_stamp() when it was fitted
};

// "wilson" for the page's "Wilson", and so on; empty for no fitted model.
std::string lab_fit_name(const QString& shown);

// The figures' data of a fit with the fitted model `shown` ("Wilson", ...).
figures::LabFigureData lab_figure_data(const LabFitted& fitted, const QString& shown);

// Everything the page shows of a fit: figures, tables, notes, tests and the summary.
void show_lab_fit(const LabFitted& fitted);
// The figures again, with the fitted model chosen under "Fitted Model Shown".
void draw_lab_fit(const LabFitted& fitted);
// The status line's summary: points and condition, the best fit, both verdicts, and the models
// that are not a result.
QString lab_fit_summary(const LabFitted& fitted);
// The fitted model a figure shows first: the lowest S.
QString best_fit_shown(const thermo::LabAnalysis& analysis);

} // namespace runs
