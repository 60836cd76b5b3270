// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>
#include <stdexcept>

namespace ui {

// An asset file that is missing or cannot be read; start-up stops on it before any window.
struct AssetError : std::runtime_error {
    explicit AssetError(const QString& path);
    QString path;
};

// The asset folder beside the program's own files: "Assets", or "assets" as it ships on
// file systems that tell the cases apart. `program_dir` is the executable's folder; an
// installed layout (bin/ next to share/brevant/) is looked at too. Throws AssetError.
QString asset_folder(const QString& program_dir);

// Absolute path of a file in the asset folder; throws AssetError when it is not a readable file.
QString asset_file(const QString& program_dir, const QString& name);

inline const char* const kIconFile = "hvicon.ico";
inline const char* const kPictureFile = "VLE Diagram V2.png";
inline const char* const kThemeFile = "brevant-theme.qss";

} // namespace ui
