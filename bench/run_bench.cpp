// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Speed of the two runs as a user waits for them: computation, figure, PNG and workbook, the
// desktop program from click to status message, and brevant-cli as a process.
#include "figures/diagram_figure.hpp"
#include "figures/png_writer.hpp"
#include "results/results_workbook.hpp"
#include "runs/diagram_run.hpp"
#include "runs/point_run.hpp"
#include "runs/run_preparation.hpp"
#include "runs/run_state.hpp"
#include "tests/support/reference_png.hpp"
#include "thermo/conversions.hpp"
#include "thermo/result_tables.hpp"
#include "thermo/vle_tables.hpp"
#include "ui/assets.hpp"
#include "ui/filename_input.hpp"
#include "ui/first_paint_exit.hpp"
#include "ui/main_app.hpp"
#include "ui/run_button.hpp"
#include "ui/scaling.hpp"
#include "ui/simulation_page.hpp"
#include "ui/startup_scaling.hpp"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <qcustomplot.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const QString kName = "Bench";

// A results root beside the benchmark programs, on the build's file system: the saves fsync
// their files, and a root on another file system (a tmpfs /tmp) would time a different disk.
class ResultsRoot {
public:
    ResultsRoot()
        : path_(QCoreApplication::applicationDirPath() + "/bench-results-" +
                QString::number(QCoreApplication::applicationPid())) {
        QDir().mkpath(path_);
    }
    ~ResultsRoot() { QDir(path_).removeRecursively(); }
    ResultsRoot(const ResultsRoot&) = delete;
    ResultsRoot& operator=(const ResultsRoot&) = delete;
    const QString& path() const { return path_; }

private:
    QString path_;
};

results::DiagramRecord diagram_record(int N) {
    const thermo::DiagramResult result = thermo::compute_diagram("Ethanol-Water", 760, N);
    return {"Alcohol-Water", "Ethanol-Water", "Ethanol", "Water",      760,
            "mmHg",          0.001,           1,         result.points};
}

// The 300 dpi image of a 50-point diagram, as the encoders get it.
QImage rendered_figure() {
    const results::DiagramRecord record = diagram_record(50);
    std::unique_ptr<QCustomPlot> figure(figures::build_figure(results::figure_data(record)));
    return figures::render_figure(figure.get());
}

// The whole diagram run after the page is read: compute, figure, PNG, workbook.
void BM_DiagramRunWhole(benchmark::State& state) {
    const ResultsRoot root;
    const QString save_path = root.path() + "/";
    for (auto _ : state) {
        const results::DiagramRecord record = diagram_record(50);
        std::unique_ptr<QCustomPlot> figure(figures::build_figure(results::figure_data(record)));
        const results::SaveReport saved =
            results::save_diagram_results(save_path, kName, 0, record, figure.get());
        benchmark::DoNotOptimize(saved.image);
    }
}
BENCHMARK(BM_DiagramRunWhole)->Unit(benchmark::kMillisecond);

// The point run after the page is read: the point chain and its workbook rows.
void BM_PointRunWhole(benchmark::State& state) {
    const ResultsRoot root;
    const QString save_path = root.path() + "/";
    for (auto _ : state) {
        const thermo::PointResult result =
            thermo::compute_point("Ethanol-Water", "Water", 760, 0.5, "volume fraction");
        const thermo::PointInputs inputs{1,   "Ethanol-Water", "Water", "Ethanol",
                                         760, "mmHg",          0.5,     "volume fraction"};
        benchmark::DoNotOptimize(
            results::save_point_results(save_path, kName, 0, inputs, result).workbook);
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
        return figures::write_png(image, figures::kImageDpi, buffer);
    });
}
BENCHMARK(BM_FigurePngOurEncoder)->Unit(benchmark::kMillisecond)->UseRealTime();

