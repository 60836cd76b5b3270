// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The fitted mixture file of `brevant-cli lab --write-mixture` (natively and in the page's
// module): the same rules as the desktop's writer, with POSIX calls only.
#include "cli/lab_files.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {

bool same_file(const struct stat& a, const std::string& other) {
    struct stat b {};
    return !other.empty() && ::stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// What stands at a path that is not a regular file, named as the desktop's writer names it.
std::string what_is_there(const std::string& path, const struct stat& there) {
    switch (there.st_mode & S_IFMT) {
    case S_IFLNK: {
        std::string target(4096, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        target.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        return "a symbolic link to " + target;
    }
    case S_IFDIR:
        return "a folder";
    case S_IFIFO:
        return "a named pipe";
    case S_IFSOCK:
        return "a socket";
    default:
        return "a device";
    }
}

// Why the mixture file must not be written; empty when it may.
std::string refusal(const LabRequest& request) {
    const std::string& path = request.mixture_file;
    if (path.ends_with('/')) {
        return path + " ends with \"/\", so it names a folder: give the name of a file";
    }
    struct stat there {};
    if (::lstat(path.c_str(), &there) != 0) {
        return {};
    }
    if (!S_ISREG(there.st_mode)) {
        return path + " is " + what_is_there(path, there) +
               ", not a regular file; a mixture file goes to a new file or over a file of its own";
    }
    if (same_file(there, request.data_path)) {
        return path + " is the data file that was fitted; give the mixture file another name";
    }
    if (!request.replace_mixture) {
        return path + " already exists; add --overwrite to replace it";
    }
    return {};
}

} // namespace

// Written whole beside the target under a name of its own (created exclusively), then renamed
// over it: a failed write leaves no half file.
bool write_mixture_output(const LabRequest& request, const std::string& bytes,
                          std::string& reason) {
    reason = refusal(request);
    if (!reason.empty()) {
        return false;
    }
    // A name of this process's own: one left behind by a killed run blocks nothing.
    std::string part;
    std::FILE* file = nullptr;
    for (int attempt = 0; !file && attempt < 100; ++attempt) {
        part = request.mixture_file + ".part-" + std::to_string(::getpid()) + "-" +
               std::to_string(attempt);
        file = std::fopen(part.c_str(), "wx");
        if (!file && errno != EEXIST) {
            break;
        }
    }
    if (!file) {
        reason = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(part.c_str(), request.mixture_file.c_str()) != 0) {
        reason = std::strerror(errno);
        std::remove(part.c_str());
        return false;
    }
    return true;
}

} // namespace cli
