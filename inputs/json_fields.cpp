// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/json_fields.hpp"

#include "thermo/numbers.hpp"

#include <QJsonDocument>
#include <cmath>
#include <utility>

namespace inputs {

namespace {

constexpr int kFoundLimit = 40;

bool has_control_character(const QString& text) {
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            return true;
        }
    }
    return false;
}

} // namespace

QString found_text(const QJsonValue& value) {
    if (value.isDouble()) {
        return QString::fromStdString(thermo::entered_text(value.toDouble()));
    }
    QString text;
    if (value.isObject()) {
        text = QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    } else if (value.isArray()) {
        text = QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    } else if (value.isString()) {
        text = '"' + value.toString() + '"';
    } else {
        text = value.isBool() ? (value.toBool() ? "true" : "false") : "null";
    }
    return text.size() > kFoundLimit ? text.left(kFoundLimit) + "..." : text;
}

JsonFields::JsonFields(const QJsonObject& object, QString path)
    : object_(object), path_(std::move(path)) {}

QString JsonFields::field(const QString& key) const {
    return path_.isEmpty() ? key : path_ + "." + key;
}

void JsonFields::refuse(const QString& key, const QString& problem) const {
    throw FieldRefusal{field(key) + ": " + problem};
}

void JsonFields::expect(const QStringList& keys, const QStringList& optional) const {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (!keys.contains(it.key()) && !optional.contains(it.key())) {
            refuse(it.key(), QStringLiteral("this field is not part of a mixture file"));
        }
    }
    for (const QString& key : keys) {
        if (!object_.contains(key)) {
            refuse(key, QStringLiteral("this field is missing"));
        }
    }
}

QJsonValue JsonFields::value(const QString& key) const {
    if (!object_.contains(key)) {
        refuse(key, QStringLiteral("this field is missing"));
    }
    return object_.value(key);
}

double JsonFields::number(const QString& key) const {
    const QJsonValue v = value(key);
    if (!v.isDouble()) {
        refuse(key, "a number is needed, found " + found_text(v));
    }
    // JSON has no infinity and Qt refuses numbers beyond a double; checked all the same.
    if (!std::isfinite(v.toDouble())) {
        refuse(key, "a finite number is needed, found " + found_text(v));
    }
    return v.toDouble();
}

double JsonFields::positive(const QString& key) const {
    const double v = number(key);
    if (!(v > 0)) {
        refuse(key, "a positive number is needed, found " + found_text(v));
    }
    return v;
}

std::optional<double> JsonFields::optional_number(const QString& key) const {
    return object_.contains(key) ? std::optional<double>(number(key)) : std::nullopt;
}

QString JsonFields::text(const QString& key) const {
    const QJsonValue v = value(key);
    if (!v.isString()) {
        refuse(key, "a text in quotes is needed, found " + found_text(v));
    }
    return v.toString();
}

QString JsonFields::name(const QString& key, int max_length) const {
    const QString text = this->text(key);
    if (text.trimmed().isEmpty()) {
        refuse(key, QStringLiteral("a name is needed, found an empty text"));
    }
    if (text != text.trimmed()) {
        refuse(key, QStringLiteral("a name may not begin or end with spaces"));
    }
    if (text.size() > max_length) {
        refuse(key, QStringLiteral("a name of at most %1 characters is needed, found %2")
                        .arg(max_length)
                        .arg(text.size()));
    }
    if (has_control_character(text)) {
        refuse(key, QStringLiteral("a name may not hold control characters such as line breaks"));
    }
    return text;
}

JsonFields JsonFields::object(const QString& key) const {
    const QJsonValue v = value(key);
    if (!v.isObject()) {
        refuse(key, "an object in braces { } is needed, found " + found_text(v));
    }
    return JsonFields(v.toObject(), field(key));
}

QJsonArray JsonFields::array(const QString& key) const {
    const QJsonValue v = value(key);
    if (!v.isArray()) {
        refuse(key, "a list in brackets [ ] is needed, found " + found_text(v));
    }
    return v.toArray();
}

} // namespace inputs
