// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A core table as the page's saved blocks read it: {"headers", "labels", "rows"}, numbers as
// numbers and texts as texts.
#pragma once

#include "thermo/result_tables.hpp"

#include <nlohmann/json.hpp>

nlohmann::json cell_json(const thermo::Cell& cell);
nlohmann::json table_json(const thermo::ResultTable& table);
