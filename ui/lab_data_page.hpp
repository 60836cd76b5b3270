// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "inputs/lab_provenance.hpp"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QTabWidget;
class QTimer;
class QTableWidget;

namespace ui {

class Dropdown;
class NumberInput;
class RunButton;

// A table's cells and lines as the core's parsers of lab data take and give them, and back.
std::vector<std::vector<std::string>> std_rows(const QList<QStringList>& rows);
QList<QStringList> qt_rows(const std::vector<std::vector<std::string>>& rows);
QStringList qt_lines(const std::vector<std::string>& lines);

// The Lab Data page: measured T-x-y data of the simulator page's system compared with its model
// and with fitted ones. On the left the figures in tabs (the T-X-Y and X-Y diagrams with the
// measured points, the residuals, the models' statistics and parameters with the two tests); on
// the right the status line, the data table with its buttons, and the fit's settings and
// buttons. The page only shows and reads: its commands are connected where the program is put
// together.
class LabDataPage : public QWidget {
    Q_OBJECT
public:
    explicit LabDataPage(QWidget* parent);
    ~LabDataPage() override;

    // The fitted models a figure can show, in the order of the fits.
    static const QStringList kFitModels; // "Wilson", "NRTL", "van Laar", "Margules"
    // The figure tabs, in order.
    static const QStringList kTabs; // "T-X-Y and X-Y", "Residuals", "Models and Tests"
    // The status before the first fit, and once the results on show no longer match.
    static const QString kIdleStatus;
    static const QString kOutdatedStatus;

    // Names the simulator's system, pressure and unit at the top and in the component choice.
    // Results on show that were fitted for another system, pressure or unit are cleared.
    void refresh_context();

    // The results on show (after a fit) belong to the table's cells, the simulator's system,
    // pressure and unit, the fractions' component and α as they are now. Editing a cell, or a
    // change of any of those, clears them and counts one more results_stamp(), so that whoever
    // keeps the fit behind them knows it no longer matches the page. A message on the status
    // line (a refusal, a saved file) goes the same way, and so do the marks on the cells.
    void results_shown();
    bool has_results() const { return results_key_.has_value(); }
    int results_stamp() const { return results_stamp_; }

    // The data table's cells, row by row, without the empty rows at its end (an empty row in
    // between stays: its row number is the one error messages use).
    QList<QStringList> cells() const;
    // Fills the table with `rows` (and a few empty rows below them) typed by hand.
    void set_cells(const QList<QStringList>& rows);
    // Fills the table with `rows` of a file or a paste, which replace what it held.
    void set_cells(const inputs::LabSource& source, const QList<QStringList>& rows);
    // Where the table's rows came from, what the data are called and cited as now, and whether
    // they mix sources.
    inputs::LabProvenance provenance() const;
    QString source() const;
    QStringList citation() const;
    // Cells of a spreadsheet's clipboard (tab-separated lines, "#" lines a citation): a block
    // that starts with a header row replaces the table; other cells are written from the
    // current cell on, the table growing as needed. The status line says where the rows came
    // from; undo_paste() puts the table back as it was.
    void paste_text(const QString& text);
    bool undo_paste();
    void add_row();
    // Removes the rows that hold a selected cell (the current row when none is selected).
    void delete_rows();
    // Marks the offending cell (or the whole row for column −1) in yellow with `message` as its
    // tool tip, and makes it current; row counted from 0.
    void mark_problem(int row, int column, const QString& message);
    void clear_marks();

    // The figures of the first two tabs (owned by the page from now on), replacing the last.
    void set_figures(QWidget* diagrams, QWidget* residuals);
    void clear_results();
    QWidget* diagram_figure() const;
    QWidget* residual_figure() const;
    // The third tab: the models' statistics, their parameters, the tests' verdicts.
    void set_model_tables(const QStringList& statistics_headers,
                          const QList<QStringList>& statistics,
                          const QStringList& parameter_headers,
                          const QList<QStringList>& parameters);
    void set_tests(const QString& text);
    // Lines under the statistics table: what S is, and each model that is not a result with its
    // whole reason (the table's cells keep their widths).
    void set_model_notes(const QString& text);

    void set_status(const QString& text, const QString& background);

    QLabel* heading = nullptr;
    QLabel* status = nullptr;
    QLabel* citation_label = nullptr;
    QTableWidget* data_table = nullptr;
    RunButton* open_button = nullptr;
    RunButton* add_row_button = nullptr;
    RunButton* delete_rows_button = nullptr;
    Dropdown* component_select = nullptr;
    NumberInput* alpha = nullptr;
    Dropdown* model_select = nullptr;
    RunButton* fit_button = nullptr;
    RunButton* save_button = nullptr;
    RunButton* mixture_button = nullptr;
    QTabWidget* figure_tabs = nullptr;
    QTableWidget* statistics_table = nullptr;
    QTableWidget* parameter_table = nullptr;
    QLabel* model_notes = nullptr;
    QLabel* tests = nullptr;

    // Called with the fitted model picked in model_select, after it is set.
    std::function<void(const QString&)> on_model_chosen;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_figure_area();
    void build_panel();
    QWidget* build_data_group(QWidget* parent);
    QWidget* build_fit_group(QWidget* parent);
    QWidget* build_models_tab();
    void ensure_size(int rows, int columns);
    void watch_cells();
    // The system, pressure, unit, component and α the results would belong to now, as one text.
    QString context_key() const;
    // A cell's text changed: what was shown of the old data goes.
    void data_changed();
    // The settings may have changed: what was shown for other settings goes.
    void settings_changed();
    void outdate_results();
    void show_citation();
    // A size in base pixels (picture scaling 1), as the canvas's, in the toolkit's pixels.
    static int base_pixels(int base);

    // The data table's width in base pixels; the citation under it is cut to it.
    static constexpr int kDataTableWidth = 360;

    // The table's sources, the one that replaced it first (see inputs::lab_provenance).
    std::vector<inputs::LabSource> sources_;
    struct TableState {
        QList<QStringList> rows;
        std::vector<inputs::LabSource> sources;
    };
    std::vector<TableState> undo_; // before each paste
    QTimer* citation_timer_ = nullptr;
    bool marking_ = false;               // mark_problem() at work
    bool marked_ = false;                // a cell is marked
    std::optional<QString> results_key_; // the context_key() of the results on show
    std::optional<QString> message_key_; // the context_key() of the message on show
    int results_stamp_ = 0;
};

// The page of the running program, valid from its construction on.
extern LabDataPage* Lab_Data_Page;

} // namespace ui
