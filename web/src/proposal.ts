// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// As on the desktop, a new system, pressure or unit makes the McCabe-Thiele view propose column
// settings it can step off (below an azeotrope, or a reflux ratio where Rmin is 0): the core
// proposes, the page fills the fields in and says why once. An opened address keeps its own.

import { command_args } from "./commands";
import { column_proposal, drawable } from "./core";
import { mixture_of } from "./mixtures";
import type { PageState } from "./state";

let looked_at: string | undefined; // the context the settings were last proposed for

function context_of(state: PageState): string {
    const system = mixture_of(state)?.path ?? state.options.get("system") ?? "";
    return [system, state.options.get("pressure"), state.options.get("unit")].join("\n");
}

// The address's settings stand as given.
export function keep_settings(state: PageState): void {
    looked_at = context_of(state);
}

// The proposal's words when the settings were just changed to it, each line apart.
export function propose_settings(state: PageState): string[] {
    const context = context_of(state);
    if (state.view !== "mccabe-thiele" || context === looked_at) {
        return [];
    }
    looked_at = context;
    const text = drawable(column_proposal(command_args(state, mixture_of(state)?.path)));
    if (text === undefined) {
        return [];
    }
    const proposal = JSON.parse(text) as { words: string[]; feed: string; distillate: string; bottoms: string; reflux?: string };
    state.options.set("feed", proposal.feed);
    state.options.set("distillate", proposal.distillate);
    state.options.set("bottoms", proposal.bottoms);
    if (proposal.reflux !== undefined) {
        state.options.set("reflux", proposal.reflux);
        state.options.set("reflux-by", "R");
    }
    // The page steps off the proposed settings at once: nothing is left for the user to do.
    return proposal.words.map((line, i) => (i === proposal.words.length - 1 ? `${line}.` : line));
}
