// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// What brevant-cli says when it cannot save at all, and when something it did not expect is
// thrown: one sentence and an exit code, never an exception out of cli::run.
#include "cli/save_backend.hpp"
#include "cli_run.hpp"

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using cli_test::run_cli;

// This refusal check lets every save through, so the run goes on to the diagram writer.
std::string no_refusal(const cli::SaveRequest&) {
    return {};
}

// Throws instead of writing, so the tests see how cli::run reports an exception it did not expect.
int throwing_diagram(const cli::SaveRequest&, const cli::ChosenSystem&, double, const std::string&,
                     double, const std::vector<thermo::DiagramPoint>&, std::ostream&) {
    throw std::runtime_error("the disk went away");
}

// Only the refusal check and the diagram writer are set; the other four entries are null.
const cli::SaveBackend kThrowing{&no_refusal, &throwing_diagram, nullptr,
                                 nullptr,     nullptr,           nullptr};

// This loader always succeeds, handing out kThrowing and leaving the reason untouched.
const cli::SaveBackend* throwing(std::string&) {
    return &kThrowing;
}

// This loader fails: it returns no backend and sets the reason to the sentence the test then
// expects, word for word, after the program's prefix.
const cli::SaveBackend* missing(std::string& why) {
    why = "the saving library /x/brevant-cli-save.so cannot be loaded: file too short";
    return nullptr;
}

// Puts a loader in place for one test and the previous one back after it.
struct LoaderInPlace {
    // use_save_backend_loader returns the loader it replaces. It is kept here so the destructor
    // can put it back even when an expectation fails.
    explicit LoaderInPlace(cli::SaveBackendLoader loader)
        : previous(cli::use_save_backend_loader(loader)) {}
    ~LoaderInPlace() { cli::use_save_backend_loader(previous); }
    cli::SaveBackendLoader previous;
};

const std::vector<std::string> kSavedDiagram = {
    "diagram", "--system", "Ethanol-Water", "--pressure", "760", "--save", "probe"};

// The exception's message follows the fixed internal-error prefix on one line, and the exit code
// is kExitInternal.
TEST(CliFailure, AnUnexpectedExceptionIsAnInternalErrorWithItsSentence) {
    const LoaderInPlace in_place(&throwing);
    const cli_test::Outcome r = run_cli(kSavedDiagram);
    EXPECT_EQ(r.code, cli::kExitInternal);
    EXPECT_EQ(r.err, "brevant-cli: internal error, please report it: the disk went away\n");
}

// Called through cli::run directly, the refusal carries the same code as the return value and
// names no option. Its sentence lacks the "brevant-cli: " prefix that run_cli's error text shows.
TEST(CliFailure, AnUnexpectedExceptionIsARefusalOfCode70AboutNoOption) {
    const LoaderInPlace in_place(&throwing);
    std::ostringstream out;
    std::ostringstream err;
    cli::Refusal refusal;
    EXPECT_EQ(cli::run(kSavedDiagram, out, err, refusal), cli::kExitInternal);
    EXPECT_EQ(refusal.code, cli::kExitInternal);
    EXPECT_EQ(refusal.option, "");
    EXPECT_EQ(refusal.sentence, "internal error, please report it: the disk went away");
}

// The empty standard output shows that nothing was computed or printed before the missing library
// was reported.
TEST(CliFailure, ASaveWithoutItsLibraryIsRefusedWithTheReasonBeforeAnythingIsComputed) {
    const LoaderInPlace in_place(&missing);
    const cli_test::Outcome r = run_cli(kSavedDiagram);
    EXPECT_EQ(r.code, cli::kExitBadInput);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(r.err, "brevant-cli: the saving library /x/brevant-cli-save.so cannot be loaded: "
                     "file too short\n");
}

// A null loader means no backend can be had at all. This is reported as bad input with a fixed
// sentence.
TEST(CliFailure, WithoutALoaderThisBuildCannotSave) {
    const LoaderInPlace in_place(nullptr);
    const cli_test::Outcome r = run_cli(kSavedDiagram);
    EXPECT_EQ(r.code, cli::kExitBadInput);
    EXPECT_EQ(r.err, "brevant-cli: this build of brevant-cli cannot save results\n");
}

} // namespace
