// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/diagram_figure.hpp"
#include "storage/large_buffer.hpp"
#include "thermo/vle_tables.hpp"

#include <QFile>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <qcustomplot.h>

namespace {

std::unique_ptr<QCustomPlot> figure_of(const std::string& key, double P, int N) {
    const thermo::DiagramResult result = thermo::compute_diagram(key, P, N);
    const QString name = QString::fromStdString(key);
    return std::unique_ptr<QCustomPlot>(
        figures::build_figure({name, name.section('-', 0, 0), P, "mmHg", result.points}));
}

// The kernel's flags of the mapping that holds `address`, from /proc/self/smaps.
QByteArray mapping_flags(const void* address) {
    QFile smaps("/proc/self/smaps");
    if (!smaps.open(QIODevice::ReadOnly)) {
        return {};
    }
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const int space = line.indexOf(' ');
        const int dash = line.left(space).indexOf('-');
        if (dash > 0 && !line.left(space).contains(':')) { // "from-to perms offset dev inode path
            const std::uintptr_t from = line.left(dash).toULongLong(nullptr, 16);
            const std::uintptr_t to = line.mid(dash + 1, space - dash - 1).toULongLong(nullptr, 16);
            inside = from <= at && at < to;
        } else if (inside && line.startsWith("VmFlags:")) {
            return line.mid(8).trimmed();
        }
    }
    return {};
}

} // namespace

// Every figure of the process is drawn into one canvas; a figure must not keep anything of the
// one drawn before it, and a copy a caller keeps must not change under the next figure.
TEST(FigureCanvas, OneCanvasServesEveryFigureWithoutLeftovers) {
    const auto wide = figure_of("Ethanol-Water", 760, 50);
    const auto other = figure_of("Heptane-Ethanol", 300, 5);

    const QImage first_other = figures::render_figure(other.get()).copy();
    const uchar* canvas = figures::render_figure(wide.get()).constBits();
    const QImage wide_alone = figures::render_figure(wide.get()).copy();
    EXPECT_NE(first_other, wide_alone);

    const QImage& again = figures::render_figure(other.get());
    EXPECT_EQ(again.constBits(), canvas); // drawn in place, not into a new image
    EXPECT_EQ(again, first_other);
    EXPECT_EQ(again.size(), QSize(3900, 1800));
    EXPECT_EQ(again.format(), QImage::Format_RGB32);
    EXPECT_NEAR(again.dotsPerMeterX() * 0.0254, 300, 0.5);

    const QImage kept = figures::render_figure(wide.get());
    figures::render_figure(other.get());
    EXPECT_EQ(kept, wide_alone);
}

TEST(LargeBuffer, ZeroedWritableAndMarkedForHugePages) {
    const std::size_t bytes = 3900u * 1800u * 4u + 123u;
    const storage::LargeBuffer buffer = storage::allocate_large_buffer(bytes);
    ASSERT_NE(buffer, nullptr);
    for (std::size_t at : {std::size_t{0}, bytes / 2, bytes - 1}) {
        EXPECT_EQ(buffer[at], 0) << at;
        buffer[at] = 0xab;
        EXPECT_EQ(buffer[at], 0xab) << at;
    }
#ifdef __linux__
    const auto address = reinterpret_cast<std::uintptr_t>(buffer.get());
    EXPECT_EQ(address % (std::uintptr_t{2} << 20), 0u);
    const QByteArray flags = mapping_flags(buffer.get());
    ASSERT_FALSE(flags.isEmpty());
    EXPECT_TRUE(flags.split(' ').contains("hg")) << flags.toStdString(); // MADV_HUGEPAGE
#endif
}
