// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A view's command run in the core, and its answer turned into what the view shows: a result,
// or the core's refusal (then nothing is drawn).

import { diagram_workbook, explore_workbook } from "./blocks";
import { command_args } from "./commands";
import { view_spec } from "./fields";
import { with_comparison, with_held_axes } from "./compare";
import { block_model_values, dew_line, drawable, point_still, refusal_text, run_command, type Outcome } from "./core";
import { off_thread } from "./core_thread";
import { mixture_of } from "./mixtures";
import { with_raoult } from "./raoult";
import type { CoreJson, Shown, StillView } from "./results";
import type { PageState } from "./state";
import { azeotrope_shown, diagram_shown, pxy_shown, type DewLine } from "./view_diagrams";
import { dew_shown } from "./view_dew";
import { column_shown } from "./view_column";
import { point_shown } from "./view_point";

// `idle`: what a view shows before it has a command to run (the lab view before Fit). A refusal
// keeps the core's value of it (`value`, JSON: the option it is about), for the field beside
// which it stands.
export type Refused = { refusal: string; code: number; value?: string };
export type Computed = { shown: Shown; idle?: boolean } | Refused;

// A command's refusal as the view shows it: the sentence as brevant-cli writes it, and its option.
export function refused(outcome: Outcome): Refused {
    return { refusal: refusal_text(outcome), code: outcome.code, value: outcome.refusal };
}

// The lab view registers itself here once its code has loaded: its command (or what it shows
// before there are data), and its results and CSV, computed off the page's thread (undefined
// when a newer request replaced the one asked for).
export interface LabHooks {
    args(state: PageState, mixture_path: string | undefined): string[] | Shown;
    computed(args: string[], state: PageState): Promise<Computed | undefined>;
    csv(args: string[], state: PageState): Promise<string | undefined>;
}
let lab: LabHooks | undefined;
export function set_lab_hooks(hooks: LabHooks): void {
    lab = hooks;
}

// The Practice view registers the same three once its code has loaded.
let practice: LabHooks | undefined;
export function set_practice_hooks(hooks: LabHooks): void {
    practice = hooks;
}

const kNothingShown: Shown = { panels: [], caption: [], summary: [], warnings: [] };

function hooks_of(view: string): LabHooks | undefined {
    return view === "lab" ? lab : practice;
}

function args_of(state: PageState): string[] | Shown {
    const mixture = mixture_of(state)?.path;
    if (state.view !== "lab" && state.view !== "practice") {
        return command_args(state, mixture);
    }
    return hooks_of(state.view)?.args(state, mixture) ?? kNothingShown;
}

function dew_of(args: string[]): DewLine | undefined {
    const text = drawable(dew_line(args));
    return text ? (JSON.parse(text) as DewLine) : undefined;
}

function shown_of(state: PageState, json: CoreJson, runtime_s: number, args: string[]): Computed {
    switch (state.view) {
        case "diagram":
            return { shown: diagram_shown(json, () => diagram_workbook(args.slice(1), runtime_s), dew_of(args)) };
        case "dew":
            return { shown: dew_shown(json) };
        case "point": {
            const still = drawable(point_still(args.slice(1)));
            return {
                shown: point_shown(json, still ? (JSON.parse(still) as StillView) : undefined, () =>
                    block_model_values(args.slice(1)),
                ),
            };
        }
        case "pxy":
            return { shown: pxy_shown(json, dew_of(args)) };
        case "azeotrope":
            return { shown: azeotrope_shown(json) };
        case "mccabe-thiele": {
            // The equilibrium curve under the staircase: the diagram at the same pressure.
            const system = args.slice(1, 3);
            const pressure = state.options.get("pressure") ?? "";
            const curve = run_command([
                "diagram",
                ...system,
                "--pressure",
                pressure,
                "--unit",
                json.unit,
                "--points",
                "100",
                "--format",
                "json",
            ]);
            return { shown: column_shown(json, JSON.parse(curve.code === 0 ? curve.out : "{}") as CoreJson) };
        }
        default:
            return { refusal: "this view has no results", code: 2 };
    }
}

// The Explore views' saved block, computed by the core for the same command line when it is
// asked for (not on every slider move). The azeotrope at one pressure has none.
function with_block(computed: Computed, state: PageState, args: string[]): Computed {
    const has_block =
        ["mccabe-thiele", "pxy"].includes(state.view) || (state.view === "azeotrope" && args.includes("--pressure-range"));
    if ("refusal" in computed || !has_block) {
        return computed;
    }
    return { shown: { ...computed.shown, workbook: () => explore_workbook(args) } };
}

// The view's results; the lab view's arrive later (a fit of many rows takes seconds).
export function compute_view(state: PageState): Computed | Promise<Computed | undefined> {
    const args = args_of(state);
    if (!Array.isArray(args)) {
        return { shown: args, idle: true };
    }
    if (state.view === "lab" || state.view === "practice") {
        return hooks_of(state.view)?.computed(args, state) ?? { refusal: `the ${state.view} code is not loaded`, code: 2 };
    }
    const start = performance.now();
    if (long_sweep(state, args)) {
        const mixture = mixture_of(state);
        const files: [string, Uint8Array][] = mixture ? [[mixture.path, mixture.bytes]] : [];
        return off_thread("view", { files, calls: [{ run: [...args, "--format", "json"] }] }).then(
            (answers) => answers && computed_of(state, args, answers[0] as Outcome, (performance.now() - start) / 1000),
        );
    }
    const outcome = run_command([...args, "--format", "json"]);
    return computed_of(state, args, outcome, (performance.now() - start) / 1000);
}

// A sweep over many pressures takes a good part of a second: it runs in the core's worker, so
// typing its range stays fluid (each keystroke's sweep replaces the one before).
const kLongSweep = 100;
function long_sweep(state: PageState, args: string[]): boolean {
    const at = args.indexOf("--pressure-range");
    return state.view === "azeotrope" && at > 0 && Number(args[at + 1]?.split(":")[2]) > kLongSweep;
}

function computed_of(state: PageState, args: string[], outcome: Outcome, runtime_s: number): Computed {
    if (outcome.code !== 0) {
        return refused(outcome);
    }
    const json = JSON.parse(outcome.out) as CoreJson;
    const computed = with_block(shown_of(state, json, runtime_s, args), state, args);
    if ("refusal" in computed) {
        return computed;
    }
    let shown = with_comparison(computed.shown, state, args);
    if (state.options.get("raoult") === "1" && ["mccabe-thiele", "pxy"].includes(state.view)) {
        shown = with_raoult(shown, args);
    }
    const held = view_spec(state.view)?.fields.includes("axes") ? (state.options.get("axes") ?? "") : "";
    return { shown: with_held_axes(shown, held) };
}

// The view's table as brevant-cli prints it with --format csv.
export async function csv_of(state: PageState): Promise<string | undefined> {
    const args = args_of(state);
    if (!Array.isArray(args)) {
        return undefined;
    }
    if (state.view === "lab" || state.view === "practice") {
        return hooks_of(state.view)?.csv(args, state);
    }
    const outcome = run_command([...args, "--format", "csv"]);
    return outcome.code === 0 ? outcome.out : undefined;
}
