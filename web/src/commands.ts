// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// From the page's state to brevant-cli's command line, and from a refusal back to the field
// it is about.

import { refusal_in } from "./core";
import { kFields, view_spec, type ViewSpec } from "./fields";
import { in_use, type PageState } from "./state";

// What a view's options become on the command line (mixture_path: the own mixture in the core's
// memory, when one is chosen). The lab view adds its --data itself.
export function command_args(state: PageState, mixture_path: string | undefined): string[] {
    const spec = view_spec(state.view) as ViewSpec;
    const args: string[] = [state.view];
    const value = (name: string) => state.options.get(name) ?? "";
    for (const name of spec.fields) {
        if (name === "system") {
            args.push(...(mixture_path ? ["--mixture", mixture_path] : ["--system", value(name)]));
            continue;
        }
        if (kFields[name]?.page_only || skipped(state, name)) {
            continue;
        }
        args.push(`--${name}`, value(name));
    }
    return args;
}

// Optional options left empty are left out, and so is what the other way of giving the same
// thing replaces: a pressure range replaces the one pressure, a multiple of Rmin the ratio.
function skipped(state: PageState, name: string): boolean {
    const value = (option: string) => state.options.get(option) ?? "";
    if (kFields[name]?.optional && value(name) === "") {
        return true;
    }
    if (state.view === "lab" && name === "pressure") {
        return value(name) === ""; // the data's pressure column
    }
    if (state.view === "azeotrope" && name === "pressure") {
        return value("pressure-range") !== "";
    }
    if (!in_use(state, name)) {
        return true;
    }
    return false;
}

export interface RefusalContext {
    reflux_in_use?: string; // of the two reflux fields, the one shown
    range_in_use?: boolean; // the azeotrope view sweeps its pressure range
    last_changed?: string; // the field the user changed last
}

// A refusal as the view keeps it: its exit code and the core's value of it (JSON: the option it
// is about as the fields name it, "" for none, and the other options it concerns), if any.
export interface RefusalAbout {
    code: number;
    value?: string;
}

// The field of the view where an option of the core's is entered: a mixture file or library
// pair is chosen in the system field, the reflux in whichever of its two fields is shown, and
// an azeotrope view's pressure by its range while one is given.
function field_of_option(view: ViewSpec, option: string, context: RefusalContext): string | undefined {
    const library = ["mixture", "compound", "compound2"].includes(option) || (option === "model" && view.name !== "lab");
    const reflux = option === "reflux" || option === "reflux-factor";
    const field = library
        ? "system"
        : reflux
          ? (context.reflux_in_use ?? option)
          : option === "pressure" && context.range_in_use
            ? "pressure-range"
            : option;
    return view.fields.includes(field) ? field : undefined;
}

// The field a refusal stands beside: the field of its option, or of the field the user changed
// last when the refusal concerns that one too (bottoms, feed and distillate out of order). The
// lab view's refusals about its data belong to no field (they are told beside the data); any
// other refusal that names no field of the view is about its condition when the core cannot
// trust the result, else about the view's first field.
export function field_of_refusal(view: ViewSpec, refused: RefusalAbout, context: RefusalContext = {}): string {
    const refusal = (refused.value ? refusal_in(refused.value) : undefined) ?? { code: refused.code, option: "", sentence: "" };
    const field = (option: string) => field_of_option(view, option, context);
    const own = field(refusal.option);
    if (view.name === "lab") {
        return own ?? "";
    }
    const concerned = [refusal.option, ...(refusal.also ?? [])].map(field);
    const last = context.last_changed ? field(context.last_changed) : undefined;
    const chosen = last !== undefined && concerned.includes(last) ? last : own;
    if (chosen !== undefined) {
        return chosen;
    }
    if (refusal.code === 3) {
        return view.fields.includes("temperature") ? "temperature" : context.range_in_use ? "pressure-range" : "pressure";
    }
    return view.fields[0] ?? "system";
}
