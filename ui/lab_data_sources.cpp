// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Where the Lab Data page's rows came from (the rule is the core's: inputs/lab_provenance.hpp):
// pasting, undoing a paste, the citation under the table, and what a change of the data or the
// settings takes away.
#include "inputs/lab_provenance.hpp"
#include "ui/lab_data_page.hpp"
#include "ui/plain_text.hpp"
#include "ui/number_input.hpp"
#include "ui/simulation_page.hpp"

#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

namespace ui {

namespace {

const QString kUndoHint = QStringLiteral(" (Ctrl+Z Undoes It)");

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

inputs::LabProvenance LabDataPage::provenance() const {
    return inputs::lab_provenance(sources_, std_rows(cells()));
}

QString LabDataPage::source() const {
    return text(provenance().data_name);
}

QStringList LabDataPage::citation() const {
    return qt_lines(provenance().citation);
}

void LabDataPage::paste_text(const QString& pasted) {
    const inputs::LabGrid grid = inputs::split_lab_text(pasted.toStdString());
    if (grid.rows.empty()) {
        return;
    }
    undo_.push_back({cells(), sources_});
    const inputs::LabSource source =
        inputs::lab_source(inputs::LabSourceKind::Pasted, inputs::kPastedCellsName, grid);
    const QList<QStringList> rows = qt_rows(grid.rows);
    if (inputs::starts_with_header(grid.rows)) {
        // A whole table: it replaces the data rather than mixing with them.
        set_cells(source, rows);
        set_status(QString("Pasted %1 Rows in Place of the Table").arg(source.rows.size()) +
                       kUndoHint + "\nPress Fit to Compare the Models",
                   "white");
        return;
    }
    // Cells alone are placed from the current cell on, as a spreadsheet places them.
    const int top = std::max(0, data_table->currentRow());
    const int left = std::max(0, data_table->currentColumn());
    sources_.push_back(source);
    for (int r = 0; r < rows.size(); ++r) {
        ensure_size(top + r + 1, left + static_cast<int>(rows[r].size()));
        for (int c = 0; c < rows[r].size(); ++c) {
            data_table->setItem(top + r, left + c, new QTableWidgetItem(rows[r][c]));
        }
    }
    show_citation();
    const inputs::LabProvenance now = provenance();
    if (now.mixed.empty()) {
        set_status("Pasted Into the Table: " + text(now.summary) + kUndoHint +
                       "\nPress Fit to Compare the Models",
                   "white");
    } else {
        set_status(text(now.mixed) + kUndoHint, "yellow");
    }
}

bool LabDataPage::undo_paste() {
    if (undo_.empty()) {
        return false;
    }
    const TableState before = undo_.back();
    undo_.pop_back();
    set_cells(before.sources.front(), before.rows);
    sources_ = before.sources;
    show_citation();
    set_status("Paste Undone\nPress Fit to Compare the Models", "white");
    return true;
}

void LabDataPage::show_citation() {
    const inputs::LabProvenance now = provenance();
    const bool from_file = std::any_of(sources_.begin(), sources_.end(), [](const auto& source) {
        return source.kind == inputs::LabSourceKind::File;
    });
    // Once the data are no longer a file's own, its citation is not theirs: say what they are.
    const QStringList lines = !now.citation.empty() ? qt_lines(now.citation)
                              : !now.mixed.empty()  ? QStringList{"Data: " + text(now.summary)}
                              : from_file           ? QStringList{"Data: " + text(now.data_name)}
                                                    : QStringList{};
    const int width = std::max(data_table->width(), base_pixels(kDataTableWidth));
    citation_label->setText(
        citation_label->fontMetrics().elidedText(lines.join(' '), Qt::ElideRight, width));
    citation_label->setToolTip(plain_tooltip(lines.join('\n')));
}

void LabDataPage::settings_changed() {
    if (!comp1_select || !P_set || !PUnit_set || !component_select || !alpha) {
        return; // still being built
    }
    const QString key = context_key();
    if ((results_key_ && *results_key_ != key) || (message_key_ && *message_key_ != key)) {
        outdate_results();
    }
}

void LabDataPage::data_changed() {
    if (marking_) {
        return;
    }
    clear_marks();
    outdate_results();
    citation_timer_->start(0);
}

void LabDataPage::outdate_results() {
    if (!results_key_ && !message_key_) {
        return;
    }
    if (results_key_) {
        results_key_.reset();
        ++results_stamp_;
        clear_results();
    }
    if (message_key_) {
        clear_marks(); // they showed what the message said
    }
    message_key_.reset();
    set_status(kOutdatedStatus, "white");
}

} // namespace ui
