// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/explore_page.hpp"

#include "ui/dropdown.hpp"
#include "ui/explore_model_line.hpp"
#include "ui/grid_placement.hpp"
#include "ui/number_input.hpp"
#include "ui/plain_text.hpp"
#include "ui/run_button.hpp"
#include "ui/scaling.hpp"
#include "ui/selected_system.hpp"
#include "ui/simulation_page.hpp"
#include "ui/startup_scaling.hpp"
#include "ui/status_label.hpp"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace ui {

ExplorePage* Explore_Page = nullptr;

const QStringList ExplorePage::kViews = {"McCabe-Thiele", "P-X-Y Diagram",
                                         "Azeotrope vs. Pressure"};
const QStringList ExplorePage::kRefluxSpecs = {"Multiple of Minimum", "Reflux Ratio"};
const QString ExplorePage::kIdleStatus = QStringLiteral("Choose a View and Its Settings");

namespace {

// Height of the stage table at most, in base pixels like the canvas; it takes what the window
// leaves below the settings.
constexpr int kTableHeight = 170;
// Lines the status line always has room for, so that a longer or shorter message never moves
// the settings below it.
constexpr int kStatusLines = 4;
// Entries as wide as the simulator page's narrower ones.
constexpr int kEntryWidth = 22;

} // namespace

QString ExplorePage::reflux_label(const QString& spec) {
    return spec == kRefluxSpecs.front() ? "Multiple of Minimum (R / Rmin)" : "Reflux Ratio R";
}

ExplorePage::ExplorePage(QWidget* parent) : QWidget(parent) {
    Explore_Page = this;
    setFont(page_font()); // sizes measured while the page is built use it
    QGridLayout* grid = white_page_grid(this);

    // Over the figure only: the settings beside it start at the top.
    heading = plain_label({}, this);
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    place(grid, heading, {0, 0, 1, 1, margins(10, 10, 10, 0), Qt::Alignment()});
    build_figure_area();
    build_settings();
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1); // the figure takes the width the settings leave
    chain_tab_order();
    enter_runs_main_button({feed, quality, distillate, bottoms, reflux, temperature, points,
                            pressure_from, pressure_to, pressure_steps});
    show_view(kViews.front());
    use_page_font(this);
    // Measured in the page's font, which a label with a style sheet has only from here on.
    status->setFixedHeight(status->fontMetrics().lineSpacing() * kStatusLines +
                           2 * status->fontMetrics().descent());
}

void ExplorePage::build_figure_area() {
    auto* grid = grid_of(this);
    const double f = picture_scaling_factor;
    figures_ = new QStackedWidget(this);
    let_figures_grow(figures_, QSize(logical_pixels(scaled_pixels(kCanvasWidth, f)),
                                     logical_pixels(scaled_pixels(kCanvasHeight, f))));
    figures_->setObjectName("Explore_Figures");
    figures_->setStyleSheet("#Explore_Figures { border: 1px solid #B3B3B3; }");
    for (int i = 0; i < kViews.size(); ++i) {
        auto* holder = new QWidget(figures_);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        figures_->addWidget(holder);
    }
    place(grid, figures_, {1, 0, 2, 1, margins(10, 20, 10, 10), Qt::Alignment()});
}

