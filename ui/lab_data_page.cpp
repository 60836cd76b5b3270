// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/lab_data_page.hpp"

#include "thermo/lab_fit.hpp"
#include "thermo/model_text.hpp"
#include "ui/dropdown.hpp"
#include "ui/fitted_columns.hpp"
#include "ui/grid_placement.hpp"
#include "ui/number_input.hpp"
#include "ui/plain_text.hpp"
#include "ui/run_button.hpp"
#include "ui/scaling.hpp"
#include "ui/selected_system.hpp"
#include "ui/simulation_page.hpp"
#include "ui/startup_scaling.hpp"
#include "ui/status_label.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {

LabDataPage* Lab_Data_Page = nullptr;

const QStringList LabDataPage::kFitModels = [] {
    QStringList titles;
    for (const thermo::ModelKind kind : thermo::kFitModels) {
        titles << QString::fromStdString(thermo::model_title(kind));
    }
    return titles;
}();
const QStringList LabDataPage::kTabs = {"T-X-Y and X-Y", "Residuals", "Models and Tests"};
const QString LabDataPage::kIdleStatus =
    QStringLiteral("Paste or Open Measured T-x-y Data, Then Fit");
const QString LabDataPage::kOutdatedStatus =
    QStringLiteral("The Data or the Simulator's System Changed\nPress Fit to Compare the Models");

namespace {

// Base pixels (at picture scaling 1), like the canvas: the least height of the data table.
constexpr int kDataTableMinimumHeight = 120;
constexpr int kEntryWidth = 14;
constexpr int kStatusLines = 6;

} // namespace

int LabDataPage::base_pixels(int base) {
    return logical_pixels(scaled_pixels(base, picture_scaling_factor));
}

namespace {

QTableWidget* read_only_table(QWidget* parent, const QString& name) {
    auto* table = new QTableWidget(parent);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One line per model where the tab has the room; every column in view where it has not.
    keep_columns_fitted(table);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setAccessibleName(name);
    return table;
}

void fill_table(QTableWidget* table, const QStringList& headers, const QList<QStringList>& rows) {
    table->clear();
    // No headings, no columns: a cleared table shows no numbered columns.
    table->setColumnCount(std::max(0, static_cast<int>(headers.size()) - 1));
    table->setHorizontalHeaderLabels(headers.mid(1));
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        table->setVerticalHeaderItem(r, new QTableWidgetItem(rows[r].value(0)));
        for (int c = 1; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c - 1, item);
        }
    }
    // As tall as its rows, so that the tests below it keep their room.
    fit_columns(table);
}

QWidget* figure_holder(QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    return holder;
}

QWidget* figure_in(QWidget* holder) {
    QLayoutItem* item = holder->layout()->itemAt(0);
    return item ? item->widget() : nullptr;
}

void replace_figure(QWidget* holder, QWidget* figure) {
    delete figure_in(holder);
    if (figure != nullptr) {
        figure->setParent(holder);
        holder->layout()->addWidget(figure);
        figure->show();
    }
}

} // namespace

LabDataPage::LabDataPage(QWidget* parent) : QWidget(parent) {
    Lab_Data_Page = this;
    setFont(page_font()); // sizes measured while the page is built use it
    QGridLayout* grid = white_page_grid(this);
    heading = plain_label({}, this);
    place(grid, heading, {0, 0, 1, 2, margins(10, 10, 10, 0), Qt::AlignLeft | Qt::AlignVCenter});
    build_figure_area();
    build_panel();
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1); // the figures take the width the panel leaves
    // The citation follows the cells once a burst of changes (a paste, a file) is over.
    citation_timer_ = new QTimer(this);
    citation_timer_->setSingleShot(true);
    connect(citation_timer_, &QTimer::timeout, this, [this] { show_citation(); });
    set_cells({{"T/°C", "x1", "y1"}});
    set_status(kIdleStatus, "white");
    watch_cells();
    alpha->entry()->installEventFilter(this); // Enter there runs Fit, as on the Explore page
    // Every keystroke, not only Enter or leaving the field: a fit shown is a fit of what α reads.
    connect(alpha->entry(), &QLineEdit::textChanged, this, [this] { settings_changed(); });
    use_page_font(this);
    // Room for the longest message (a fit's summary with a saved file, or a data file's fault
    // wrapped at the panel's width) whatever the message: the panel below it never moves.
    // Measured in the page's font, which a label with a style sheet has only from here on.
    status->setFixedHeight(kStatusLines * status->fontMetrics().lineSpacing() +
                           2 * status->fontMetrics().descent());
}

LabDataPage::~LabDataPage() {
    // The table's model empties itself while QWidget deletes the children, after this page's
    // part is gone: it must not reach watch_cells' handlers then.
    data_table->model()->disconnect(this);
}

