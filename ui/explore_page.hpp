// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QStackedWidget;
class QTableWidget;

namespace ui {

class Dropdown;
class NumberInput;
class RunButton;

// The Explore page: the system, pressure and unit chosen on the simulator page, named at the
// top; a live figure of the canvas's size on the left; on the right the status line, the view
// selector, the chosen view's settings, the Save button and, for McCabe-Thiele, the stage table.
// The page only shows and reads: the calculations are connected to its buttons where the program is
// put together.
class ExplorePage : public QWidget {
    Q_OBJECT
public:
    explicit ExplorePage(QWidget* parent);

    // The view selector's items, in order.
    static const QStringList kViews; // "McCabe-Thiele", "P-X-Y Diagram", "Azeotrope vs. Pressure"
    // The reflux choices: "Multiple of Minimum" (the default), "Reflux Ratio".
    static const QStringList kRefluxSpecs;

    // Names the simulator's system, pressure and unit at the top and in the labels.
    void refresh_context();
    // Shows the settings and the figure of a view (one of kViews).
    void show_view(const QString& view);
    QString current_view() const;

    // Puts `figure` (owned by the page from now on) in the view's place, replacing its last.
    void set_figure(const QString& view, QWidget* figure);
    QWidget* figure(const QString& view) const;
    void clear_figure(const QString& view);
    // The stage table: headings and rows of text; empty rows hide it.
    void set_stage_table(const QStringList& headers, const QList<QStringList>& rows);

    // The status line of the view shown; each view keeps its own, shown again with the view.
    void set_status(const QString& text, const QString& background);

    // What the simulator page has selected: "Ethanol-Water", its MVC, the pressure's text, unit.
    static QString system_key();
    static QString mvc();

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build_figure_area();
    void build_settings();
    QGroupBox* build_column_group(QWidget* parent);
    QGroupBox* build_isothermal_group(QWidget* parent);
    QGroupBox* build_azeotrope_group(QWidget* parent);

    void show_status(int view);

    struct Status {
        QString text;
        QString background;
    };

    QStackedWidget* figures_ = nullptr;
    QList<QGroupBox*> groups_;
    QList<Status> statuses_; // one per view
};

// The page of the running program, valid from its construction on.
extern ExplorePage* Explore_Page;

} // namespace ui
