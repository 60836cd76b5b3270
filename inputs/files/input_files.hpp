// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "inputs/exercise_set.hpp"
#include "inputs/lab_data.hpp"
#include "inputs/mixture_file.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The user's input files read from disk for the desktop program and brevant-cli: one bounded
// read, then the parsers of inputs/ on the bytes. The browser hands those parsers its bytes.
namespace inputs {

// The name a message gives a path: its last part ("data/" is named "data").
std::string file_name_of(std::string_view path);

// What a kind of input file is called in a refusal and how large it may be.
struct InputFileKind {
    std::string_view noun; // "data file": "this is a folder, not a data file"
    std::size_t max_bytes;
    std::string_view too_large; // the sentence for a larger file
};

// A file's bytes, or the sentence (starting with the file's name) that refuses it. Only a
// regular file is read: a folder, named pipe, device or socket is refused before anything
// could block on it, and a file larger than the kind allows is refused before it is read.
struct InputFileBytes {
    std::optional<std::string> bytes;
    std::string error;
};
InputFileBytes read_input_file(const std::string& path, const InputFileKind& kind);

// A lab data file's text (for a table to show) or its parsed data. Errors name the file by its
// file name, not its whole path.
LabTextResult read_lab_text_file(const std::string& path);
LabDataResult read_lab_data_file(const std::string& path);

// A mixture file, parsed and checked (docs/mixture-files.md).
MixtureFileResult read_mixture_file(const std::string& path);

// An exercise set, parsed and checked (docs/practice.md), and a class's list of student IDs.
ExerciseSetResult read_exercise_set_file(const std::string& path);
StudentListResult read_student_list_file(const std::string& path);

} // namespace inputs
