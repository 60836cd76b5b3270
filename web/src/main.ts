// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The page: loads the core, keeps the address's fragment and the views in step, and runs the
// chosen view's command again whenever an input changes.

import { Figure } from "./charts";
import { field_of_refusal } from "./commands";
import { load_core, mmHg_per_unit, needs_full_core, use_full_core } from "./core";
import { save_text, save_workbook, save_blob } from "./downloads";
import { kFields, kViews, view_spec, type ViewSpec } from "./fields";
import { build_form, show_refusal } from "./form";
import { compute_view, csv_of, type Computed } from "./compute";
import { current_second, open_mixture_bytes, opened_mixtures, system_choices } from "./mixtures";
import { explain, present } from "./present";
import { keep_settings, propose_settings } from "./proposal";
import { figure_png, still_png } from "./png";
import { carry_pressures, enter_view, fragment_of, parse_fragment, type PageState } from "./state";

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

let state: PageState = parse_fragment(location.hash).state;
let computed: Computed | undefined;
let figure: Figure;

function spec(): ViewSpec {
    return view_spec(state.view) as ViewSpec;
}

// The browser takes a few milliseconds to replace the address and throttles a page that does
// it too often, so while a slider moves the address follows at most every kAddressDelay ms,
// always ending on the last state.
const kAddressDelay = 100;
let address_written = 0;
let address_timer: number | undefined;

function write_address(new_entry: boolean, at_once = new_entry): void {
    clearTimeout(address_timer);
    address_timer = undefined;
    const wait = address_written + kAddressDelay - performance.now();
    if (!at_once && wait > 0) {
        address_timer = window.setTimeout(() => write_address(false, true), wait);
        return;
    }
    const fragment = fragment_of(state);
    if (fragment !== location.hash) {
        (new_entry ? history.pushState : history.replaceState).call(history, null, "", fragment);
        address_written = performance.now();
    }
}

function show_view(): void {
    for (const tab of document.querySelectorAll<HTMLButtonElement>("#views button")) {
        const current = tab.dataset.view === state.view;
        tab.setAttribute("aria-current", current ? "page" : "false");
        if (current) {
            // On a phone the views scroll sideways in one row: the current one in sight.
            const views = $("views");
            views.scrollLeft = tab.offsetLeft - views.offsetLeft - (views.clientWidth - tab.offsetWidth) / 2;
        }
    }
    const legal = state.view === "legal";
    $("legal").hidden = !legal;
    $("work").hidden = legal;
    $("lab-input").hidden = state.view !== "lab";
    document.title = `Brevant – ${spec().title}`;
    if (!legal) {
        build_form($("form"), spec(), state, system_choices(state), current_second(state), changed);
        explain($("form"));
    }
}

function compute(): void {
    if (state.view === "legal") {
        return;
    }
    const proposed = propose_settings(state);
    if (proposed.length) {
        write_address(false);
        show_view();
    }
    computed = compute_view(state);
    if (!("refusal" in computed)) {
        computed.shown.summary.unshift(...proposed);
    }
    const form = $("form");
    if ("refusal" in computed) {
        const context = {
            reflux_in_use: state.options.get("reflux-factor") ? "reflux-factor" : "reflux",
            range_in_use: state.view === "azeotrope" && (state.options.get("pressure-range") ?? "") !== "",
            last_changed,
        };
        show_refusal(form, field_of_refusal(spec(), computed.refusal, computed.code, context), computed.refusal);
        figure.clear();
        $("results").replaceChildren();
    } else {
        show_refusal(form, "", "");
        figure.show(computed.shown.panels);
        present($("results"), computed.shown);
    }
    const ok = computed !== undefined && !("refusal" in computed);
    $<HTMLButtonElement>("download-csv").disabled = !ok || (computed !== undefined && "idle" in computed && computed.idle === true);
    $<HTMLButtonElement>("download-png").disabled = !ok || !computed || "refusal" in computed || (computed.shown.panels.length === 0 && !computed.shown.still);
    $<HTMLButtonElement>("download-workbook").disabled = !ok || !computed || "refusal" in computed || !computed.shown.workbook;
}

// The field a refusal that names several is put beside.
let last_changed = "";

function changed(name: string, given: string): void {
    last_changed = name;
    // Held axes keep the value ranges drawn when the box was ticked.
    const value = name === "axes" && given !== "" ? figure.value_ranges() : given;
    if (name === "system") {
        if (value.startsWith("mixture:")) {
            state.mixture = opened_mixtures()[Number(value.slice(8))]?.bytes ?? state.mixture;
        } else {
            state.mixture = undefined;
            state.options.set("system", value);
        }
    } else {
        if (name === "unit") {
            carry_pressures(state, mmHg_per_unit(state.options.get("unit") ?? "") / mmHg_per_unit(value));
            state.options.set("axes", ""); // held in the old unit: let go
        }
        state.options.set(name, value);
    }
    write_address(false);
    if (name === "system" || name === "unit") {
        show_view(); // the labels and the pressure slider's range follow
    }
    compute();
}

