// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// From the page's state to brevant-cli's command line, and from a refusal back to the field
// it is about.

import { kFields, view_spec, type ViewSpec } from "./fields";
import type { PageState } from "./state";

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
    if (state.view === "mccabe-thiele" && name === "reflux") {
        return value("reflux-factor") !== "";
    }
    return false;
}

const kWordsOfFields: [RegExp, string][] = [
    [/pressure-range|pressure range/i, "pressure-range"],
    [/reflux|multiple of/i, "reflux"],
    [/distillate|\bxD\b/i, "distillate"],
    [/bottoms|\bxB\b/i, "bottoms"],
    [/feed quality|\bq\b/i, "q"],
    [/feed|\bzF\b/i, "feed"],
    [/composition type/i, "type"],
    [/composition|fraction/i, "composition"],
    [/points/i, "points"],
    [/temperature/i, "temperature"],
    [/alpha/i, "alpha"],
    [/component/i, "component"],
    [/unit/i, "unit"],
    [/mixture|system/i, "system"],
    [/pressure|mmHg|kPa|bar|atm|psi/i, "pressure"],
];

// The field a refusal is about: the first of the view's fields its sentence names (for the
// reflux, the one of its two fields in use); a result the core cannot trust is about the
// condition the diagram is computed at.
export function field_of_refusal(view: ViewSpec, sentence: string, code: number, reflux_in_use = "reflux"): string {
    const condition = view.fields.includes("temperature") ? "temperature" : "pressure";
    if (code === 3 && view.name !== "mccabe-thiele") {
        return condition;
    }
    for (const [words, field] of kWordsOfFields) {
        if (view.fields.includes(field) && words.test(sentence)) {
            return field === "reflux" ? reflux_in_use : field;
        }
    }
    return code === 3 ? condition : (view.fields[0] ?? "system");
}
