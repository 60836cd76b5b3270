// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;

namespace ui {

class Dropdown;
class NumberInput;
class FilenameInput;
class DiagramCanvas;
class RunButton;

// The simulator page: the still picture on the diagram canvas on the left; the status label
// and the three groups of settings with the two run buttons on the right.
class SimulationPage : public QWidget {
    Q_OBJECT
public:
    // `picture_path` is the still picture in the asset folder; throws AssetError when it
    // cannot be read.
    SimulationPage(QWidget* parent, QWidget* controller, const QString& picture_path);

    // Refreshes the component choices and labels for a newly chosen system type. For "Own
    // Mixture" the first selector ("Mixture") lists the opened mixtures by name and the second
    // ("LVC") shows the chosen one's less volatile component, whose fraction a point run takes.
    static void Change_System_Type(const QString& system_type);

    // Under "Own Mixture": shows the LVC of the mixture chosen in the first selector.
    static void Change_Mixture(const QString& mixture_name);

    // Offers "Own Mixture" as a sixth system type once a mixture is open (keeping the type on
    // show), and refreshes the list of mixtures when that type is on show.
    static void Mixtures_Changed();

    // Shows this opened mixture: "Own Mixture", the mixture and its LVC.
    static void Select_Mixture(const QString& mixture_name);

private:
    void build_canvas(QGridLayout* grid, const QString& picture_path);
    void build_settings(QGridLayout* grid);
    void build_system_group();
    void build_point_group();
    void build_plot_group();
    void chain_tab_order();
};

// Process-wide handles of the page's widgets, valid from its construction to the end of the
// program; the runs read the settings and report through them.
extern DiagramCanvas* D_canvas;
extern QLabel* Info_Label;
extern Dropdown* sys_type_select;
extern Dropdown* comp1_select;
extern Dropdown* comp2_select;
extern NumberInput* P_set;
extern Dropdown* PUnit_set;
extern FilenameInput* var_sim_name;
extern NumberInput* Cin_slide;
extern Dropdown* CinUnit_set;
extern NumberInput* DataPoints_slide;
extern QFrame* VLE_Frame;
extern QGroupBox* System_Frame;
extern QGroupBox* Point_Estimation_Settings_Frame;
extern QGroupBox* Plot_Settings_Frame;
extern RunButton* PointEstButton;
extern RunButton* PlotButton;

extern QStringList sys_type_options;
extern QStringList comp1_options;
extern QStringList comp2_options;
extern QStringList PUnit_options;
extern QStringList CinUnit_options;

// Base sizes at picture_scaling_factor 1.
inline constexpr int kCanvasWidth = 550;
inline constexpr int kCanvasHeight = 640;
inline constexpr int kPictureWidth = 492;
inline constexpr int kPictureHeight = 650;

// Sets the status label's text on the given background colour ("white" or "yellow").
void set_status(const QString& text, const QString& background);

} // namespace ui
