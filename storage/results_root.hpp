// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>
#include <functional>

namespace storage {

// Whether this user may create and write the folder: it exists and is writable, or it is
// missing and its parent is. Tests pass their own answer to simulate an unwritable folder.
using FolderWritable = std::function<bool(const QString& folder)>;

// The real check against the file system, for the user running the program.
bool folder_writable(const QString& folder);

// The folder of the running executable, symbolic links resolved.
QString executable_dir();

// Where results go beside the program: inside an application bundle ("Brevant.app" in the
// path) the folder holding the bundle, else the executable's folder itself.
QString program_results_root(const QString& executable_dir);

// Whether a program in `executable_dir` is installed: it runs from the binary folder of the
// install prefix this build was made for, or from a folder named "bin" directly below a standard
// prefix ("/", "/usr", "/usr/local", "/opt/<name>", "~/.local").
bool installed_program_dir(const QString& executable_dir);

// The results root: beside the program when it is not installed (a build tree, an unpacked
// folder) and its "Results" folder can be created and written there, else `documents_dir` +
// "/Brevant". An installed program always uses the documents folder, whoever runs it (root, who
// may write anywhere, included). Never anything else; the runs report a folder they then cannot
// write.
QString choose_results_root(const QString& executable_dir, const QString& documents_dir,
                            const FolderWritable& writable = folder_writable);

// choose_results_root for this process: its executable and the user's documents folder.
// Called once at start-up; the result stays fixed for the life of the process.
QString default_results_root();

} // namespace storage
