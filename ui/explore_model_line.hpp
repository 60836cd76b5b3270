// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>

namespace ui {

// The line under the Explore page's heading for an opened mixture: its model and parameters,
// "Model: NRTL: τ12 = 0.6, τ21 = -0.1, α = 0.3". Empty for a built-in pair, whose heading
// stays as it was.
QString explore_model_line();

} // namespace ui
