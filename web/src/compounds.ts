// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The compound picker: any two of the library's compounds with a model the library has for the
// pair, made into a mixture file by the core (`mixture --compound A --compound B --model M`) and
// opened as an own mixture, so every view, download and link works on it unchanged. Loaded on
// first use with the full core and the compound table, which the first diagram does without.

import { library_pair, load_compound_library, refusal_text, run_command, use_full_core } from "./core";
import { open_mixture_bytes } from "./mixtures";
import type { LibraryPick } from "./state";

declare const BREVANT_COMPOUND_TABLE: string;

let table_loaded = false;

// Fetches the compound table and hands it to the core, once.
export async function load_compound_table(): Promise<void> {
    await use_full_core();
    if (table_loaded) {
        return;
    }
    const response = await fetch(new URL(BREVANT_COMPOUND_TABLE, document.baseURI).href);
    if (!response.ok) {
        throw new Error(`${BREVANT_COMPOUND_TABLE}: HTTP ${response.status}`);
    }
    const problem = load_compound_library(await response.text());
    if (problem) {
        throw new Error(problem);
    }
    table_loaded = true;
}

// The pair's mixture file as the core writes it, opened; or the core's refusal.
export function open_pick(pick: LibraryPick): { bytes: Uint8Array } | { refusal: string } {
    const model = pick.model ? ["--model", pick.model] : [];
    const compounds = pick.compounds.flatMap((name) => ["--compound", name]);
    const outcome = run_command(["mixture", ...compounds, ...model]);
    if (outcome.code !== 0) {
        return { refusal: refusal_text(outcome) };
    }
    const bytes = new TextEncoder().encode(outcome.out);
    const refusal = open_mixture_bytes(`${pick.compounds.join("-")}.json`, bytes, pick);
    return refusal ? { refusal } : { bytes };
}

interface Listing {
    name: string;
    cas: string;
    formula: string;
    Tb: string;
    inconsistent: string;
}

// The core's `compounds TEXT` lines: name, CAS, formula, Tb (°C), models, and a mark when the
// compound's data disagree.
function search(text: string): Listing[] {
    return run_command(["compounds", text])
        .out.split("\n")
        .filter((line) => line.includes("\t"))
        .map((line) => {
            const [name = "", cas = "", formula = "", Tb = "", , inconsistent = ""] = line.split("\t");
            return { name, cas, formula, Tb, inconsistent };
        });
}

function element<K extends keyof HTMLElementTagNameMap>(
    tag: K,
    props: Partial<HTMLElementTagNameMap[K]> = {},
): HTMLElementTagNameMap[K] {
    return Object.assign(document.createElement(tag), props);
}

// Builds the picker into `box`; `use` opens the pair's mixture (the picker's own refusal line
// shows its sentence when the core refuses it).
export function build_picker(box: HTMLElement, use: (pick: LibraryPick) => string | undefined): void {
    const search_field = element("input", { type: "search", id: "compound-search", autocomplete: "off" });
    const search_label = element("label", { htmlFor: "compound-search", textContent: "Search (name, CAS number or formula)" });
    const results = element("select", { id: "compound-results", size: 8 });
    results.setAttribute("aria-label", "Matching compounds (Enter or double-click picks)");
    const pair = element("p", { id: "compound-pair" });
    const model = element("select", { id: "compound-model" });
    const model_label = element("label", { htmlFor: "compound-model", textContent: "Model" });
    const source = element("p", { id: "compound-source" });
    source.setAttribute("role", "status");
    const use_button = element("button", { type: "button", id: "compound-use", textContent: "Use these" });
    const picked: string[] = [];
    let pick: LibraryPick | undefined;

    const list = () => {
        const shown = search(search_field.value);
        results.replaceChildren(
            ...shown.map((c) => {
                const mark = c.inconsistent ? ` (${c.inconsistent})` : "";
                return new Option(`${c.name} · ${c.cas} · ${c.formula} · Tb ${c.Tb} °C${mark}`, c.name);
            }),
        );
        results.selectedIndex = shown.length ? 0 : -1;
    };
    const offer = (asked: string) => {
        pair.textContent = picked.length ? `Compounds: ${picked.join(" + ")}` : "Compounds: pick two (Enter or double-click)";
        pick = undefined;
        model.replaceChildren();
        source.textContent = "";
        source.classList.remove("refusal");
        if (picked.length === 2) {
            const answer = library_pair(picked[0] ?? "", picked[1] ?? "", asked);
            for (const m of answer?.models ?? []) {
                model.append(new Option(m.name, m.key));
            }
            model.value = answer?.model ?? "";
            if (answer?.source) {
                source.textContent = answer.source;
                pick = { compounds: [...picked], model: answer.model };
            } else {
                source.textContent = answer?.problem ?? "";
                source.classList.add("refusal");
            }
        }
        model.disabled = model.options.length === 0;
        use_button.disabled = !pick;
    };
    const pick_current = () => {
        const name = results.value;
        if (!name) {
            return;
        }
        if (picked.length === 2) {
            picked.shift();
        }
        picked.push(name);
        offer(model.value);
        search_field.select(); // the next compound is typed over the last search
    };

    search_field.addEventListener("input", list);
    search_field.addEventListener("keydown", (event) => {
        const step = { ArrowDown: 1, ArrowUp: -1, PageDown: 7, PageUp: -7 }[event.key];
        if (step !== undefined) {
            // The list moves as if it had the focus; the typing stays in the field.
            event.preventDefault();
            results.selectedIndex = Math.max(0, Math.min(results.options.length - 1, results.selectedIndex + step));
        } else if (event.key === "Enter") {
            event.preventDefault();
            pick_current();
        }
    });
    results.addEventListener("keydown", (event) => {
        if (event.key === "Enter") {
            event.preventDefault();
            pick_current();
        }
    });
    results.addEventListener("dblclick", pick_current);
    model.addEventListener("change", () => offer(model.value));
    use_button.addEventListener("click", () => {
        if (pick) {
            const refusal = use(pick);
            if (refusal) {
                source.textContent = refusal;
                source.classList.add("refusal");
            }
        }
    });
    const search_row = element("div", { className: "picker-row" });
    search_row.append(search_label, search_field);
    const model_row = element("div", { className: "picker-row" });
    model_row.append(model_label, model);
    box.replaceChildren(search_row, results, pair, model_row, source, use_button);
    list();
    offer("");
}
