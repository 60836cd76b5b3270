// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// From the page's state to brevant-cli's command line, and from a refusal back to the field
// it is about.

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

// The lab command's refusals that are about one of its fields; any other is about the data,
// told in full beside them and nowhere else.
const kLabFields: [RegExp, string][] = [
    [/^unknown (system|mixture)|--system|--mixture/, "system"],
    [/^unknown component|--component/, "component"],
    [/--pressure/, "pressure"],
    [/^unknown unit|--unit/, "unit"],
    [/--alpha/, "alpha"],
];

export interface RefusalContext {
    reflux_in_use?: string; // of the two reflux fields, the one chosen
    range_in_use?: boolean; // the azeotrope view sweeps its pressure range
    last_changed?: string; // the field the user changed last
}

// The field a refusal is about: the field the user changed last if the sentence names it, else
// the first of the view's fields it names (for the reflux, the one of its two fields in use); a
// result the core cannot trust is about the condition the diagram is computed at.
export function field_of_refusal(view: ViewSpec, sentence: string, code: number, context: RefusalContext = {}): string {
    if (view.name === "lab") {
        return kLabFields.find(([words]) => words.test(sentence))?.[1] ?? "";
    }
    const condition = view.fields.includes("temperature") ? "temperature" : context.range_in_use ? "pressure-range" : "pressure";
    if (code === 3 && view.name !== "mccabe-thiele") {
        return condition;
    }
    const named = kWordsOfFields.filter(([words, field]) => view.fields.includes(field) && words.test(sentence)).map(([, field]) => field);
    const last = context.last_changed === "reflux-factor" ? "reflux" : context.last_changed;
    const field = named.find((name) => name === last) ?? named[0];
    if (field === undefined) {
        return code === 3 ? condition : (view.fields[0] ?? "system");
    }
    if (field === "reflux") {
        return context.reflux_in_use ?? "reflux";
    }
    return field === "pressure" && context.range_in_use ? "pressure-range" : field;
}
