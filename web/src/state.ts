// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The page's state is its address's fragment: the view and its options under brevant-cli's
// names, and an own mixture's file as base64url bytes, or the library pair it was made from
// (compound=A&compound=B&model=M).

import { kFields, view_spec, type ViewName, type ViewSpec } from "./fields";

export interface PageState {
    view: ViewName;
    options: Map<string, string>; // every option the user has set, across views
    mixture?: Uint8Array; // the own mixture's file, when one is chosen instead of a system
    set?: Uint8Array; // a teacher's exercise set's file, on the Practice view
    library?: LibraryPick; // the library pair that mixture was made from (the picker's)
}

// Two compounds of the library (names or CAS numbers) and a model key, as brevant-cli's
// --compound and --model take them.
export interface LibraryPick {
    compounds: string[];
    model: string;
}

export function base64url_encode(bytes: Uint8Array): string {
    let binary = "";
    for (const byte of bytes) {
        binary += String.fromCharCode(byte);
    }
    return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

export function base64url_decode(text: string): Uint8Array | undefined {
    if (!/^[A-Za-z0-9_-]*$/.test(text)) {
        return undefined;
    }
    const padded = text.replace(/-/g, "+").replace(/_/g, "/") + "===".slice((text.length + 3) % 4);
    try {
        return Uint8Array.from(atob(padded), (c) => c.charCodeAt(0));
    } catch {
        return undefined;
    }
}

// The values of fields a view keeps apart (ViewSpec.own), by "<view or shared>:<field>", while
// another view shows its own.
const kept = new Map<string, string>();

function side_of(view: ViewName, field: string): string {
    return view_spec(view)?.own?.[field] ? view : "shared";
}

function initial_of(side: string, field: string): string {
    return view_spec(side)?.own?.[field]?.initial ?? kFields[field]?.initial ?? "";
}

// Shows `view`: a field it keeps apart gets its own last value back, and the other views theirs
// when it is left.
export function enter_view(state: PageState, view: ViewName): void {
    const fields = new Set([...Object.keys(view_spec(state.view)?.own ?? {}), ...Object.keys(view_spec(view)?.own ?? {})]);
    for (const field of fields) {
        const [from, to] = [side_of(state.view, field), side_of(view, field)];
        if (from !== to) {
            kept.set(`${from}:${field}`, state.options.get(field) ?? "");
            state.options.set(field, kept.get(`${to}:${field}`) ?? initial_of(to, field));
        }
    }
    state.view = view;
}

// The same pressure in another unit, to six significant digits; a value that is not a number
// stays as typed.
function pressure_in(value: string, factor: number): string {
    const number = Number(value);
    return value.trim() === "" || !Number.isFinite(number) || !Number.isFinite(factor)
        ? value
        : String(Number((number * factor).toPrecision(6)));
}

function range_in(range: string, factor: number): string {
    const parts = range.split(":");
    return parts.length === 3
        ? [pressure_in(parts[0] ?? "", factor), pressure_in(parts[1] ?? "", factor), parts[2]].join(":")
        : range;
}

// A new unit keeps the pressures the user gave, the ones other views keep apart too: `factor`
// is how many of the new unit one of the old is.
export function carry_pressures(state: PageState, factor: number): void {
    const carry = (field: string, value: string) =>
        field === "pressure-range" ? range_in(value, factor) : pressure_in(value, factor);
    for (const field of ["pressure", "pressure-range"]) {
        state.options.set(field, carry(field, state.options.get(field) ?? ""));
    }
    for (const [key, value] of kept) {
        kept.set(key, carry(key.slice(key.indexOf(":") + 1), value));
    }
}

export function initial_state(): PageState {
    const options = new Map<string, string>();
    for (const field of Object.values(kFields)) {
        options.set(field.name, field.initial);
    }
    return { view: "diagram", options };
}

// Of the two ways to give the reflux, the option of the one chosen.
export function reflux_option(state: PageState): "reflux" | "reflux-factor" {
    return state.options.get("reflux-by") === "R" ? "reflux" : "reflux-factor";
}

// Whether a field of the view is in use: of the two reflux fields, only the chosen one.
export function in_use(state: PageState, field: string): boolean {
    return (field !== "reflux" && field !== "reflux-factor") || field === reflux_option(state);
}

export interface ParsedFragment {
    state: PageState;
    problems: string[]; // what in the address could not be used, in words
    given: Set<string>; // the options the address names
    // An older address that gave the reflux both ways: the multiple is used, R is offered.
    both_refluxes?: { reflux: string; factor: string };
}

export function parse_fragment(fragment: string): ParsedFragment {
    const state = initial_state();
    const problems: string[] = [];
    const params = new URLSearchParams(fragment.replace(/^#/, ""));
    for (const [name, value] of params) {
        if (name === "compound" || name === "model") {
            continue; // a library pair, below
        } else if (name === "view") {
            const spec = view_spec(value);
            if (spec) {
                state.view = spec.name;
            } else {
                problems.push(`unknown view "${value}"`);
            }
        } else if (name === "mixture") {
            const bytes = base64url_decode(value);
            if (bytes) {
                state.mixture = bytes;
                state.options.delete("system");
            } else {
                problems.push("the mixture in the address is not base64url");
            }
        } else if (name === "set") {
            const bytes = base64url_decode(value);
            if (bytes) {
                state.set = bytes;
            } else {
                problems.push("the exercise set in the address is not base64url");
            }
        } else if (kFields[name]?.choices && !kFields[name]?.choices?.includes(value)) {
            // A list's value the list does not have: its first value, and the user told.
            problems.push(`${name} "${value}" is not one of ${kFields[name]?.choices?.join(", ")}`);
        } else if (name in kFields) {
            state.options.set(name, value);
        } else {
            problems.push(`unknown option "${name}"`);
        }
    }
    // A library pair is made into its mixture file when the page restores the address; the
    // core refuses what is missing or unknown.
    if (params.has("compound") || params.has("model")) {
        state.library = { compounds: params.getAll("compound"), model: params.get("model") ?? "" };
        state.mixture = undefined;
        state.options.delete("system");
    }
    // An address restores what it names; a field the view keeps apart starts afresh otherwise.
    kept.clear();
    for (const [field, own] of Object.entries(view_spec(state.view)?.own ?? {})) {
        if (!params.has(field)) {
            state.options.set(field, own.initial);
        }
    }
    // The way the reflux is given follows the option the address names.
    if (params.has("reflux")) {
        state.options.set("reflux-by", params.has("reflux-factor") ? "multiple of Rmin" : "R");
    }
    const both = params.has("reflux") && params.has("reflux-factor");
    return {
        state,
        problems,
        given: new Set(params.keys()),
        both_refluxes: both ? { reflux: params.get("reflux") ?? "", factor: params.get("reflux-factor") ?? "" } : undefined,
    };
}

export function fragment_of(state: PageState): string {
    const params = new URLSearchParams();
    params.set("view", state.view);
    const spec = view_spec(state.view) as ViewSpec;
    for (const name of spec.fields) {
        const value = state.options.get(name) ?? "";
        if ((name === "system" && state.mixture) || name === "reflux-by" || !in_use(state, name)) {
            continue;
        }
        if (value !== "" || !kFields[name]?.optional) {
            params.set(name, value);
        }
    }
    if (state.mixture && state.library && spec.fields.includes("system")) {
        // The short form: the page makes the same file again from the library.
        for (const compound of state.library.compounds) {
            params.append("compound", compound);
        }
        params.set("model", state.library.model);
    } else if (state.mixture && spec.fields.includes("system")) {
        params.set("mixture", base64url_encode(state.mixture));
    }
    if (state.set && state.view === "practice") {
        params.set("set", base64url_encode(state.set));
    }
    return "#" + params.toString();
}
