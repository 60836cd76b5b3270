// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/mccabe_thiele.hpp"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QStackedWidget;
class QTableWidget;

namespace ui {

class Dropdown;
class NumberInput;
class RunButton;

// What the Explore page works on: the simulator page's system, pressure and unit.
struct ExploreContext {
    QString system;                 // "Ethanol-Water"
    std::optional<double> pressure; // as entered; empty when the text is no number in range
    QString pressure_text;          // the entry's text
    QString unit;
    // One text per context: figures drawn under another key no longer match.
    QString key() const { return system + '\n' + pressure_text + '\n' + unit; }
};

// The Explore page: the system, pressure and unit chosen on the simulator page, named above a
// live figure on the left that grows with the window; on the right the status line, the view
// selector, the chosen view's settings, the Save button and, for McCabe-Thiele, the stage table.
// The page only shows and reads: the calculations are connected to its buttons where the program is
// put together. When the simulator's system, pressure or unit change, every view drawn for the
// old ones is cleared.
class ExplorePage : public QWidget {
    Q_OBJECT
public:
    explicit ExplorePage(QWidget* parent);

    // The view selector's items, in order.
    static const QStringList kViews; // "McCabe-Thiele", "P-X-Y Diagram", "Azeotrope vs. Pressure"
    // The reflux choices: "Multiple of Minimum" (the default), "Reflux Ratio".
    static const QStringList kRefluxSpecs;
    // The reflux entry's label for a choice of kRefluxSpecs.
    static QString reflux_label(const QString& spec);
    // The status of a view with nothing drawn.
    static const QString kIdleStatus;

    // What the simulator page has selected now.
    static ExploreContext current_context();

    // Names the simulator's system, pressure and unit at the top and in the labels. When they
    // differ from those the views were drawn for, clears every view; when they are new to the
    // page (the first time too) it emits context_entered.
    void refresh_context();

    // The column settings as entered, when every one is a number.
    std::optional<thermo::ColumnSettings> column_settings() const;
    // Shows these column settings in the McCabe-Thiele view's fields.
    void show_column(const thermo::ColumnSettings& column);
    // Shows the settings and the figure of a view (one of kViews).
    void show_view(const QString& view);
    QString current_view() const;

    // Puts `figure` (owned by the page from now on) in the view's place, replacing its last.
    void set_figure(const QString& view, QWidget* figure);
    QWidget* figure(const QString& view) const;
    void clear_figure(const QString& view);
    // The stage table: headings and rows of text; empty rows hide it. Rows listed in
    // `marked_rows` are shown in bold (the feed stage, the reboiler).
    void set_stage_table(const QStringList& headers, const QList<QStringList>& rows,
                         const QList<int>& marked_rows = {});

    // The status line of the view shown; each view keeps its own, shown again with the view. A
    // number never parts from its quantity or unit where the line wraps.
    void set_status(const QString& text, const QString& background);
    // The status line of the view `view` (one of kViews), shown at once when it is on show.
    void set_view_status(const QString& view, const QString& text, const QString& background);

    // The main button of a view (its "Step Off Stages", "Draw ..." button).
    RunButton* main_button(const QString& view) const;

    QLabel* heading = nullptr;
    QLabel* status = nullptr;
    Dropdown* view_select = nullptr;
    NumberInput* feed = nullptr;
    NumberInput* quality = nullptr;
    NumberInput* distillate = nullptr;
    NumberInput* bottoms = nullptr;
    Dropdown* reflux_spec = nullptr;
    NumberInput* reflux = nullptr;
    RunButton* step_button = nullptr;
    NumberInput* temperature = nullptr;
    NumberInput* points = nullptr;
    RunButton* pxy_button = nullptr;
    NumberInput* pressure_from = nullptr;
    NumberInput* pressure_to = nullptr;
    NumberInput* pressure_steps = nullptr;
    RunButton* azeotrope_button = nullptr;
    RunButton* save_button = nullptr;
    // Draws the ideal-solution (Raoult) curves over the McCabe-Thiele and P-X-Y figures.
    QCheckBox* raoult_check = nullptr;
    QTableWidget* stage_table = nullptr;

signals:
    // The simulator's system, pressure and unit are new to the page: shown for the first time,
    // or changed (what was drawn for the old ones is gone).
    void context_entered();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_figure_area();
    void build_settings();
    QGroupBox* build_column_group(QWidget* parent);
    QGroupBox* build_isothermal_group(QWidget* parent);
    QGroupBox* build_azeotrope_group(QWidget* parent);
    void chain_tab_order();
    void enter_runs_main_button(const QList<NumberInput*>& inputs);

    void show_status(int view);
    void forget_views();

    struct Status {
        QString text;
        QString background;
    };

    QStackedWidget* figures_ = nullptr;
    QList<QGroupBox*> groups_;
    QList<Status> statuses_;             // one per view
    std::optional<QString> context_key_; // of the views on show
};

// A status text whose numbers stay with their quantities and units where a line wraps: the
// spaces in "x = 0.666", "58.26 °C", "760 mmHg", "Stage 5" become non-breaking.
QString keep_quantities_together(const QString& text);

// The page of the running program, valid from its construction on.
extern ExplorePage* Explore_Page;

} // namespace ui