void LabDataPage::watch_cells() {
    QAbstractItemModel* model = data_table->model();
    // Only a change of a cell's text outdates a fit; marking a cell changes its look alone.
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::EditRole) ||
                    roles.contains(Qt::DisplayRole)) {
                    data_changed();
                }
            });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { data_changed(); });
    connect(model, &QAbstractItemModel::columnsRemoved, this, [this] { data_changed(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { data_changed(); });
}

void LabDataPage::build_figure_area() {
    figure_tabs = new QTabWidget(this);
    let_figures_grow(figure_tabs, QSize(base_pixels(kCanvasWidth), base_pixels(kCanvasHeight)));
    figure_tabs->addTab(figure_holder(figure_tabs), kTabs[0]);
    figure_tabs->addTab(figure_holder(figure_tabs), kTabs[1]);
    figure_tabs->addTab(build_models_tab(), kTabs[2]);
    place(grid_of(this), figure_tabs, {1, 0, 2, 1, margins(10, 20, 10, 10), Qt::Alignment()});
}

QWidget* LabDataPage::build_models_tab() {
    // Scrolls rather than cuts: many failed models or a long citation may need more than the
    // tab's height.
    auto* scroll = new QScrollArea(figure_tabs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* tab = new QWidget(scroll);
    scroll->setWidget(tab);
    auto* layout = new QVBoxLayout(tab);
    statistics_table = read_only_table(tab, "Model Statistics");
    parameter_table = read_only_table(tab, "Model Parameters");
    tests = plain_label({}, tab);
    tests->setWordWrap(true);
    tests->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tests->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(plain_label("Deviations of Each Model From the Data", tab));
    layout->addWidget(statistics_table);
    model_notes = plain_label({}, tab);
    model_notes->setWordWrap(true);
    model_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    model_notes->setAccessibleName("Model Notes");
    layout->addWidget(model_notes);
    layout->addSpacing(6);
    layout->addWidget(plain_label("Parameters (± Standard Error)", tab));
    layout->addWidget(parameter_table);
    layout->addSpacing(6);
    layout->addWidget(plain_label("Consistency Tests", tab));
    layout->addWidget(tests, 1);
    return scroll;
}

void LabDataPage::build_panel() {
    auto* frame = new QFrame(this);
    frame->setObjectName("Lab_Frame");
    frame->setStyleSheet("#Lab_Frame { border: 1px solid #B3B3B3; }");
    auto* panel = new QGridLayout(frame);
    panel->setContentsMargins(0, 0, 0, 0);
    // As tall as the figures beside it: the data table takes what the other rows leave, so the
    // panel never asks for more height than the window has.
    place(grid_of(this), frame, {1, 1, 2, 1, margins(0, 20, 20, 10), Qt::AlignLeft});

    status = new StatusLabel({}, frame);
    status->setAlignment(Qt::AlignCenter);
    status->setWordWrap(true); // a long message wraps inside the panel, never widening it
    status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    place(panel, status, {0, 0, 1, 1, QMargins(10, 10, 10, 0), Qt::Alignment()});
    place(panel, build_data_group(frame), {1, 0, 1, 1, QMargins(10, 10, 10, 0), Qt::Alignment()});
    panel->setRowStretch(1, 1);
    place(panel, build_fit_group(frame), {2, 0, 1, 1, QMargins(10, 10, 10, 10), Qt::Alignment()});
}

QWidget* LabDataPage::build_data_group(QWidget* parent) {
    QGroupBox* group = labelled_frame("Measured Data (Ctrl+V Pastes Cells)", parent);
    QGridLayout* grid = grid_of(group);
    // The table's commands side by side above it, like a spreadsheet's toolbar.
    auto* buttons = new QWidget(group);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    open_button = new RunButton("Open...", 9, buttons);
    add_row_button = new RunButton("Add Row", 9, buttons);
    delete_rows_button = new RunButton("Delete Rows", 11, buttons);
    for (QPushButton* button :
         {static_cast<QPushButton*>(open_button), static_cast<QPushButton*>(add_row_button),
          static_cast<QPushButton*>(delete_rows_button)}) {
        row->addWidget(button);
    }
    row->addStretch(1);
    place(grid, buttons, {0, 0, 1, 1, margins(10, 10, 0, 5), Qt::Alignment()});

    data_table = new QTableWidget(group);
    data_table->setMinimumWidth(base_pixels(kDataTableWidth));
    data_table->setMinimumHeight(base_pixels(kDataTableMinimumHeight));
    data_table->setAccessibleName("Measured Data");
    data_table->installEventFilter(this);
    data_table->horizontalHeader()->setVisible(false); // the first row is the header, as in a file
    data_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    place(grid, data_table, {1, 0, 1, 1, margins(10, 10, 0, 5), Qt::Alignment()});
    grid->setRowStretch(1, 1);

    // One line, cut to the table's width, the whole citation in its tool tip: a long citation
    // must not make the page taller than the window.
    citation_label = plain_label({}, group);
    citation_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    place(grid, citation_label, {2, 0, 1, 1, margins(10, 10, 0, 10), Qt::Alignment()});
    connect(add_row_button, &QPushButton::clicked, this, [this] { add_row(); });
    connect(delete_rows_button, &QPushButton::clicked, this, [this] { delete_rows(); });
    return group;
}

QWidget* LabDataPage::build_fit_group(QWidget* parent) {
    QGroupBox* group = labelled_frame("Fit", parent);
    QGridLayout* grid = grid_of(group);
    component_select = new Dropdown(group, {"-"}, QString("x, y Are Fractions Of"), 12,
                                    [this](const QString&) { settings_changed(); });
    alpha = new NumberInput(group, 0.3, 1, 0.01, "NRTL α", kEntryWidth);
    alpha->keep_out_of_range(); // Fit refuses it, naming the range
    model_select = new Dropdown(group, kFitModels, QString("Fitted Model Shown"), 12,
                                [this](const QString& model) {
                                    if (on_model_chosen) {
                                        on_model_chosen(model);
                                    }
                                });
    const Qt::Alignment top_left = Qt::AlignLeft | Qt::AlignTop;
    place(grid, component_select, {0, 0, 1, 1, margins(10, 10, 5, 0), top_left});
    place(grid, alpha, {0, 1, 1, 1, margins(10, 10, 5, 0), top_left});
    place(grid, model_select, {0, 2, 1, 1, margins(10, 10, 5, 0), top_left});
    fit_button = new RunButton("Fit", 9, group);
    save_button = new RunButton("Save", 9, group);
    mixture_button = new RunButton("Save as Mixture...", 16, group);
    place(grid, fit_button, {1, 0, 1, 1, margins(10, 10, 0, 10), Qt::AlignLeft});
    place(grid, save_button, {1, 1, 1, 1, margins(10, 10, 0, 10), Qt::AlignLeft});
    place(grid, mixture_button, {1, 2, 1, 1, margins(10, 10, 0, 10), Qt::AlignLeft});
    return group;
}

void LabDataPage::refresh_context() {
    if (!comp1_select || !P_set || !PUnit_set) {
        return;
    }
    const thermo::Mixture* mixture = find_selected_mixture();
    if (mixture == nullptr) {
        return; // the selectors name no system while the simulator page changes them
    }
    const QString mvc = QString::fromStdString(mixture->mvc.name);
    const QString lvc = QString::fromStdString(mixture->lvc.name);
    heading->setText(selected_system_name() + "; pressure " + P_set->entry_value() + " " +
                     PUnit_set->get() +
                     " unless the data have a pressure column; change them on the Simulator "
                     "page (F1)");
    const QStringList components{mvc, lvc};
    if (component_select->items() != components) {
        component_select->update_options(components);
    }
    settings_changed();
}

QString LabDataPage::context_key() const {
    QString key = selected_system_name() + '\n' + P_set->entry_value() + '\n' + PUnit_set->get();
    // A mended mixture file opened again under the same name is another system.
    if (const thermo::Mixture* mixture = find_selected_mixture(); mixture != nullptr) {
        key += '\n' + QString::fromStdString(thermo::model_key_text(mixture->model));
        for (const thermo::Component* c : {&mixture->mvc, &mixture->lvc}) {
            for (const double constant : c->Pvap) {
                key += ' ' + QString::number(constant, 'g', 17);
            }
        }
    } else {
        key += "\n-";
    }
    return key + '\n' + component_select->get() + '\n' + alpha->entry()->text();
}

void LabDataPage::results_shown() {
    results_key_ = context_key();
}

void LabDataPage::set_figures(QWidget* diagrams, QWidget* residuals) {
    replace_figure(figure_tabs->widget(0), diagrams);
    replace_figure(figure_tabs->widget(1), residuals);
}

QWidget* LabDataPage::diagram_figure() const {
    return figure_in(figure_tabs->widget(0));
}

QWidget* LabDataPage::residual_figure() const {
    return figure_in(figure_tabs->widget(1));
}

void LabDataPage::clear_results() {
    set_figures(nullptr, nullptr);
    set_model_tables({}, {}, {}, {});
    set_model_notes({});
    set_tests({});
}

void LabDataPage::set_model_notes(const QString& text) {
    model_notes->setText(text);
    model_notes->setVisible(!text.isEmpty());
}

void LabDataPage::set_model_tables(const QStringList& statistics_headers,
                                   const QList<QStringList>& statistics,
                                   const QStringList& parameter_headers,
                                   const QList<QStringList>& parameters) {
    // One word a line: the statistics' headings would otherwise widen their columns past the
    // tab, whose scroll bar then squeezes the last one.
    QStringList stacked;
    for (const QString& header : statistics_headers) {
        stacked << QString(header).replace(' ', '\n');
    }
    fill_table(statistics_table, stacked, statistics);
    fill_table(parameter_table, parameter_headers, parameters);
}

void LabDataPage::set_tests(const QString& text) {
    tests->setText(text);
}

void LabDataPage::set_status(const QString& text, const QString& background) {
    // A message other than these two tells of the data and settings as they are now.
    if (text == kIdleStatus || text == kOutdatedStatus || !comp1_select || !P_set || !PUnit_set) {
        message_key_.reset();
    } else {
        message_key_ = context_key();
    }
    status->setText(text);
    // The whole text, should it ever need more lines than there are.
    status->setToolTip(plain_tooltip(text));
    status->setStyleSheet("QLabel { background-color: " + background + "; }");
}

void LabDataPage::showEvent(QShowEvent* event) {
    refresh_context();
    QWidget::showEvent(event);
}

} // namespace ui
