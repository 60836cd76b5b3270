// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A fit as the Lab Data page shows it: its tables, the notes under them, the tests, the figures
// and the summary on the status line.
#include "runs/lab_display.hpp"

#include "runs/run_messages.hpp"
#include "thermo/lab_tables.hpp"
#include "thermo/numbers.hpp"
#include "ui/dropdown.hpp"
#include "ui/lab_data_page.hpp"

#include <qcustomplot.h>

namespace runs {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

const QString kNotAResult = QStringLiteral("Not a Result");

// The rows of a table; a model that is not a result says so in its first cell only, so that the
// columns keep their widths (its reason is written in full under the table).
QList<QStringList> table_rows(const thermo::ResultTable& table,
                              const thermo::LabAnalysis& analysis) {
    QList<QStringList> rows;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        QStringList row{text(table.row_labels[r])};
        const bool failed = r < analysis.models.size() && !analysis.models[r].ok;
        for (const thermo::Cell& cell : table.rows[r]) {
            row << (failed ? QString("-") : text(thermo::cell_text(cell)));
        }
        if (failed && row.size() > 1) {
            row[1] = kNotAResult;
        }
        rows << row;
    }
    return rows;
}

// Headers of the page's narrow tables on two lines: "Mean |ΔT|" above "(K)".
QStringList table_headers(const thermo::ResultTable& table) {
    QStringList headers{"Model"};
    for (const std::string& header : table.headers) {
        QString h = text(header);
        const qsizetype space = h.lastIndexOf(' ');
        if (space > 0) {
            h[space] = '\n';
        }
        headers << h;
    }
    return headers;
}

// The parameter table as the page shows it: "Λ12 = 0.175 ± 0.0037" per parameter, then α.
QList<QStringList> parameter_rows(const thermo::ResultTable& table,
                                  const thermo::LabAnalysis& analysis) {
    QList<QStringList> rows;
    for (const QStringList& cells : table_rows(table, analysis)) {
        if (cells.value(1) == kNotAResult) {
            rows << QStringList{cells[0], kNotAResult, "-", "-"};
            continue;
        }
        const auto parameter = [&cells](int at) {
            if (cells.value(at) == "-") {
                return QString("-");
            }
            const QString error = cells.value(at + 2);
            // Thin spaces, as in print: both parameters and α fit the tab's width beside its
            // scroll bar.
            return cells.value(at) + "\u2009=\u2009" + cells.value(at + 1) +
                   (error == "-" ? QString() : "\u2009±\u2009" + error);
        };
        rows << QStringList{cells[0], parameter(1), parameter(4), cells.value(7)};
    }
    return rows;
}

// The lines under the statistics table: what S is (and which fits are about as good), then each
// model that is not a result, with its whole reason.
QString model_notes(const LabFitted& fitted) {
    QStringList lines{text(thermo::lab_objective_note(fitted.record.analysis))};
    for (const thermo::LabModelResult& model : fitted.record.analysis.models) {
        if (!model.ok) {
            lines << text(thermo::model_title(model)) + " is not a result: " +
                         text(thermo::model_reason(model, fitted.record.rows)) + ".";
        }
    }
    return lines.join('\n');
}

QString tests_text(const LabFitted& fitted) {
    const thermo::LabAnalysis& analysis = fitted.record.analysis;
    QStringList lines;
    for (const auto& [label, value] : thermo::lab_test_values(analysis, fitted.record.rows)) {
        lines << text(label) + ": " + text(thermo::cell_text(value));
    }
    if (!fitted.record.citation.empty()) {
        QStringList citation;
        for (const std::string& line : fitted.record.citation) {
            citation << text(line);
        }
        lines << ""
              << "Data: " + citation.join(' ');
    }
    return lines.join('\n');
}

} // namespace

std::string lab_fit_name(const QString& shown) {
    const int i = static_cast<int>(ui::LabDataPage::kFitModels.indexOf(shown));
    return i < 0 ? "" : std::string(thermo::descriptor(thermo::kFitModels[i]).name);
}

figures::LabFigureData lab_figure_data(const LabFitted& fitted, const QString& shown) {
    return {fitted.record.Binary_Sys, text(fitted.mixture.mvc.name), fitted.condition,
            fitted.record.points,
            thermo::lab_model_curves(fitted.mixture, fitted.record.points, fitted.record.analysis,
                                     lab_fit_name(shown), figures::kLabCurvePoints)};
}

void draw_lab_fit(const LabFitted& fitted) {
    ui::LabDataPage* page = ui::Lab_Data_Page;
    const figures::LabFigureData data = lab_figure_data(fitted, page->model_select->get());
    page->set_figures(figures::lab_figure(data, false), figures::lab_residual_figure(data));
}

QString lab_fit_summary(const LabFitted& fitted) {
    const thermo::LabAnalysis& analysis = fitted.record.analysis;
    QStringList failed;
    for (const thermo::LabModelResult& model : analysis.models) {
        if (!model.ok) {
            failed << text(thermo::model_title(model));
        }
    }
    QString summary = QString("%1 Points at %2: %3")
                          .arg(fitted.record.points.size())
                          .arg(fitted.condition, text(thermo::best_fit_text(analysis)));
    summary += "\nHerington: " + text(thermo::herington_verdict(analysis.herington)) +
               "\nPoint Test: " + text(thermo::point_test_verdict(analysis.point_test));
    if (!failed.isEmpty()) {
        summary += "\nNot a Result: " + failed.join(", ") + " (See Models and Tests)";
    }
    return summary;
}

void show_lab_fit(const LabFitted& fitted) {
    ui::LabDataPage* page = ui::Lab_Data_Page;
    const thermo::LabAnalysis& analysis = fitted.record.analysis;
    const thermo::ResultTable statistics = thermo::lab_statistics_table(analysis);
    const thermo::ResultTable parameters = thermo::lab_parameter_table(analysis);
    page->set_model_tables(table_headers(statistics), table_rows(statistics, analysis),
                           {"Model", "Parameter 1", "Parameter 2", "α"},
                           parameter_rows(parameters, analysis));
    page->set_model_notes(model_notes(fitted));
    page->set_tests(tests_text(fitted));
    draw_lab_fit(fitted);
    const bool all_results = thermo::first_failed_model(analysis) == nullptr;
    page->set_status(lab_fit_summary(fitted), all_results ? kWhite : kYellow);
    page->results_shown();
}

QString best_fit_shown(const thermo::LabAnalysis& analysis) {
    const thermo::LabModelResult* best = thermo::best_fit(analysis);
    return best ? text(thermo::model_title(*best)) : ui::LabDataPage::kFitModels.front();
}

} // namespace runs