async function switch_view(view: string): Promise<void> {
    const next = view_spec(view);
    if (!next || next.name === state.view) {
        return;
    }
    if (needs_full_core(next.name)) {
        await use_full_core();
    }
    enter_view(state, next.name);
    write_address(true);
    show_view();
    compute();
    if (state.view === "lab") {
        void open_lab();
    }
}

// The lab view's code and the full core arrive on first use.
async function open_lab(): Promise<void> {
    await use_full_core();
    const lab = await import("./lab");
    lab.open_lab($("lab-input"), () => state, () => compute());
}

async function restore_from_address(): Promise<void> {
    clearTimeout(address_timer); // the address the user went to wins over one still to be written
    address_timer = undefined;
    const parsed = parse_fragment(location.hash);
    state = parsed.state;
    const problems = parsed.problems;
    if (state.mixture || needs_full_core(state.view)) {
        await use_full_core();
    }
    if (state.mixture) {
        const refusal = open_mixture_bytes("mixture-in-the-address.json", state.mixture);
        if (refusal) {
            problems.push(refusal);
            state.mixture = undefined;
            state.options.set("system", state.options.get("system") || kFields.system?.initial || "");
        }
    }
    keep_settings(state);
    show_view();
    compute();
    if (state.view === "lab") {
        await open_lab();
    }
    $("address-problems").textContent = problems.length ? `Not used from the address: ${problems.join("; ")}` : "";
}

async function open_file(file: File): Promise<void> {
    const bytes = new Uint8Array(await file.arrayBuffer());
    await use_full_core();
    const refusal = open_mixture_bytes(file.name, bytes);
    if (refusal) {
        show_refusal($("form"), "system", refusal);
        $("mixture-status").textContent = refusal;
        return;
    }
    $("mixture-status").textContent = `Opened ${file.name}`;
    state.mixture = bytes;
    write_address(false);
    show_view();
    compute();
}

function wire_downloads(): void {
    $("download-csv").addEventListener("click", () => {
        const csv = csv_of(state);
        if (csv !== undefined) {
            save_text(csv, `brevant-${state.view}.csv`, "text/csv");
        }
    });
    $("download-png").addEventListener("click", async () => {
        if (computed && !("refusal" in computed)) {
            const { still, caption } = computed.shown;
            const png = still ? still_png(still, caption) : figure_png(figure.shown(), caption);
            save_blob(await png, `brevant-${state.view}.png`);
        }
    });
    $("download-workbook").addEventListener("click", async () => {
        const workbook = computed && !("refusal" in computed) ? computed.shown.workbook : undefined;
        const block = typeof workbook === "function" ? workbook() : workbook;
        if (block) {
            await save_workbook(block, `brevant-${state.view}.xlsx`);
        }
    });
    $("share-link").addEventListener("click", () => {
        write_address(false, true);
        const link = location.href.split("#")[0] + fragment_of(state);
        const field = $<HTMLInputElement>("link-text");
        field.value = link;
        field.select(); // ready to copy where the clipboard is not ours to write
        $("link-status").textContent = "";
        void navigator.clipboard
            ?.writeText(link)
            .then(() => ($("link-status").textContent = "Copied"))
            .catch(() => undefined);
    });
}

function wire_inputs(): void {
    $("form").addEventListener("submit", (event) => event.preventDefault());
    for (const view of kViews) {
        const tab = document.createElement("button");
        tab.type = "button";
        tab.textContent = view.title;
        tab.dataset.view = view.name;
        tab.addEventListener("click", () => void switch_view(view.name));
        $("views").append(tab);
    }
    $<HTMLInputElement>("open-mixture").addEventListener("change", (event) => {
        const file = (event.target as HTMLInputElement).files?.[0];
        if (file) {
            void open_file(file);
        }
    });
    document.addEventListener("dragover", (event) => event.preventDefault());
    document.addEventListener("drop", (event) => {
        event.preventDefault();
        const file = event.dataTransfer?.files[0];
        if (file && state.view !== "lab") {
            void open_file(file);
        }
    });
    addEventListener("hashchange", () => void restore_from_address());
    // A printed page has the figure's numbers unfolded.
    addEventListener("beforeprint", () => {
        document.querySelectorAll("details.numbers").forEach((fold) => fold.setAttribute("open", ""));
        figure.resize();
    });
    addEventListener("afterprint", () => figure.resize());
    // A page closed within the address's delay keeps its last state for the next visit.
    addEventListener("pagehide", () => address_timer !== undefined && write_address(false, true));
    wire_downloads();
}

async function start(): Promise<void> {
    figure = new Figure($("figure"));
    wire_inputs();
    try {
        await load_core();
    } catch (problem) {
        $("status").textContent = `The calculation core could not be loaded: ${String(problem)}`;
        return;
    }
    $("status").textContent = "";
    await restore_from_address();
    document.body.dataset.ready = "true";
    if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
        void navigator.serviceWorker.register("sw.js").catch(() => undefined);
    }
}

void start();
