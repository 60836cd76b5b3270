// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/simulation_page.hpp"

#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/view_inputs.hpp"
#include "ui/assets.hpp"
#include "ui/diagram_canvas.hpp"
#include "ui/dropdown.hpp"
#include "ui/filename_input.hpp"
#include "ui/grid_placement.hpp"
#include "ui/number_input.hpp"
#include "ui/opened_mixtures.hpp"
#include "ui/picture_cache.hpp"
#include "ui/plain_text.hpp"
#include "ui/run_button.hpp"
#include "ui/scaling.hpp"
#include "ui/startup_scaling.hpp"
#include "ui/status_label.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>

namespace ui {

// These globals are null until the SimulationPage constructor builds them; the rest of the program
// reaches the controls through them.
DiagramCanvas* D_canvas = nullptr;
QLabel* Info_Label = nullptr;
Dropdown* sys_type_select = nullptr;
Dropdown* comp1_select = nullptr;
Dropdown* comp2_select = nullptr;
NumberInput* P_set = nullptr;
Dropdown* PUnit_set = nullptr;
FilenameInput* var_sim_name = nullptr;
NumberInput* Cin_slide = nullptr;
Dropdown* CinUnit_set = nullptr;
NumberInput* DataPoints_slide = nullptr;
QFrame* VLE_Frame = nullptr;
QGroupBox* System_Frame = nullptr;
QGroupBox* Point_Estimation_Settings_Frame = nullptr;
QGroupBox* Plot_Settings_Frame = nullptr;
RunButton* PointEstButton = nullptr;
RunButton* PlotButton = nullptr;

// Kept equal to what the selectors were given; Mixtures_Changed appends the Own Mixture entry to
// sys_type_options.
QStringList sys_type_options;
QStringList comp1_options;
QStringList comp2_options;
QStringList PUnit_options;
QStringList CinUnit_options;

namespace {

// Converts each string, keeping their order.
QStringList to_qt(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items) {
        list.append(QString::fromStdString(item));
    }
    return list;
}

// Reached only for the built-in types: Change_System_Type returns before these lookups under Own
// Mixture.
QStringList first_components(const QString& type) {
    return to_qt(thermo::comp1_options_dict.at(type.toStdString()));
}

QStringList second_components(const QString& type) {
    return to_qt(thermo::comp2_options_dict.at(type.toStdString()));
}

// "Water" gives "Initial Comp. (Water)".
QString composition_label(const QString& component) {
    return "Initial Comp. (" + component + ")";
}

} // namespace

// Needs Info_Label, so it may only be called once build_canvas has run.
void set_status(const QString& text, const QString& background) {
    Info_Label->setText(text);
    Info_Label->setStyleSheet("QLabel { background-color: " + background + "; }");
}

SimulationPage::SimulationPage(QWidget* parent, QWidget* /*controller*/,
                               const QString& picture_path)
    : QWidget(parent) {
    QGridLayout* grid = white_page_grid(this);
    // Set before any control is built: RunButton measures its minimum width from its font in its
    // constructor.
    apply_ui_scale();

    // chain_tab_order needs every selector, entry and button that these two builds make.
    build_canvas(grid, picture_path);
    build_settings(grid);
    chain_tab_order();
    // Typing at start-up goes into the first entry instead of being lost; the window gives
    // it the focus once it is shown and active.
    P_set->entry()->setFocus(Qt::OtherFocusReason);

    // Nothing stretches: the content keeps its natural size at the top-left of the page.
    grid->setRowStretch(4, 1);
    // Column 6 lies past the six columns the content uses, so it takes the spare width.
    grid->setColumnStretch(6, 1);
}

