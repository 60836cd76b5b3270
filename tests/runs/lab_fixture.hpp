// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

// The Lab Data page in the real main window, wired to the runs as in the program, on
// Ethanol-Water at 760 mmHg with the results name "Lab-Group-3".

#include "runs/lab_run.hpp"
#include "tests/runs/run_fixture.hpp"
#include "ui/lab_data_page.hpp"

#include <QClipboard>
#include <QFile>
#include <QTableWidget>

namespace lab_test {

inline const QString kExample =
    QStringLiteral(BREVANT_SOURCE_DIR "/examples/ethanol-water-101.3kPa.tsv");

inline QString example_text() {
    QFile file(kExample);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

class LabRun : public run_test::RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        page = ui::Lab_Data_Page;
        choose_system("Alcohol-Water", "Ethanol", "Water");
        ui::var_sim_name->set("Lab-Group-3");
    }

    void TearDown() override {
        runs::set_lab_open_dialog({});
        runs::set_lab_save_dialog({});
        RunFixture::TearDown();
    }

    // Ctrl+V into the table's first cell, as from a spreadsheet.
    void paste(const QString& text) {
        page->data_table->setFocus();
        page->data_table->setCurrentCell(0, 0);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(page->data_table, Qt::Key_V, Qt::ControlModifier);
    }

    QString cell(int row, int column) const {
        const QTableWidgetItem* item = page->data_table->item(row, column);
        return item ? item->text() : QString();
    }

    ui::LabDataPage* page = nullptr;
};

} // namespace lab_test
