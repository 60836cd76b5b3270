// Speed of the two runs as a user waits for them: computation, figure, PNG and workbook.
#include "runs/diagram_figure.hpp"
#include "runs/diagram_run.hpp"
#include "runs/png_writer.hpp"
#include "runs/point_run.hpp"
#include "runs/results_workbook.hpp"
#include "thermo/conversions.hpp"
#include "thermo/result_tables.hpp"
#include "tests/support/reference_png.hpp"
#include "thermo/vle_tables.hpp"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <qcustomplot.h>

namespace {

const QString kName = "Bench";

runs::DiagramRecord diagram_record(int N) {
    const thermo::DiagramResult result = thermo::compute_diagram("Ethanol-Water", 760, N);
    return {"Alcohol-Water", "Ethanol-Water", "Ethanol", "Water",      760,
            "mmHg",          0.001,           1,         result.points};
}

// The 300 dpi image of a 50-point diagram, as the encoders get it.
QImage rendered_figure() {
    const runs::DiagramRecord record = diagram_record(50);
    std::unique_ptr<QCustomPlot> figure(runs::build_figure(runs::figure_data(record)));
    return runs::render_figure(figure.get());
}

// The whole diagram run after the page is read: compute, figure, PNG, workbook.
void BM_DiagramRunWhole(benchmark::State& state) {
    QTemporaryDir dir;
    const QString save_path = dir.path() + "/";
    for (auto _ : state) {
        const runs::DiagramRecord record = diagram_record(50);
        std::unique_ptr<QCustomPlot> figure(runs::build_figure(runs::figure_data(record)));
        const runs::SaveReport saved =
            runs::save_diagram_results(save_path, kName, 0, record, figure.get());
        benchmark::DoNotOptimize(saved.image);
    }
}
BENCHMARK(BM_DiagramRunWhole)->Unit(benchmark::kMillisecond);

// The point run after the page is read: the point chain and its workbook rows.
void BM_PointRunWhole(benchmark::State& state) {
    QTemporaryDir dir;
    const QString save_path = dir.path() + "/";
    for (auto _ : state) {
        const thermo::PointResult result =
            thermo::compute_point("Ethanol-Water", "Water", 760, 0.5, "volume fraction");
        const thermo::PointInputs inputs{1,   "Ethanol-Water", "Water", "Ethanol",
                                         760, "mmHg",          0.5,     "volume fraction"};
        benchmark::DoNotOptimize(
            runs::save_point_results(save_path, kName, 0, inputs, result).workbook);
    }
}
BENCHMARK(BM_PointRunWhole)->Unit(benchmark::kMillisecond);

// Times one PNG encoder on the rendered figure, writing to memory, with the file size as a
// counter.
template <class Encode> void measure_encoder(benchmark::State& state, Encode encode) {
    const QImage image = rendered_figure();
    QByteArray bytes;
    for (auto _ : state) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(encode(image, buffer));
    }
    state.counters["file_kB"] = bytes.size() / 1000.0;
}

// Our PNG encoder (Up filter, zlib run-length strategy at level 1, two bands on two threads).
void BM_FigurePngOurEncoder(benchmark::State& state) {
    measure_encoder(state, [](const QImage& image, QBuffer& buffer) {
        return runs::write_png(image, runs::kImageDpi, buffer);
    });
}
BENCHMARK(BM_FigurePngOurEncoder)->Unit(benchmark::kMillisecond)->UseRealTime();

// The former encoder: the same filter and strategy through libpng, on an RGB888 copy.
void BM_FigurePngFormerEncoder(benchmark::State& state) {
    measure_encoder(state, [](const QImage& image, QBuffer& buffer) {
        return reference_png::write_png(image, runs::kImageDpi, buffer);
    });
}
BENCHMARK(BM_FigurePngFormerEncoder)->Unit(benchmark::kMillisecond);

// Rendering the 300 dpi figure alone.
void BM_FigureRender(benchmark::State& state) {
    const runs::DiagramRecord record = diagram_record(50);
    std::unique_ptr<QCustomPlot> figure(runs::build_figure(runs::figure_data(record)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(runs::render_figure(figure.get()).bits());
    }
}
BENCHMARK(BM_FigureRender)->Unit(benchmark::kMillisecond);

// Qt's PNG writer at its quality settings (-1 is zlib's default level; a higher quality means
// less compression).
void BM_FigurePngEncoding(benchmark::State& state) {
    const int quality = static_cast<int>(state.range(0));
    measure_encoder(state, [quality](const QImage& image, QBuffer& buffer) {
        QImageWriter writer(&buffer, "png");
        writer.setQuality(quality);
        return writer.write(image);
    });
}
BENCHMARK(BM_FigurePngEncoding)
    ->Arg(-1)
    ->Arg(0)
    ->Arg(50)
    ->Arg(70)
    ->Arg(80)
    ->Arg(90)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
