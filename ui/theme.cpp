// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/theme.hpp"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <stdexcept>

namespace ui {

namespace {

// The marker must be the only thing on its line, and its name may hold only letters, digits, '_'
// and '-'. The pattern is compiled once, on first use.
const QRegularExpression& marker_pattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*/\*\s*@variant\s+([A-Za-z0-9_-]+)\s*\*/\s*$)"));
    return pattern;
}

std::runtime_error theme_error(const QString& message) {
    return std::runtime_error(message.toStdString());
}

// When the property already holds `on`, nothing is re-polished. A property that was never set
// counts as different, so even `false` is then stored and the widget re-polished.
void set_look(QWidget* entry, const char* property, bool on) {
    const QVariant current = entry->property(property);
    if (current.isValid() && current.toBool() == on) {
        return;
    }
    entry->setProperty(property, on);
    // Style sheets evaluate property selectors only when a widget is polished.
    QStyle* style = entry->style();
    style->unpolish(entry);
    style->polish(entry);
    entry->update();
}

} // namespace

// Marker lines are themselves dropped, and so are the lines of other variants. Only the variant
// asked for is checked for a second section.
QString theme_variant(const QString& sheet_text, const QString& variant) {
    QStringList shared;
    QStringList selected;
    QString current; // name of the section being read; empty before the first marker
    bool found = false;
    const QStringList lines = sheet_text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QRegularExpressionMatch marker = marker_pattern().match(line);
        if (marker.hasMatch()) {
            current = marker.captured(1);
            if (current == variant) {
                // A second marker for the same name throws even when the first section was empty.
                if (found) {
                    throw theme_error(
                        QStringLiteral("theme defines variant \"%1\" twice").arg(variant));
                }
                found = true;
            }
            continue;
        }
        // Only lines before the first marker are shared; once a marker is read, `current` never
        // becomes empty again.
        if (current.isEmpty()) {
            shared.append(line);
        } else if (current == variant) {
            selected.append(line);
        }
    }
    if (!found) {
        throw theme_error(QStringLiteral("theme has no variant \"%1\"").arg(variant));
    }
    // For example, "a", then the marker for light, then "b", then the marker for dark, then "c",
    // asked for "light", gives "a\nb".
    return (shared + selected).join(QLatin1Char('\n'));
}

QString load_theme(const QString& path, const QString& variant) {
    QFile file(path);
    // Text mode turns "\r\n" into "\n" on reading, so the split on '\n' leaves no '\r' behind.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw theme_error(
            QStringLiteral("cannot read theme file %1: %2").arg(path, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    // Reading can still fail after the file opened, so the error is checked again.
    if (file.error() != QFileDevice::NoError) {
        throw theme_error(
            QStringLiteral("cannot read theme file %1: %2").arg(path, file.errorString()));
    }
    return theme_variant(QString::fromUtf8(bytes), variant);
}

void set_invalid_look(QWidget* entry, bool on) {
    set_look(entry, kInvalidProperty, on);
}

void set_focus_look(QWidget* entry, bool on) {
    set_look(entry, kFocusLookProperty, on);
}

bool has_invalid_look(const QWidget* entry) {
    // A property never set reads as an invalid QVariant, whose toBool() is false.
    return entry->property(kInvalidProperty).toBool();
}

bool has_focus_look(const QWidget* entry) {
    return entry->property(kFocusLookProperty).toBool();
}

} // namespace ui
