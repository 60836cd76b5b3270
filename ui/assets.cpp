// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/assets.hpp"

#include <QDir>
#include <QFileInfo>

namespace ui {

// The path is kept as a member, so a handler can name the file without parsing the message.
AssetError::AssetError(const QString& path)
    : std::runtime_error("cannot read the asset file " + path.toStdString()), path(path) {}

// Candidates are tried in order and the first existing directory wins. canonicalFilePath resolves
// ".." and symbolic links. The failure names the first candidate.
QString asset_folder(const QString& program_dir) {
    const QDir dir(program_dir);
    const QStringList candidates = {dir.filePath("Assets"), dir.filePath("assets"),
                                    dir.filePath("../share/brevant/Assets")};
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isDir()) {
            return QFileInfo(candidate).canonicalFilePath();
        }
    }
    throw AssetError(dir.filePath("Assets"));
}

QString asset_file(const QString& program_dir, const QString& name) {
    QString folder;
    try {
        folder = asset_folder(program_dir);
    } catch (const AssetError&) {
        throw AssetError(QDir(program_dir).filePath("Assets/" + name));
    }
    const QString path = QDir(folder).absoluteFilePath(name);
    const QFileInfo info(path);
    // A directory with the file's name, or an unreadable file, fails the same way as a missing
    // one.
    if (!info.isFile() || !info.isReadable()) {
        throw AssetError(path);
    }
    return path;
}

} // namespace ui
