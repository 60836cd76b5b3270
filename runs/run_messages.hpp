// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "results/results_saving.hpp"
#include "thermo/mixture.hpp"
#include "thermo/pressure_limits.hpp"

#include <QString>

namespace runs {

// Texts of the status label. Yellow for every refusal or failure, white for success.
inline const QString kWhite = QStringLiteral("white");
inline const QString kYellow = QStringLiteral("yellow");

QString plot_success_message(int run_number, double seconds);
QString point_success_message(int run_number, double seconds);
// "" when a run's block went where its counter put it; else a line that names the block it went
// to, as another program (brevant-cli --append) had filled its place.
QString moved_block_line(int counted, int saved);
QString plot_image_failure_message(int run_number);
QString plot_workbook_failure_message(int run_number);
QString point_workbook_failure_message(int run_number);

// No trustworthy bubble point: why (the pressure check's verdict, or a solve that did not
// converge) and the pressures that work, in `unit` with at most `max_decimals` decimals (a
// diagram run's pressure has 3).
QString no_bubble_point_message(const QString& Binary_Sys, double pressure, const QString& unit,
                                const thermo::PressureCheck& check, int max_decimals = -1);
// The lines under a diagram, thermo::azeotrope_sentences one a line. P in mmHg; SysP and unit
// as the titles show them.
QString azeotrope_line(const thermo::Mixture& mixture, double P, double SysP, const QString& unit);
// The workbook of an earlier run exists but cannot be read; it was left untouched.
QString unreadable_workbook_message(const QString& file);
// A setting that could not be read as a number (never after a focus-out repair).
QString invalid_setting_message(const QString& setting);
// A save of the workbook or the image that did not succeed, by what stopped it. A file-system
// error keeps the permission texts above; a refusal tells its reason.
QString workbook_failure_message(results::RunKind kind, int run_number,
                                 results::SaveOutcome outcome, const QString& file,
                                 const QString& reason = {});
QString image_failure_message(int run_number, results::SaveOutcome outcome);
// A page's Save of a view (an Explore view, the Lab Data page) into the sheet `view`: where it
// went, or what stopped it.
QString view_save_message(const QString& view, const results::SaveReport& saved);
// Anything else that went wrong inside a run.
QString unexpected_error_message(const QString& what);

} // namespace runs
