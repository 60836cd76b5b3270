// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/model_values.hpp"

#include "thermo/library_models.hpp"

namespace thermo {

LabelledValues model_values(const std::optional<ActivityModel>& model) {
    if (!model) {
        return {};
    }
    if (model->varying) {
        // A library model has no constants of its own to list: its name and its data.
        return {{"Model", model->varying->key}, {"Source", model->varying->title}};
    }
    const ModelDescriptor& d = descriptor(model->kind);
    LabelledValues values = {{"Model", std::string(d.name)}};
    for (std::size_t i = 0; i < d.parameters.size(); ++i) {
        values.emplace_back(std::string(d.parameters[i].key), model->parameters[i]);
    }
    return values;
}

void add_model_rows(ResultTable& table, const std::optional<ActivityModel>& model) {
    for (const auto& [label, value] : model_values(model)) {
        table.row_labels.push_back(label);
        table.rows.push_back({value});
    }
}

void add_model_columns(ResultTable& table, const std::optional<ActivityModel>& model) {
    for (const auto& [label, value] : model_values(model)) {
        table.headers.push_back(label);
        table.rows.front().push_back(value);
    }
}

} // namespace thermo
