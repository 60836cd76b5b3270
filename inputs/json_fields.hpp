// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>

namespace inputs {

// A refused field: the field's path and what is wrong, without the file's name. Thrown only
// between the readers of one file and caught where the file is read, so that the public
// functions return one sentence and never throw.
struct FieldRefusal {
    QString text;
};

// The members of one JSON object, each read strictly and named by its whole path in a refusal
// ("components[0].antoine.B: a positive number is needed, found -3").
class JsonFields {
public:
    JsonFields(const QJsonObject& object, QString path);

    // The path of one member: "components[0].antoine.B", or "name" at the top.
    QString field(const QString& key) const;
    [[noreturn]] void refuse(const QString& key, const QString& problem) const;

    // Refuses a member that is not one of `keys`, and a member of `keys` that is missing
    // (unless listed in `optional`).
    void expect(const QStringList& keys, const QStringList& optional = {}) const;

    double number(const QString& key) const;   // any finite number
    double positive(const QString& key) const; // a finite number > 0
    std::optional<double> optional_number(const QString& key) const;
    // A non-empty text of at most `max_length` characters without control characters.
    QString name(const QString& key, int max_length) const;
    QString text(const QString& key) const; // any text, empty allowed
    JsonFields object(const QString& key) const;
    QJsonArray array(const QString& key) const;
    const QJsonObject& json() const { return object_; }

private:
    QJsonValue value(const QString& key) const;

    QJsonObject object_;
    QString path_;
};

// A value as a refusal quotes it: numbers in their shortest form, texts in quotes, anything
// else as compact JSON, cut after 40 characters.
QString found_text(const QJsonValue& value);

} // namespace inputs