void SimulationPage::chain_tab_order() {
    // The visual order, top to bottom and left to right; Tab from the last goes round to the
    // first.
    const QList<QWidget*> order{sys_type_select->option_menu(),
                                comp1_select->option_menu(),
                                comp2_select->option_menu(),
                                P_set->entry(),
                                PUnit_set->option_menu(),
                                var_sim_name->fileEntry(),
                                Cin_slide->entry(),
                                CinUnit_set->option_menu(),
                                PointEstButton,
                                DataPoints_slide->entry(),
                                PlotButton};
    // Each pair links one widget to the next: eleven widgets, ten calls.
    for (int i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void SimulationPage::build_canvas(QGridLayout* grid, const QString& picture_path) {
    const double f = picture_scaling_factor;
    D_canvas =
        new DiagramCanvas(scaled_pixels(kCanvasWidth, f), scaled_pixels(kCanvasHeight, f), this);
    // The picture has nothing to do with the keyboard: no Tab stop that shows no focus.
    D_canvas->setFocusPolicy(Qt::NoFocus);
    // The canvas fills rows 1 to 3 of columns 0 and 1; the settings frame takes columns 3 to 5
    // beside it.
    place(grid, D_canvas, {1, 0, 3, 2, margins(0, 50, 10, 10), Qt::AlignCenter});

    // cached_picture throws AssetError when the picture cannot be read, and the exception then
    // leaves this constructor.
    D_canvas->create_image(0, 0,
                           cached_picture(picture_path, scaled_pixels(kPictureWidth, f),
                                          scaled_pixels(kPictureHeight, f)),
                           "diagram");

    Info_Label = new StatusLabel("Run #1  Runtime: 0s", this);
    Info_Label->setAlignment(Qt::AlignCenter);
    // Called with the label's own text, only to give it the white background style sheet.
    set_status(Info_Label->text(), "white");
    // Row 0 above the settings frame, spanning its three columns.
    place(grid, Info_Label, {0, 3, 1, 3, {}, Qt::AlignBottom | Qt::AlignHCenter});
}

void SimulationPage::build_settings(QGridLayout* grid) {
    VLE_Frame = new QFrame(this);
    VLE_Frame->setObjectName("VLE_Frame");
    VLE_Frame->setStyleSheet("#VLE_Frame { border: 1px solid #B3B3B3; }");
    auto* panel = new QGridLayout(VLE_Frame);
    panel->setContentsMargins(0, 0, 0, 0);
    place(grid, VLE_Frame, {1, 3, 3, 3, margins(20, 20, 20, 20), Qt::AlignLeft | Qt::AlignVCenter});

    auto* notice = plain_label("Brevant \u00A9 The Brevant contributors", this);
    // The notice spans row 3 across all six columns, over the canvas and the frame cells.
    QWidget* notice_holder = place(grid, notice, {3, 0, 1, 6, {}, Qt::AlignLeft | Qt::AlignBottom});
    // Raised and transparent to the mouse: it is drawn above the widgets below it without taking
    // their clicks.
    notice_holder->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice_holder->raise();

    System_Frame = labelled_frame("VLE Settings", VLE_Frame);
    Point_Estimation_Settings_Frame = labelled_frame("VLE Point Estimation", VLE_Frame);
    Plot_Settings_Frame = labelled_frame("VLE Plots", VLE_Frame);
    const QMargins ten(10, 10, 10, 10);
    // The three groups are stacked in rows 0 to 2 of the frame's grid, each spanning three
    // columns.
    place(panel, System_Frame, {0, 0, 1, 3, ten, Qt::AlignCenter});
    place(panel, Point_Estimation_Settings_Frame, {1, 0, 1, 3, ten, Qt::AlignVCenter});
    place(panel, Plot_Settings_Frame, {2, 0, 1, 3, ten, Qt::AlignVCenter});

    // The order matters: build_point_group labels its composition entry from comp2_options, which
    // build_system_group fills.
    build_system_group();
    build_point_group();
    build_plot_group();
}

void SimulationPage::build_system_group() {
    QGridLayout* grid = grid_of(System_Frame);
    // The first type is the one shown at start, and the component lists below are built for it.
    sys_type_options = to_qt(thermo::system_types());
    sys_type_select = new Dropdown(System_Frame, sys_type_options, QString("Type of Binary System"),
                                   20, &SimulationPage::Change_System_Type);
    place(grid, sys_type_select, {0, 0, 1, 1, margins(10, 0, 0, 0), Qt::AlignCenter});

    comp1_options = first_components(sys_type_options.front());
    // Its command acts only under "Own Mixture": the built-in types' selectors have none.
    comp1_select = new Dropdown(System_Frame, comp1_options, QString("Alkane"), 12,
                                &SimulationPage::Change_Mixture);
    place(grid, comp1_select, {0, 2, 1, 1, margins(10, 10, 0, 0), Qt::AlignCenter});

    comp2_options = second_components(sys_type_options.front());
    comp2_select = new Dropdown(System_Frame, comp2_options, QString("Alcohol"), 12);
    place(grid, comp2_select, {0, 3, 1, 1, margins(1, 10, 0, 0), Qt::AlignCenter});

    // "pressure" names this entry to model_number_input; the points and composition entries are
    // made the same way.
    P_set = model_number_input(System_Frame, "pressure", "System Pressure", 27);
    place(grid, P_set, {1, 0, 1, 1, margins(10, 0, 10, 0), Qt::AlignCenter});

    // The unit choices come from the thermo model's "unit" list, the composition types below from
    // its "type" list.
    PUnit_options = to_qt(thermo::choices_of("unit"));
    PUnit_set = new Dropdown(System_Frame, PUnit_options, QString("Unit"), 12);
    place(grid, PUnit_set, {1, 2, 1, 1, margins(0, 0, 10, 0), Qt::AlignTop | Qt::AlignHCenter});

    // "VLE-Results" is the file name given at start.
    var_sim_name =
        new FilenameInput(System_Frame, "Enter Filename for Results", "VLE-Results", 25, 27);
    place(grid, var_sim_name, {2, 0, 1, 2, margins(10, 0, 0, 0), Qt::AlignCenter});
}

void SimulationPage::build_point_group() {
    QGridLayout* grid = grid_of(Point_Estimation_Settings_Frame);
    // The label is built for the first second component, the one comp2_select shows at start.
    Cin_slide = model_number_input(Point_Estimation_Settings_Frame, "composition",
                                   composition_label(comp2_options.front()), 27);
    place(grid, Cin_slide, {0, 0, 1, 1, margins(10, 5, 0, 0), Qt::AlignLeft | Qt::AlignVCenter});

    CinUnit_options = to_qt(thermo::choices_of("type"));
    CinUnit_set = new Dropdown(Point_Estimation_Settings_Frame, CinUnit_options,
                               QString("Composition Type"), 14);
    // The large top margin places the selector lower in its cell than the composition entry beside
    // it.
    place(grid, CinUnit_set, {0, 1, 1, 1, margins(6, 80, 0, 0), Qt::AlignTop | Qt::AlignHCenter});

    PointEstButton = new RunButton("Estimate VLE Point", 22, Point_Estimation_Settings_Frame);
    place(grid, PointEstButton,
          {1, 0, 1, 1, margins(10, 0, 0, 10), Qt::AlignLeft | Qt::AlignVCenter});
}

void SimulationPage::build_plot_group() {
    QGridLayout* grid = grid_of(Plot_Settings_Frame);
    DataPoints_slide =
        model_number_input(Plot_Settings_Frame, "points", "Number of Data Points (5-100)", 27);
    place(grid, DataPoints_slide,
          {0, 0, 1, 1, margins(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter});

    PlotButton = new RunButton("Generate VLE Plots", 22, Plot_Settings_Frame);
    // Grid row 1 is left empty between the entry and the button.
    place(grid, PlotButton, {2, 0, 1, 1, margins(10, 0, 0, 10), Qt::AlignLeft | Qt::AlignVCenter});
}

void SimulationPage::Change_System_Type(const QString& system_type) {
    // front() needs at least one opened mixture; the second selector then offers only the lighter
    // component that Change_Mixture sets.
    if (system_type == kOwnMixtureType) {
        const QStringList names = opened_mixture_names();
        comp1_select->update_options(names);
        comp1_select->change_label("Mixture");
        comp2_select->change_label("LVC");
        Change_Mixture(names.front());
        return;
    }
    const QStringList firsts = first_components(system_type);
    const QStringList seconds = second_components(system_type);
    comp1_select->update_options(firsts);
    comp2_select->update_options(seconds);
    // A type "X-Y" labels the selectors "X" and "Y"; with no hyphen, value(1) gives an empty
    // second label.
    const QStringList words = system_type.split('-');
    comp1_select->change_label(words.value(0));
    comp2_select->change_label(words.value(1));
    // The composition label follows the first second component, the one the selector shows after
    // its update.
    Cin_slide->change_label(composition_label(seconds.front()));
}

void SimulationPage::Change_Mixture(const QString& mixture_name) {
    // Under a built-in type this does nothing, which is why comp1_select can carry it as its
    // command for every type.
    if (sys_type_select->get() != kOwnMixtureType) {
        return;
    }
    const thermo::Mixture* mixture = opened_mixture(mixture_name);
    // A name that is not an opened mixture leaves the selectors as they are.
    if (mixture == nullptr) {
        return;
    }
    const QString LVC = QString::fromStdString(mixture->lvc.name);
    comp2_select->update_options({LVC});
    Cin_slide->change_label(composition_label(LVC));
}

void SimulationPage::Mixtures_Changed() {
    // Before any mixture is opened the Own Mixture entry is never offered.
    if (opened_mixtures().empty()) {
        return;
    }
    // The entry is appended only once; the type shown is put back, because replacing the options
    // may change it.
    if (!sys_type_options.contains(kOwnMixtureType)) {
        const QString shown = sys_type_select->get();
        sys_type_options.append(kOwnMixtureType);
        sys_type_select->update_options(sys_type_options);
        sys_type_select->set(shown);
    }
    if (sys_type_select->get() == kOwnMixtureType) {
        const QString shown = comp1_select->get();
        comp1_select->update_options(opened_mixture_names());
        // The mixture shown stays selected while it is still open; otherwise the first selector
        // keeps whatever update_options left.
        if (opened_mixture(shown) != nullptr) {
            comp1_select->set(shown);
        }
        // Brings the second selector and the composition label in line with the mixture now
        // selected.
        Change_Mixture(comp1_select->get());
    }
}

void SimulationPage::Select_Mixture(const QString& mixture_name) {
    // Runs first, so the Own Mixture entry and the mixture names are there before they are
    // selected.
    Mixtures_Changed();
    sys_type_select->set(kOwnMixtureType);
    // Called directly rather than left to the selector's command; it picks the first mixture, so
    // the named one is set afterwards.
    Change_System_Type(kOwnMixtureType);
    comp1_select->set(mixture_name);
    // Updates the second selector and the composition label for the named mixture.
    Change_Mixture(mixture_name);
}

} // namespace ui
