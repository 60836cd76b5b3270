// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/lab_saving.hpp"

#include "figures/diagram_figure.hpp"
#include "figures/explore_figure.hpp"
#include "inputs/fitted_mixture.hpp"
#include "results/explore_saving.hpp"
#include "results/results_workbook.hpp"
#include "storage/atomic_file.hpp"
#include "storage/file_kind.hpp"
#include "storage/path_text.hpp"
#include "thermo/lab_tables.hpp"
#include "thermo/numbers.hpp"

#include <QIODevice>
#include <sys/stat.h>

namespace results {

namespace {

// The lab's labelled values go into the Explore info record under the "Lab Data" view. The table
// is left empty and the model unset, because the lab's tables are stacked by lab_block instead.
ViewRecord info_record(const LabRecord& record) {
    const thermo::LabDataInfo data{record.pressure, record.unit.toStdString(),
                                   record.source.toStdString(), record.citation, record.alpha};
    return {kLabView,
            record.Binary_Sys,
            record.MVC,
            record.LVC,
            thermo::lab_block_values(data, record.points, record.analysis, record.rows),
            {}};
}

} // namespace

xlsx::Sheet lab_block(const LabRecord& record, int block_index) {
    // The info table's save number is block_index + 1. It is followed by every table
    // lab_block_tables returns, stacked in one block.
    return stacked_view_block(kLabView, block_index,
                              view_info_table(info_record(record), block_index + 1),
                              thermo::lab_block_tables(record.points, record.rows, record.analysis,
                                                       record.MVC.toStdString()));
}

SaveReport save_lab_results(const QString& save_path, const QString& Sim_Name,
                            std::optional<int> block_index, const LabRecord& record,
                            QCustomPlot* figure, FolderUse folder) {
    ResultsToSave results;
    results.save_path = save_path;
    results.Sim_Name = Sim_Name;
    results.kind = RunKind::Lab;
    results.view = kLabView;
    results.block_index = block_index;
    results.folder = folder;
    results.cells = [&record](int index) { return lab_block(record, index); };
    results.write_image = [figure](QIODevice& device) {
        // The lab figure is always written with the two-panel layout.
        return figures::write_figure_png(figure, device, figures::kTwoPanelImageLayout);
    };
    return save_results(results);
}

QByteArray fitted_mixture_json(const LabRecord& record, const thermo::Mixture& mixture,
                               const thermo::LabModelResult& model) {
    // The fit's origin carries the system, the number of points, the source, the pressure with its
    // unit, the fixed α and the citation lines.
    const inputs::FitOrigin origin{record.Binary_Sys.toStdString(),
                                   record.points.size(),
                                   record.source.toStdString(),
                                   record.pressure,
                                   record.unit.toStdString(),
                                   record.alpha,
                                   record.citation};
    return QByteArray::fromStdString(inputs::fitted_mixture_json(origin, mixture, model));
}

namespace {

bool same_file(const QString& one, const QString& other) {
    struct stat a {};
    struct stat b {};
    // Two names are one file when both stat calls succeed and device and inode match, so a second
    // path or hard link to the data file is caught too. An empty other, or either stat failing,
    // counts as different.
    return !other.isEmpty() && ::stat(storage::encoded(one).constData(), &a) == 0 &&
           ::stat(storage::encoded(other).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// Why the mixture file must not be written at `path`; empty when it may.
QString mixture_file_refusal(const QString& path, const MixtureFileTarget& target) {
    // A trailing "/" is refused before looking at the disk, because nothing at such a name can be
    // written as a file.
    if (path.endsWith('/')) {
        return path + " ends with \"/\", so it names a folder: give the name of a file";
    }
    const QString there = storage::what_is_at(path);
    // Nothing at path means a new file, which is always allowed.
    if (there.isEmpty()) {
        return {};
    }
    if (!storage::is_regular_file(path)) {
        return path + " is " + there +
               ", not a regular file; a mixture file goes to a new file or over a file of its own";
    }
    // The data file is checked before the replace flag, so even a permitted replace never
    // overwrites the measured data.
    if (same_file(path, target.data_file)) {
        return path + " is the data file that was fitted; give the mixture file another name";
    }
    if (!target.replace) {
        return path + " already exists" +
               (target.to_replace.isEmpty() ? QString() : "; " + target.to_replace);
    }
    return {};
}

} // namespace

bool write_mixture_file(const QString& path, const QByteArray& bytes, QString& reason,
                        const MixtureFileTarget& target) {
    // reason ends up empty on success: it is first the refusal, which is empty when writing may go
    // ahead, then the write's own reason.
    reason = mixture_file_refusal(path, target);
    if (!reason.isEmpty()) {
        return false;
    }
    // A file that appears at the name meanwhile is not replaced unless replacing was allowed;
    // a link that appears is replaced as a link, never followed.
    const storage::FileWriteResult written = storage::write_file_atomically(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); },
        target.replace ? storage::LinkPolicy::ReplaceLink : storage::LinkPolicy::NewFileOnly);
    reason = written.reason;
    return written.written;
}

} // namespace results