void ExplorePage::build_settings() {
    // The settings and the stage table below them in a column of their own beside the heading
    // and the figure: a heading of two lines takes no height from the table.
    auto* side = new QWidget(this);
    QGridLayout* column = white_page_grid(side);
    // The table takes the height left, up to its own; only what a tall window has beyond that
    // stays empty below it.
    column->setRowStretch(1, 1000);
    column->setRowStretch(2, 1);
    place(grid_of(this), side, {0, 1, 3, 1, {}, Qt::Alignment()});

    auto* frame = new QFrame(this);
    frame->setObjectName("Explore_Frame");
    frame->setStyleSheet("#Explore_Frame { border: 1px solid #B3B3B3; }");
    auto* panel = new QGridLayout(frame);
    panel->setContentsMargins(0, 0, 0, 0);
    place(column, frame, {0, 0, 1, 1, margins(0, 20, 20, 10), Qt::AlignLeft | Qt::AlignTop});

    // Below the settings rather than below the figure: the figure already takes the canvas's
    // height, and the page must fit the window the simulator page sizes. The table takes the
    // height left there (it scrolls), never more than it needs.
    stage_table = new QTableWidget(this);
    stage_table->setMaximumHeight(
        logical_pixels(scaled_pixels(kTableHeight, picture_scaling_factor)));
    stage_table->setMinimumHeight(stage_table->fontMetrics().height() * 4);
    stage_table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    stage_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stage_table->verticalHeader()->setVisible(false);
    stage_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    stage_table->horizontalHeader()->setMinimumSectionSize(1);
    stage_table->setAccessibleName("Stage Table");
    // As wide as the settings above it.
    // Right below the settings in a tall window too: its cell is never taller than the table.
    place(column, stage_table, {1, 0, 1, 1, margins(0, 20, 0, 10), Qt::Alignment()})
        ->setMaximumHeight(stage_table->maximumHeight() + logical_pixels(10));
    stage_table->hide();

    status = new StatusLabel({}, frame);
    status->setAlignment(Qt::AlignCenter);
    // A long message wraps inside the panel rather than widening the window, and every message
    // has the same room, so that nothing below it moves.
    status->setWordWrap(true);
    status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (int i = 0; i < kViews.size(); ++i) {
        statuses_.append(Status{kIdleStatus, "white"});
    }
    // The whole width of the panel, so that its lines wrap there.
    place(panel, status, {0, 0, 1, 1, QMargins(10, 10, 10, 0), Qt::Alignment()});

    auto* view_frame = labelled_frame("Explore", frame);
    view_select = new Dropdown(view_frame, kViews, QString("View"), 24,
                               [this](const QString& view) { show_view(view); });
    place(grid_of(view_frame), view_select, {0, 0, 1, 1, margins(10, 10, 0, 5), Qt::AlignLeft});
    save_button = new RunButton("Save", 10, view_frame);
    place(grid_of(view_frame), save_button,
          {0, 1, 1, 1, margins(10, 10, 0, 5), Qt::AlignBottom | Qt::AlignRight});
    raoult_check = new QCheckBox("Show Ideal Solution (Raoult's Law)", view_frame);
    place(grid_of(view_frame), raoult_check, {1, 0, 1, 2, margins(10, 0, 0, 5), Qt::AlignLeft});
    place(panel, view_frame, {1, 0, 1, 1, QMargins(10, 10, 10, 10), Qt::AlignCenter});

    groups_ = {build_column_group(frame), build_isothermal_group(frame),
               build_azeotrope_group(frame)};
    for (int i = 0; i < groups_.size(); ++i) {
        place(panel, groups_[i], {2 + i, 0, 1, 1, QMargins(10, 0, 10, 10), Qt::AlignCenter});
    }
}

QGroupBox* ExplorePage::build_column_group(QWidget* parent) {
    QGroupBox* group = labelled_frame("McCabe-Thiele", parent);
    QGridLayout* grid = grid_of(group);
    feed = model_number_input(group, "feed", "Feed zF", kEntryWidth);
    quality = model_number_input(group, "q", "Feed Quality q (1: Saturated Liquid)", kEntryWidth);
    distillate = model_number_input(group, "distillate", "Distillate xD", kEntryWidth);
    bottoms = model_number_input(group, "bottoms", "Bottoms xB", kEntryWidth);
    place(grid, feed, {0, 0, 1, 1, margins(10, 10, 0, 0), Qt::AlignLeft});
    place(grid, quality, {0, 1, 1, 1, margins(10, 10, 0, 0), Qt::AlignLeft});
    place(grid, distillate, {1, 0, 1, 1, margins(10, 10, 0, 0), Qt::AlignLeft});
    place(grid, bottoms, {1, 1, 1, 1, margins(10, 10, 0, 0), Qt::AlignLeft});
    reflux =
        model_number_input(group, "reflux-factor", reflux_label(kRefluxSpecs.front()), kEntryWidth);
    reflux_spec =
        new Dropdown(group, kRefluxSpecs, QString("Reflux Given As"), 18,
                     [this](const QString& spec) { reflux->change_label(reflux_label(spec)); });
    place(grid, reflux_spec, {2, 0, 1, 1, margins(10, 10, 0, 0), Qt::AlignLeft | Qt::AlignTop});
    place(grid, reflux, {2, 1, 1, 1, margins(10, 10, 0, 0), Qt::AlignLeft});
    step_button = new RunButton("Step Off Stages", 18, group);
    place(grid, step_button, {3, 0, 1, 1, margins(10, 0, 5, 10), Qt::AlignLeft});
    return group;
}

