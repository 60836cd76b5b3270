// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// What the Explore views need beside brevant-cli's commands, in the full module only: the first
// diagram's module stays small, and the page loads the full one for these views.
#include "cli/point_still.hpp"
#include "web/core/column_proposal.hpp"
#include "web/core/explore_blocks.hpp"
#include "web/core/raoult_curves.hpp"

#include <emscripten/bind.h>

EMSCRIPTEN_BINDINGS(brevant_explore) {
    emscripten::function("exploreBlock", &explore_block);
    emscripten::function("diagramBlock", &diagram_block);
    emscripten::function("blockModelValues", &block_model_values);
    emscripten::function("raoultCurves", &raoult_curves);
    emscripten::function("columnProposal", &column_proposal);
    emscripten::function("pointStill", &cli::point_still_json);
}
