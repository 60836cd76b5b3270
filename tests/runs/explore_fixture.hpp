// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

// The Explore page in the real main window, wired to the runs as in the program,
// on Ethanol-Water at 760 mmHg.

#include "runs/explore_run.hpp"
#include "tests/runs/run_fixture.hpp"
#include "ui/explore_page.hpp"

#include <QString>
#include <qcustomplot.h>
#include <utility>
#include <vector>

namespace explore_test {

// A status text as read aloud: non-breaking spaces as plain ones.
inline QString plain(QString text) {
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

class ExploreRun : public run_test::RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        page = ui::Explore_Page;
        choose_system("Alcohol-Water", "Ethanol", "Water");
        window->show_frame(ui::PageKind::ExplorePage);
    }

    QCustomPlot* figure(int view) const {
        return qobject_cast<QCustomPlot*>(page->figure(ui::ExplorePage::kViews[view]));
    }

    // The points of a figure's curve with that legend name (or the first unnamed one).
    static std::vector<std::pair<double, double>> curve(QCustomPlot* plot, const QString& name,
                                                        int index = 0) {
        std::vector<std::pair<double, double>> points;
        int seen = 0;
        for (int i = 0; i < plot->plottableCount(); ++i) {
            auto* c = qobject_cast<QCPCurve*>(plot->plottable(i));
            if (c && c->name() == name && seen++ == index) {
                for (auto it = c->data()->constBegin(); it != c->data()->constEnd(); ++it) {
                    points.emplace_back(it->key, it->value);
                }
            }
        }
        return points;
    }

    void pick_view(int view) { page->show_view(ui::ExplorePage::kViews[view]); }

    ui::ExplorePage* page = nullptr;
};

} // namespace explore_test