QGroupBox* ExplorePage::build_isothermal_group(QWidget* parent) {
    QGroupBox* group = labelled_frame("P-X-Y Diagram", parent);
    QGridLayout* grid = grid_of(group);
    temperature = model_number_input(group, "temperature", "Temperature (°C)", kEntryWidth);
    points = model_number_input(group, "points", "Number of Data Points (5-100)", kEntryWidth);
    place(grid, temperature, {0, 0, 1, 1, margins(10, 10, 0, 0), Qt::AlignLeft});
    place(grid, points, {0, 1, 1, 1, margins(10, 10, 0, 0), Qt::AlignLeft});
    pxy_button = new RunButton("Draw P-X-Y Diagram", 18, group);
    place(grid, pxy_button, {1, 0, 1, 1, margins(10, 0, 5, 10), Qt::AlignLeft});
    return group;
}

QGroupBox* ExplorePage::build_azeotrope_group(QWidget* parent) {
    QGroupBox* group = labelled_frame("Azeotrope vs. Pressure", parent);
    QGridLayout* grid = grid_of(group);
    pressure_from = new NumberInput(group, 100, 10000000, 0, "Pressure From", kEntryWidth);
    pressure_to = new NumberInput(group, 1520, 10000000, 0, "Pressure To", kEntryWidth);
    pressure_steps = new NumberInput(group, 20, 100, 1, "Steps (1-100)", kEntryWidth);
    place(grid, pressure_from, {0, 0, 1, 1, margins(10, 10, 0, 0), Qt::AlignLeft});
    place(grid, pressure_to, {0, 1, 1, 1, margins(10, 10, 0, 0), Qt::AlignLeft});
    place(grid, pressure_steps, {1, 0, 1, 1, margins(10, 10, 0, 0), Qt::AlignLeft});
    azeotrope_button = new RunButton("Draw Azeotrope vs. Pressure", 24, group);
    place(grid, azeotrope_button, {2, 0, 1, 2, margins(10, 0, 5, 10), Qt::AlignLeft});
    return group;
}

void ExplorePage::show_view(const QString& view) {
    const int index = static_cast<int>(kViews.indexOf(view));
    if (index < 0) {
        return;
    }
    if (view_select->get() != view) {
        view_select->set(view);
    }
    for (int i = 0; i < groups_.size(); ++i) {
        // The holder too: its margins would leave a gap where a hidden view's settings were.
        groups_[i]->parentWidget()->setVisible(i == index);
        groups_[i]->setVisible(i == index);
    }
    // The ideal-solution curves are drawn on the McCabe-Thiele and P-X-Y figures only.
    const bool ideal_curves = view != kViews[2];
    raoult_check->parentWidget()->setVisible(ideal_curves);
    raoult_check->setVisible(ideal_curves);
    figures_->setCurrentIndex(index);
    stage_table->setVisible(index == 0 && stage_table->rowCount() > 0);
    show_status(index);
}

QString ExplorePage::current_view() const {
    return view_select->get();
}

