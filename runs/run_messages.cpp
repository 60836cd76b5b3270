#include "runs/run_messages.hpp"

#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"

#include <QFileInfo>

namespace runs {

namespace {

QString seconds_text(double seconds) {
    return QString::fromStdString(thermo::fixed_text(seconds, 3));
}

QString number_text(double value) {
    return QString::fromStdString(thermo::shortest_text(value));
}

} // namespace

QString plot_success_message(int run_number, double seconds) {
    return QString("Plot Run #%1  Runtime: %2s").arg(run_number).arg(seconds_text(seconds));
}

QString point_success_message(int run_number, double seconds) {
    return QString("Point #%1  Runtime: %2s").arg(run_number).arg(seconds_text(seconds));
}

QString plot_image_failure_message(int run_number) {
    return QString("Permission Denied, Graphical Result for Plot Run %1 Not Saved!")
        .arg(run_number);
}

QString plot_workbook_failure_message(int run_number) {
    return QString("Permission Denied, Numerical Result for Plot Run %1 Not Saved!\n"
                   "Please Close the Excel File Before Running!")
        .arg(run_number);
}

QString point_workbook_failure_message(int run_number) {
    return QString("Permission Denied, Numerical Result for Run %1 Not Saved!\n"
                   "Please Close the Excel File Before Running!")
        .arg(run_number);
}

QString no_bubble_point_message(const QString& Binary_Sys, double pressure, const QString& unit) {
    const double limit = thermo::max_pressure_in_unit(Binary_Sys.toStdString(), unit.toStdString());
    return QString(
               "No Bubble Point for %1 at %2 %3!\nPlease Enter a Pressure Above 0 and up to %4 %3.")
        .arg(Binary_Sys, number_text(pressure), unit, number_text(limit));
}

QString unreadable_workbook_message(const QString& file) {
    return QString("Cannot Read %1, Run Not Saved!\nPlease Close, Repair or Move the File Before "
                   "Running!")
        .arg(QFileInfo(file).fileName());
}

QString workbook_failure_message(RunKind kind, int run_number, SaveOutcome outcome,
                                 const QString& file) {
    const QString result = QString(kind == RunKind::Diagram ? "Numerical Result for Plot Run %1"
                                                            : "Numerical Result for Run %1")
                               .arg(run_number);
    switch (outcome) {
    case SaveOutcome::FileSystemError:
        return kind == RunKind::Diagram ? plot_workbook_failure_message(run_number)
                                        : point_workbook_failure_message(run_number);
    case SaveOutcome::Busy:
        return "Results Folder Busy, " + result +
               " Not Saved!\nAnother Program Is Saving There; Please Run Again.";
    case SaveOutcome::Unreadable:
        return QString("Cannot Edit %1, ").arg(QFileInfo(file).fileName()) + result +
               " Not Saved!\nPlease Close, Repair or Move the File Before Running!";
    case SaveOutcome::Saved:
    case SaveOutcome::NotSaved:
        break;
    }
    return result + " Not Saved!\nThe Workbook Could Not Be Written.";
}

QString image_failure_message(int run_number, SaveOutcome outcome) {
    if (outcome == SaveOutcome::FileSystemError) {
        return plot_image_failure_message(run_number);
    }
    return QString("Graphical Result for Plot Run %1 Not Saved!").arg(run_number);
}

QString invalid_setting_message(const QString& setting) {
    return QString("Invalid Number in %1!\nPlease Correct It Before Running!").arg(setting);
}

QString unexpected_error_message(const QString& what) {
    return QString("Run Stopped by an Unexpected Error:\n%1").arg(what);
}

} // namespace runs
