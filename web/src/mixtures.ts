// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The built-in systems as the core lists them, and the user's own mixture files, read by the
// core from their bytes (a file the core refuses opens nothing).

import { put_file, refusal_text, remove_file, run_command } from "./core";
import type { SystemChoice } from "./form";
import type { LibraryPick, PageState } from "./state";

export interface Opened {
    name: string; // the mixture's own name, from its file
    bytes: Uint8Array;
    path: string; // the file in the core's memory
    mvc: string;
    lvc: string;
    library?: LibraryPick; // the library pair it was made from, for the address's short form
}

interface BuiltIn {
    type: string;
    key: string;
    mvc: string;
    lvc: string;
}

const opened: Opened[] = [];
let built_ins: BuiltIn[] | undefined;

function same_bytes(a: Uint8Array, b: Uint8Array): boolean {
    return a.length === b.length && a.every((byte, i) => byte === b[i]);
}

export function opened_mixtures(): Opened[] {
    return opened;
}

function systems(): BuiltIn[] {
    if (!built_ins) {
        built_ins = run_command(["systems"])
            .out.split("\n")
            .filter((line) => line.includes("\t"))
            .map((line) => {
                const [type = "", key = "", mvc = "", lvc = ""] = line.split("\t");
                return { type, key, mvc, lvc };
            });
    }
    return built_ins;
}

// Opens a mixture file (made from `library`, when the picker made it); the core's sentence when
// it refuses it.
export function open_mixture_bytes(file_name: string, bytes: Uint8Array, library?: LibraryPick): string | undefined {
    const known = opened.find((mixture) => same_bytes(mixture.bytes, bytes));
    if (known) {
        known.library = library ?? known.library;
        return undefined;
    }
    const path = put_file(`mixture-${opened.length + 1}`, file_name, bytes);
    const outcome = run_command(["systems", "--mixture", path]);
    if (outcome.code !== 0) {
        remove_file(path); // a refused file is not kept
        return refusal_text(outcome);
    }
    const [, name = file_name, mvc = "", lvc = ""] = outcome.out.trim().split("\t");
    opened.push({ name, bytes, path, mvc, lvc, library });
    return undefined;
}

export function mixture_of(state: PageState): Opened | undefined {
    const bytes = state.mixture;
    return bytes ? opened.find((mixture) => same_bytes(mixture.bytes, bytes)) : undefined;
}

export function system_choices(state: PageState): SystemChoice[] {
    const choices: SystemChoice[] = systems().map((s) => ({ type: s.type, key: s.key, label: s.key }));
    const current = mixture_of(state);
    opened.forEach((mixture, i) => {
        // A pair picked with two models makes two mixtures of one name: the model tells them apart.
        const label = mixture.library ? `${mixture.name} · ${mixture.library.model}` : mixture.name;
        choices.push({ type: "Own Mixture", key: mixture === current ? "mixture:current" : `mixture:${i}`, label });
    });
    return choices;
}

// The component whose fraction the composition is: the key's second name, or an own
// mixture's less volatile component.
export function current_second(state: PageState): string {
    const mixture = mixture_of(state);
    if (mixture) {
        return mixture.lvc;
    }
    const key = state.options.get("system") ?? "";
    const system = systems().find((s) => s.key === key);
    if (!system) {
        return "";
    }
    return key === `${system.mvc}-${system.lvc}` ? system.lvc : system.mvc;
}
