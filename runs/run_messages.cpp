// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/run_messages.hpp"

#include "thermo/azeotropes.hpp"
#include "thermo/limit_messages.hpp"
#include "thermo/numbers.hpp"

#include <QFileInfo>
#include <QStringList>

namespace runs {

namespace {

// Seconds as fixed_text writes them with three decimals.
QString seconds_text(double seconds) {
    return QString::fromStdString(thermo::fixed_text(seconds, 3));
}

} // namespace

QString plot_success_message(int run_number, double seconds) {
    return QString("Plot Run #%1  Runtime: %2s").arg(run_number).arg(seconds_text(seconds));
}

QString point_success_message(int run_number, double seconds) {
    return QString("Point #%1  Runtime: %2s").arg(run_number).arg(seconds_text(seconds));
}

// Empty when the run kept its counted place. Otherwise a second line is added: counted 4 and saved
// 5 gives "Run 4's Place Was Taken by Another Save: Saved as Run 5".
QString moved_block_line(int counted, int saved) {
    if (counted == saved) {
        return {};
    }
    return QString("\nRun %1's Place Was Taken by Another Save: Saved as Run %2")
        .arg(counted)
        .arg(saved);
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

// The core words the refusal. The pressure goes through message_number first, and the reason and
// advice are joined by a line break.
QString no_bubble_point_message(const QString& Binary_Sys, double pressure, const QString& unit,
                                const thermo::PressureCheck& check, int max_decimals) {
    const thermo::LimitMessage message =
        thermo::pressure_refusal(Binary_Sys.toStdString(), thermo::message_number(pressure),
                                 unit.toStdString(), check, max_decimals);
    return QString::fromStdString(message.reason + "\n" + message.advice);
}

// One line per sentence the core gives for the azeotropes found at P; SysP and unit only go into
// the wording. An empty list of sentences gives an empty string.
QString azeotrope_line(const thermo::Mixture& mixture, double P, double SysP, const QString& unit) {
    QStringList lines;
    for (const std::string& sentence :
         thermo::azeotrope_sentences(thermo::find_azeotropes(mixture, P).azeotropes,
                                     mixture.mvc.name, SysP, unit.toStdString())) {
        lines << QString::fromStdString(sentence);
    }
    return lines.join('\n');
}

QString unreadable_workbook_message(const QString& file) {
    return QString("Cannot Read %1, Run Not Saved!\nPlease Close, Repair or Move the File Before "
                   "Running!")
        .arg(QFileInfo(file).fileName());
}

// The heading names a plot run for diagrams. FileSystemError reuses the permission messages.
// NotSaved with a reason capitalises its first letter and adds a full stop: "disk full" becomes
// "Disk full.". NotSaved without a reason, and Saved, fall through to the generic line.
QString workbook_failure_message(results::RunKind kind, int run_number,
                                 results::SaveOutcome outcome, const QString& file,
                                 const QString& reason) {
    const QString result =
        QString(kind == results::RunKind::Diagram ? "Numerical Result for Plot Run %1"
                                                  : "Numerical Result for Run %1")
            .arg(run_number);
    switch (outcome) {
    case results::SaveOutcome::FileSystemError:
        return kind == results::RunKind::Diagram ? plot_workbook_failure_message(run_number)
                                                 : point_workbook_failure_message(run_number);
    case results::SaveOutcome::Busy:
        return "Results Folder Busy, " + result +
               " Not Saved!\nAnother Program Is Saving There; Please Run Again.";
    case results::SaveOutcome::Unreadable:
        return QString("Cannot Edit %1, ").arg(QFileInfo(file).fileName()) + result +
               " Not Saved!\nPlease Close, Repair or Move the File Before Running!";
    case results::SaveOutcome::NotSaved:
        if (!reason.isEmpty()) {
            return result + " Not Saved!\n" + reason.left(1).toUpper() + reason.mid(1) + ".";
        }
        break;
    case results::SaveOutcome::Saved:
        break;
    }
    return result + " Not Saved!\nThe Workbook Could Not Be Written.";
}

// Only a file-system error gets the permission wording; every other outcome, Saved included, gets
// the plain one.
QString image_failure_message(int run_number, results::SaveOutcome outcome) {
    if (outcome == results::SaveOutcome::FileSystemError) {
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

QString view_save_message(const QString& view, const results::SaveReport& saved) {
    const QString what = QString("%1 Save #%2").arg(view).arg(saved.run_number);
    // The workbook's outcome decides unless it was saved, in which case the image's outcome
    // decides. Saved names only the image file. Busy and Unreadable each have their own advice.
    // Any other outcome names the failing part: Image when the workbook was saved, otherwise
    // Workbook.
    switch (saved.workbook == results::SaveOutcome::Saved ? saved.image : saved.workbook) {
    case results::SaveOutcome::Saved:
        return "Saved to …/" + QFileInfo(saved.image_file).fileName() + " and sheet " + view;
    case results::SaveOutcome::Busy:
        return what + " Not Saved!\nAnother Program Is Saving There; Please Save Again.";
    case results::SaveOutcome::Unreadable:
        return what + " Not Saved!\nPlease Close, Repair or Move the Workbook Before Saving!";
    default:
        break;
    }
    return what + (saved.workbook == results::SaveOutcome::Saved ? ": Image" : ": Workbook") +
           " Not Saved!\nPlease Close the Files and Check the Folder Before Saving!";
}

} // namespace runs