void ExplorePage::set_figure(const QString& view, QWidget* figure) {
    clear_figure(view);
    QWidget* holder = figures_->widget(static_cast<int>(kViews.indexOf(view)));
    figure->setParent(holder);
    holder->layout()->addWidget(figure);
    figure->show();
}

QWidget* ExplorePage::figure(const QString& view) const {
    QWidget* holder = figures_->widget(static_cast<int>(kViews.indexOf(view)));
    QLayoutItem* item = holder->layout()->itemAt(0);
    return item ? item->widget() : nullptr;
}

void ExplorePage::clear_figure(const QString& view) {
    if (QWidget* old = figure(view)) {
        delete old;
    }
    if (view == kViews.front()) {
        set_stage_table({}, {});
    }
}

void ExplorePage::set_stage_table(const QStringList& headers, const QList<QStringList>& rows,
                                  const QList<int>& marked_rows) {
    stage_table->clear();
    stage_table->setColumnCount(static_cast<int>(headers.size()));
    stage_table->setHorizontalHeaderLabels(headers);
    stage_table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            item->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            if (marked_rows.contains(r)) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            stage_table->setItem(r, c, item);
        }
    }
    // The stage column as wide as its longest label, the numbers share the rest.
    if (!headers.isEmpty()) {
        stage_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    }
    stage_table->setVisible(!rows.isEmpty() && current_view() == kViews.front());
}

void ExplorePage::set_status(const QString& text, const QString& background) {
    set_view_status(current_view(), text, background);
}

void ExplorePage::set_view_status(const QString& view, const QString& text,
                                  const QString& background) {
    const int index = std::max(0, static_cast<int>(kViews.indexOf(view)));
    statuses_[index] = {text, background};
    if (view == current_view()) {
        show_status(index);
    }
}

void ExplorePage::show_status(int view) {
    status->setText(keep_quantities_together(statuses_[view].text));
    // The whole text, should a message ever need more lines than the line has room for.
    status->setToolTip(plain_tooltip(statuses_[view].text));
    status->setStyleSheet("QLabel { background-color: " + statuses_[view].background + "; }");
}

RunButton* ExplorePage::main_button(const QString& view) const {
    const QList<RunButton*> buttons{step_button, pxy_button, azeotrope_button};
    return buttons.value(static_cast<int>(kViews.indexOf(view)), nullptr);
}

void ExplorePage::chain_tab_order() {
    const QList<QWidget*> order{
        view_select->option_menu(), save_button,          feed->entry(),
        quality->entry(),           distillate->entry(),  bottoms->entry(),
        reflux_spec->option_menu(), reflux->entry(),      step_button,
        temperature->entry(),       points->entry(),      pxy_button,
        pressure_from->entry(),     pressure_to->entry(), pressure_steps->entry(),
        azeotrope_button,           stage_table};
    for (int i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void ExplorePage::enter_runs_main_button(const QList<NumberInput*>& inputs) {
    for (NumberInput* input : inputs) {
        input->entry()->installEventFilter(this);
    }
}

bool ExplorePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            qobject_cast<QLineEdit*>(watched) != nullptr) {
            if (RunButton* button = main_button(current_view())) {
                button->click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ExplorePage::showEvent(QShowEvent* event) {
    refresh_context();
    QWidget::showEvent(event);
}

QString keep_quantities_together(const QString& text) {
    static const QRegularExpression around_equals(QStringLiteral("(\\S) = (\\S)"));
    static const QRegularExpression before_unit(
        QStringLiteral("(\\d) (°C|K|mmHg|mbar|bar|kPa|atm|psi)\\b"));
    static const QRegularExpression before_number(
        QStringLiteral("\\b(x|y|xD|xB|zF|q|R|Rmin|Stage|Stages) (-?[0-9.])"));
    const QString nbsp(QChar(0x00A0));
    QString kept = text;
    kept.replace(around_equals, "\\1" + nbsp + "=" + nbsp + "\\2");
    kept.replace(before_unit, "\\1" + nbsp + "\\2");
    kept.replace(before_number, "\\1" + nbsp + "\\2");
    return kept;
}

} // namespace ui