// The former encoder: the same filter and strategy through libpng, on an RGB888 copy.
void BM_FigurePngFormerEncoder(benchmark::State& state) {
    measure_encoder(state, [](const QImage& image, QBuffer& buffer) {
        return reference_png::write_png(image, figures::kImageDpi, buffer);
    });
}
BENCHMARK(BM_FigurePngFormerEncoder)->Unit(benchmark::kMillisecond);

// Rendering the 300 dpi figure alone.
void BM_FigureRender(benchmark::State& state) {
    const results::DiagramRecord record = diagram_record(50);
    std::unique_ptr<QCustomPlot> figure(figures::build_figure(results::figure_data(record)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(figures::render_figure(figure.get()).bits());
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

// A diagram run of the desktop program as its user waits for it: from the click on "Generate VLE
// Plots" to the status message. Every run is the first of its process (a new results folder and
// workbook), so that runs do not slow down by a workbook growing a block per iteration. With
// argument 1 the time runs on until the event loop has painted the label and the new window.
void BM_ClickToStatus(benchmark::State& state) {
    const bool until_painted = state.range(0) == 1;
    const ResultsRoot root;
    const QString program_dir = QCoreApplication::applicationDirPath();
    const ui::ScaleFactors factors = ui::scale_factors_for_widths(ui::monitor_pixel_widths());
    ui::scaling_factor = factors.scaling_factor;
    ui::picture_scaling_factor = factors.picture_scaling_factor;
    runs::RunState run_state{root.path()};
    ui::MainApp window({ui::asset_file(program_dir, ui::kIconFile),
                        ui::asset_file(program_dir, ui::kPictureFile),
                        ui::asset_file(program_dir, ui::kThemeFile)});
    QObject::connect(ui::PlotButton, &QPushButton::clicked,
                     [&run_state] { runs::Plot(run_state); });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the main window was not shown");
        return;
    }
    const QString folder = results::results_folder(root.path(), ui::var_sim_name->get());
    // The run prints its time and table; to a terminal here, that would be measured and would
    // bury the report.
    std::fflush(stdout);
    const int terminal = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    for (auto _ : state) {
        state.PauseTiming();
        if (run_state.PlotWindow) {
            run_state.PlotWindow->close();
        }
        QApplication::processEvents();
        run_state.reset();
        QDir(folder).removeRecursively();
        ui::Info_Label->clear();
        state.ResumeTiming();
        QTest::mouseClick(ui::PlotButton, Qt::LeftButton);
        if (until_painted) {
            QApplication::processEvents();
        }
    }
    std::cout.flush();
    std::fflush(stdout);
    dup2(terminal, STDOUT_FILENO);
    close(terminal);
    close(null);
    if (!ui::Info_Label->text().startsWith("Plot Run #1  Runtime: ")) {
        state.SkipWithError(ui::Info_Label->text().toStdString().c_str());
    }
    if (run_state.PlotWindow) {
        run_state.PlotWindow->close();
    }
}
BENCHMARK(BM_ClickToStatus)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Runs a program with its output discarded and `extra` added to this process's environment;
// the exit status, or -1 when it could not start.
int run_quietly(std::vector<std::string> words, std::vector<std::string> extra = {}) {
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        envp.push_back(*entry);
    }
    for (std::string& entry : extra) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool started =
        posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (!started || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Peak resident memory of one run of the command in MB, by /usr/bin/time, or 0 without it. Not
// from wait4 in this process: a child spawned from here starts out on this process's memory, and
// the kernel keeps that high-water mark across exec.
double peak_megabytes(const std::vector<std::string>& command,
                      const std::vector<std::string>& extra = {}) {
    const QString report = QCoreApplication::applicationDirPath() + "/bench-peak-memory.txt";
    std::vector<std::string> words{"/usr/bin/time", "-f", "%M", "-o", report.toStdString()};
    words.insert(words.end(), command.begin(), command.end());
    QFile file(report);
    const bool measured = QFileInfo::exists("/usr/bin/time") && run_quietly(words, extra) == 0 &&
                          file.open(QIODevice::ReadOnly);
    const double kilobytes = measured ? file.readAll().trimmed().toDouble() : 0;
    file.remove();
    return kilobytes / 1024;
}

// brevant-cli as a process, as a script or a user at a terminal runs it: wall time from the
// start of the process to its exit, and the peak resident memory of one more run.
void measure_cli(benchmark::State& state, const std::vector<std::string>& arguments,
                 const QString& folder) {
    std::vector<std::string> command{
        (QCoreApplication::applicationDirPath() + "/brevant-cli").toStdString()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto remove_results = [&folder] {
        if (!folder.isEmpty()) {
            QDir(folder).removeRecursively();
        }
    };
    for (auto _ : state) {
        remove_results();
        const auto start = std::chrono::steady_clock::now();
        const int status = run_quietly(command);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (status != 0) {
            state.SkipWithError("brevant-cli failed");
            return;
        }
    }
    remove_results();
    state.counters["peak_MB"] = peak_megabytes(command);
}

const std::vector<std::string> kCliDiagram = {
    "diagram", "--system", "Ethanol-Water", "--pressure", "760", "--points", "50"};

// The computation and the table alone.
void BM_CliDiagram(benchmark::State& state) {
    measure_cli(state, kCliDiagram, {});
}
BENCHMARK(BM_CliDiagram)->UseManualTime()->Unit(benchmark::kMillisecond);

// With the PNG and the workbook saved into a new results folder.
void BM_CliDiagramSave(benchmark::State& state) {
    const ResultsRoot root;
    std::vector<std::string> arguments = kCliDiagram;
    arguments.insert(arguments.end(),
                     {"--save", "BenchCli", "--results-root", root.path().toStdString()});
    measure_cli(state, arguments, results::results_folder(root.path(), "BenchCli"));
}
BENCHMARK(BM_CliDiagramSave)->UseManualTime()->Unit(benchmark::kMillisecond);

// A desktop program from its launch to its first painted window, as its user waits for it, and
// its peak resident memory by then: the program ends itself once painted (the variable below).
// Argument 0 keeps the user's cache of the resized still picture, as on every start but the
// first; 1 starts each time with an empty cache folder. The program's platform is this
// process's: offscreen unless QT_QPA_PLATFORM says otherwise (xcb under Xvfb for an X server).
void measure_start_up(benchmark::State& state, const QString& program, bool cold_cache) {
    const std::vector<std::string> command{
        (QCoreApplication::applicationDirPath() + "/" + program).toStdString()};
    const QString cache = QCoreApplication::applicationDirPath() + "/bench-cache-" +
                          QString::number(QCoreApplication::applicationPid());
    const std::vector<std::string> extra{std::string(ui::kExitAfterFirstPaintVariable) + "=1",
                                         "XDG_CACHE_HOME=" + cache.toStdString()};
    if (run_quietly(command, extra) != 0) { // fills the cache for the warm starts
        state.SkipWithError(("the first start of " + program + " failed").toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        if (cold_cache) {
            QDir(cache).removeRecursively();
        }
        const auto start = std::chrono::steady_clock::now();
        const int status = run_quietly(command, extra);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (status != 0) {
            state.SkipWithError((program + " did not start").toStdString().c_str());
            break;
        }
    }
    if (cold_cache) {
        QDir(cache).removeRecursively();
    }
    state.counters["peak_MB"] = peak_megabytes(command, extra);
    QDir(cache).removeRecursively();
}

void BM_StartUp(benchmark::State& state) {
    measure_start_up(state, "brevant", state.range(0) == 1);
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor under BM_StartUp: an empty Qt Widgets window of the same size.
void BM_StartUpEmptyQtWindow(benchmark::State& state) {
    measure_start_up(state, "brevant-empty-window", false);
}
BENCHMARK(BM_StartUpEmptyQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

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
