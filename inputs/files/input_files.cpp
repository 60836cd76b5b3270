// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/files/input_files.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace inputs {

namespace {

// Each kind pairs the noun used in "not a ..." refusals with its byte limit and its too-large
// sentence. The exercise set and student list sentences match the ones their parsers give, so an
// oversized file reads the same whichever check catches it.
constexpr InputFileKind kLabFile{"data file", kMaxLabFileBytes, kLabFileTooLarge};
constexpr InputFileKind kMixtureFile{"mixture file", kMaxMixtureFileBytes, kMixtureFileTooLarge};
constexpr InputFileKind kExerciseSetFile{
    "exercise set", kMaxExerciseSetBytes,
    "the file is larger than 256 KiB, too large for an exercise set"};
constexpr InputFileKind kStudentListFile{
    "list of students", kMaxStudentListBytes,
    "the file is larger than 64 KiB, too large for a list of students"};

// Same "name: problem." form as the parsers' refusals.
InputFileBytes refused(const std::string& name, std::string_view problem) {
    return {std::nullopt, name + ": " + std::string(problem) + "."};
}

// Appends strerror's text for the code, giving for example "the file could not be opened
// (Permission denied)".
std::string with_reason(std::string_view what, int error) {
    return std::string(what) + " (" + std::strerror(error) + ")";
}

// What stands at the path when it is not a regular file, in the words of a refusal; empty for
// a regular file.
std::string not_a_file(const struct stat& info, std::string_view noun) {
    // S_ISREG is tested first, so a regular file yields nullptr and an empty string. Character and
    // block devices share "a device", and any other type falls to "not a regular file".
    const char* what = S_ISREG(info.st_mode)                            ? nullptr
                       : S_ISDIR(info.st_mode)                          ? "a folder"
                       : S_ISFIFO(info.st_mode)                         ? "a named pipe (FIFO)"
                       : S_ISSOCK(info.st_mode)                         ? "a socket"
                       : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "a device"
                                                                        : "not a regular file";
    return what == nullptr ? std::string()
                           : "this is " + std::string(what) + ", not a " + std::string(noun);
}

// Why nothing can be read at the path: nothing there, a link to nothing, links in a circle.
std::string missing_file(const std::string& path, int error) {
    struct stat link {};
    // lstat looks at the path itself without following it. This tells a dangling link (lstat finds
    // a link while stat gave ENOENT) from a path with nothing there.
    const bool is_link = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    if (error == ELOOP) {
        return "this is a symbolic link that leads round in a circle (or through too many "
               "links)";
    }
    if (error == ENOENT && is_link) {
        return "this is a symbolic link to a file that does not exist";
    }
    // ENOTDIR, where part of the path is a file, also counts as no such file. Any other errno is
    // shown with its reason.
    if (error == ENOENT || error == ENOTDIR) {
        return "there is no such file";
    }
    return with_reason("the file could not be opened", error);
}

// Reads at most `limit` bytes: one past the kind's limit tells that the file grew since it was
// measured.
std::optional<std::string> read_bounded(int fd, std::size_t limit, int& error) {
    // Called with one more than the kind's limit, so a file that grew past the limit since stat is
    // caught by the size check afterwards. For 256 KiB, 262145 bytes are asked for: four full 64
    // KiB reads, then one byte. An interrupted read is retried; any other error is returned
    // through `error` with no bytes.
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < limit) {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = errno;
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

// The checks that need only the file's status: what it is and how large.
std::string status_problem(const struct stat& info, const InputFileKind& kind) {
    if (std::string problem = not_a_file(info, kind.noun); !problem.empty()) {
        return problem;
    }
    // Type is checked before size, so a folder is named as a folder whatever st_size says.
    if (static_cast<std::size_t>(info.st_size) > kind.max_bytes) {
        return std::string(kind.too_large);
    }
    return {};
}

} // namespace

std::string file_name_of(std::string_view path) {
    // lexically_normal removes "." and ".." parts, then trailing slashes go, so "a/../data/" gives
    // "data". For "/", nothing follows the slash, and the path itself is returned.
    std::string clean = std::filesystem::path(path).lexically_normal().string();
    while (clean.size() > 1 && clean.back() == '/') {
        clean.pop_back();
    }
    const std::size_t slash = clean.rfind('/');
    const std::string name = slash == std::string::npos ? clean : clean.substr(slash + 1);
    return name.empty() ? std::string(path) : name;
}

InputFileBytes read_input_file(const std::string& path, const InputFileKind& kind) {
    const std::string name = file_name_of(path);
    struct stat info {};
    // stat follows links, so a link to a regular file is read as that file.
    if (::stat(path.c_str(), &info) != 0) {
        return refused(name, missing_file(path, errno));
    }
    // Checked before opening: opening a device may act on it, and reading a pipe waits.
    if (const std::string problem = status_problem(info, kind); !problem.empty()) {
        return refused(name, problem);
    }
    // O_NONBLOCK keeps open from waiting if a FIFO has replaced the file since stat, and the fstat
    // check then refuses it before any read. O_NOCTTY keeps a terminal from becoming the
    // controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return refused(name, with_reason("the file could not be opened", errno));
    }
    // Whatever was opened is checked again: the path may name something else by now.
    std::string problem;
    std::optional<std::string> bytes;
    int error = 0;
    if (::fstat(fd, &info) != 0) {
        problem = with_reason("the file could not be read", errno);
    } else if (problem = status_problem(info, kind); problem.empty()) {
        // Reached only when fstat worked and the opened file passed the same checks. The
        // descriptor is closed on every path once open has succeeded.
        bytes = read_bounded(fd, kind.max_bytes + 1, error);
        problem = bytes ? std::string() : with_reason("the file could not be read", error);
    }
    ::close(fd);
    if (!problem.empty()) {
        return refused(name, problem);
    }
    // bytes is set whenever problem is empty. A size above the limit means the file grew while it
    // was read, and it gets the kind's too-large sentence.
    if (bytes->size() > kind.max_bytes) {
        return refused(name, kind.too_large);
    }
    return {std::move(bytes), {}};
}

// The wrappers pass read_input_file's error through as it is, since it already starts with the
// file name. They give the parsers the same name for their own errors.
LabTextResult read_lab_text_file(const std::string& path) {
    const InputFileBytes file = read_input_file(path, kLabFile);
    if (!file.bytes) {
        return {std::nullopt, file.error};
    }
    return lab_text_of_bytes(*file.bytes, file_name_of(path));
}

LabDataResult read_lab_data_file(const std::string& path) {
    const InputFileBytes file = read_input_file(path, kLabFile);
    if (!file.bytes) {
        return {std::nullopt, file.error};
    }
    return parse_lab_file_bytes(*file.bytes, file_name_of(path));
}

MixtureFileResult read_mixture_file(const std::string& path) {
    const InputFileBytes file = read_input_file(path, kMixtureFile);
    if (!file.bytes) {
        return {std::nullopt, {}, file.error};
    }
    return parse_mixture_json(*file.bytes, file_name_of(path));
}

ExerciseSetResult read_exercise_set_file(const std::string& path) {
    const InputFileBytes file = read_input_file(path, kExerciseSetFile);
    if (!file.bytes) {
        return {std::nullopt, file.error};
    }
    return parse_exercise_set(*file.bytes, file_name_of(path));
}

StudentListResult read_student_list_file(const std::string& path) {
    const InputFileBytes file = read_input_file(path, kStudentListFile);
    if (!file.bytes) {
        return {{}, file.error};
    }
    return parse_student_list(*file.bytes, file_name_of(path));
}

} // namespace inputs
