// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace thermo {

// A small constant table keyed by display strings. It keeps the order in which the entries
// were written (the option lists and the CLI print in that order) and looks keys up by exact,
// case-sensitive match.
template <class Value> class OrderedDict {
public:
    using Entry = std::pair<std::string, Value>;

    OrderedDict(std::initializer_list<Entry> entries) : entries_(entries) {}
    explicit OrderedDict(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    const Value* find(std::string_view key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }

    const Value& at(std::string_view key) const {
        if (const Value* value = find(key)) {
            return *value;
        }
        throw std::out_of_range("no entry named \"" + std::string(key) + "\"");
    }

    bool contains(std::string_view key) const { return find(key) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

} // namespace thermo
