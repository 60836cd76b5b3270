// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The page: loads the core, keeps the address's fragment and the views in step, and runs the
// chosen view's command again whenever an input changes.

import { Figure } from "./charts";
import { field_of_refusal } from "./commands";
import { load_core, mmHg_per_unit, needs_full_core, use_full_core, view_inputs } from "./core";
import { save_text, save_workbook, save_blob } from "./downloads";
import { kFields, kViews, use_input_model, view_spec, type ViewSpec } from "./fields";
import { build_form, show_refusal } from "./form";
import { compute_view, csv_of, type Computed } from "./compute";
import { on_busy } from "./core_thread";
import { current_second, open_mixture_bytes, opened_mixtures, system_choices } from "./mixtures";
import { explain, present } from "./present";
import { keep_settings, propose_settings } from "./proposal";
import { keep_offline, load_part } from "./release";
import { compound_picker, toggle_picker } from "./compound_control";
import { carry_pressures, enter_view, fragment_of, parse_fragment, type LibraryPick, type PageState } from "./state";

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// Read from the address once the core has given the input model.
let state: PageState = { view: "diagram", options: new Map() };
let computed: Computed | undefined;
let figure: Figure;

function spec(): ViewSpec {
    const view = view_spec(state.view) as ViewSpec;
    if (view.name !== "practice") {
        return view;
    }
    // An exercise set names its kinds, systems and unit; the student gives their number.
    const with_set = ["student", "problem"];
    return { ...view, fields: view.fields.filter((field) => with_set.includes(field) === (state.set !== undefined)) };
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
        if (new_entry) {
            history.pushState(null, "", fragment);
        } else {
            history.replaceState(null, "", fragment);
        }
        address_written = performance.now();
    }
    show_link(false);
}

// The link box, once shown, follows the state: it never offers a link to an older one.
function show_link(asked: boolean): void {
    const field = $<HTMLInputElement>("link-text");
    const link = location.href.split("#")[0] + fragment_of(state);
    if (asked || (field.value !== "" && field.value !== link)) {
        field.value = link;
        $("link-status").textContent = "";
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
    $("practice-input").hidden = state.view !== "practice";
    document.title = `Brevant – ${spec().title}`;
    if (!legal) {
        build_form($("form"), spec(), state, system_choices(state), current_second(state), changed);
        explain($("form"));
    }
}

// Of the computations asked for, the latest is shown: an older one that ends later is dropped.
let asked = 0;
// A refusal of what is being typed waits for a pause ("0," is a number on its way).
const kTypingPause = 700;
let refusal_timer: number | undefined;
// The view whose results the figure shows: a refusal keeps them, dimmed, while they are that
// view's.
let drawn_view = "";

function compute(typed = false): void {
    if (state.view === "legal") {
        return;
    }
    const proposed = propose_settings(state);
    if (proposed.length) {
        write_address(false);
        show_view();
    }
    const ticket = ++asked;
    const result = compute_view(state);
    if (!(result instanceof Promise)) {
        show_computed(result, proposed, typed);
        return;
    }
    set_busy(true);
    void result.then(
        (later) => {
            if (ticket === asked && later) {
                show_computed(later, proposed, false);
            }
        },
        (problem: unknown) => {
            if (ticket === asked) {
                show_computed({ refusal: `The calculation failed: ${String(problem)}`, code: 70 }, [], false);
            }
        },
    );
}

function set_busy(busy: boolean): void {
    $("outputs").setAttribute("aria-busy", String(busy));
    $("work").classList.toggle("busy", busy);
}

function show_computed(result: Computed, proposed: string[], typed: boolean): void {
    clearTimeout(refusal_timer);
    refusal_timer = undefined;
    set_busy(false);
    if ("refusal" in result && typed && drawn_view === state.view) {
        refusal_timer = window.setTimeout(() => show_computed(result, proposed, false), kTypingPause);
        return;
    }
    computed = result;
    if (!("refusal" in computed)) {
        computed.shown.summary.unshift(...proposed);
    }
    const form = $("form");
    const outputs = $("outputs");
    if ("refusal" in computed) {
        const context = {
            reflux_in_use: state.options.get("reflux-by") === "R" ? "reflux" : "reflux-factor",
            range_in_use: state.view === "azeotrope" && (state.options.get("pressure-range") ?? "") !== "",
            last_changed,
        };
        show_refusal(form, field_of_refusal(spec(), computed, context), computed.refusal);
        // The last good figure stays, dimmed, with the refusal over it.
        if (drawn_view !== state.view) {
            figure.clear();
            $("results").replaceChildren();
        }
        outputs.classList.add("stale");
        $("stale-reason").textContent = computed.refusal;
    } else {
        show_refusal(form, "", "");
        outputs.classList.remove("stale");
        $("stale-reason").textContent = "";
        figure.show(computed.shown.panels);
        present($("results"), computed.shown);
        drawn_view = state.view;
    }
    const ok = computed !== undefined && !("refusal" in computed);
    $<HTMLButtonElement>("download-csv").disabled =
        !ok || (computed !== undefined && "idle" in computed && computed.idle === true);
    $<HTMLButtonElement>("download-png").disabled =
        !ok || !computed || "refusal" in computed || (computed.shown.panels.length === 0 && !computed.shown.still);
    $<HTMLButtonElement>("download-workbook").disabled = !ok || !computed || "refusal" in computed || !computed.shown.workbook;
}

// Of the fields a refusal concerns, the one it is put beside.
let last_changed = "";

function changed(name: string, given: string, typed = false): void {
    last_changed = name;
    // Held axes keep the value ranges drawn when the box was ticked.
    const value = name === "axes" && given !== "" ? figure.value_ranges() : given;
    if (name === "system") {
        if (value.startsWith("mixture:")) {
            const mixture = opened_mixtures()[Number(value.slice(8))];
            if (mixture) {
                state.mixture = mixture.bytes;
                state.library = mixture.library;
            }
        } else {
            state.mixture = undefined;
            state.library = undefined;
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
    if (name === "system" || name === "unit" || name === "reflux-by") {
        show_view(); // the labels, the pressure slider's range and the reflux field follow
    }
    compute(typed);
}

async function switch_view(view: string): Promise<void> {
    const next = view_spec(view);
    if (!next || next.name === state.view) {
        return;
    }
    const loaded =
        !needs_full_core(next.name) || (await load_part(`The ${next.title} view`, async () => (await use_full_core(), true)));
    if (!loaded) {
        return;
    }
    enter_view(state, next.name);
    write_address(true);
    show_view();
    compute();
    if (state.view === "lab") {
        void open_lab();
    }
    if (state.view === "practice") {
        void open_practice();
    }
}

// The lab view's code and the full core arrive on first use.
async function open_lab(): Promise<void> {
    const lab = await load_part("The Lab Data view", async () => {
        await use_full_core();
        return import("./lab");
    });
    lab?.open_lab(
        $("lab-input"),
        () => state,
        () => compute(),
    );
}

// So is the Practice view's.
async function open_practice(): Promise<void> {
    const practice = await load_part("The Practice view", async () => {
        await use_full_core();
        return import("./practice");
    });
    practice?.open_practice($("practice-input"), {
        current: () => state,
        systems: () => system_choices(state),
        change: changed,
        show_form: show_view,
        recompute: () => compute(),
    });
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
    if (state.library) {
        // A library pair in the address: its mixture file made again, as the picker makes it.
        const pick = state.library;
        const made = await load_part("The compound library", async () => (await compound_picker()).open_pick(pick));
        if (made && "bytes" in made) {
            state.mixture = made.bytes;
        } else {
            if (made) {
                problems.push(made.refusal);
            }
            state.library = undefined;
            state.options.set("system", kFields.system?.initial ?? "");
        }
    }
    if (state.mixture) {
        const refusal = open_mixture_bytes("mixture-in-the-address.json", state.mixture);
        if (refusal) {
            problems.push(refusal);
            state.mixture = undefined;
            state.options.set("system", state.options.get("system") || kFields.system?.initial || "");
        }
    }
    // The column settings an address gives stand; without them the view starts as on the
    // desktop, from the core's defaults or the settings it proposes for the system.
    if (["feed", "distillate", "bottoms"].some((name) => parsed.given.has(name))) {
        keep_settings(state);
    }
    show_view();
    compute();
    if (state.view === "lab") {
        await open_lab();
    }
    if (state.view === "practice") {
        await open_practice();
    }
    $("address-problems").textContent = problems.length ? `Not used from the address: ${problems.join("; ")}` : "";
    offer_reflux(parsed.both_refluxes);
}

// An older link gives the reflux both ways: the multiple of Rmin is used, and R offered.
function offer_reflux(both: { reflux: string; factor: string } | undefined): void {
    document.getElementById("reflux-choice")?.remove();
    if (!both) {
        return;
    }
    const line = document.createElement("p");
    line.id = "reflux-choice";
    line.className = "notice";
    line.setAttribute("role", "status");
    const use_r = document.createElement("button");
    use_r.type = "button";
    use_r.textContent = `Use R = ${both.reflux} instead`;
    use_r.addEventListener("click", () => {
        line.remove();
        changed("reflux-by", "R");
    });
    line.append(
        `This link gives the reflux twice, as ${both.factor} × Rmin and as R = ${both.reflux}; ${both.factor} × Rmin is used. `,
        use_r,
    );
    $("address-problems").after(line);
    write_address(false, true); // the address keeps one of them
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
    state.library = undefined;
    write_address(false);
    show_view();
    compute();
}

// The picked pair's mixture becomes the one every view uses.
function use_pick(pick: LibraryPick, bytes: Uint8Array): void {
    state.mixture = bytes;
    state.library = pick;
    write_address(false);
    show_view();
    compute();
}

function wire_downloads(): void {
    $("download-csv").addEventListener("click", async () => {
        const csv = await csv_of(state);
        if (csv !== undefined) {
            save_text(csv, `brevant-${state.view}.csv`, "text/csv");
        }
    });
    $("download-png").addEventListener("click", async () => {
        if (computed && !("refusal" in computed)) {
            const { still, caption } = computed.shown;
            const shown = figure.shown(); // the figure of this moment, before the code arrives
            // The print-size drawing is loaded the first time a PNG is asked for.
            const { figure_png, still_png } = await import("./png");
            const png = still ? still_png(still, caption) : figure_png(shown, caption);
            save_blob(await png, `brevant-${state.view}.png`);
        }
    });
    $("download-workbook").addEventListener("click", async () => {
        const workbook = computed && !("refusal" in computed) ? computed.shown.workbook : undefined;
        const block = typeof workbook === "function" ? await workbook() : workbook;
        if (block) {
            await save_workbook(block, `brevant-${state.view}.xlsx`);
        }
    });
    $("share-link").addEventListener("click", () => {
        write_address(false, true);
        show_link(true);
        const field = $<HTMLInputElement>("link-text");
        const link = field.value;
        field.select(); // ready to copy where the clipboard is not ours to write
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
    $("compounds-open").addEventListener("click", () => void toggle_picker(use_pick));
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
    keep_offline();
    figure = new Figure($("figure"));
    const reason = document.createElement("p");
    reason.id = "stale-reason";
    reason.className = "stale-reason";
    reason.setAttribute("aria-hidden", "true"); // the field's own refusal is what is read out
    const working = document.createElement("p");
    working.id = "working";
    working.className = "working";
    working.setAttribute("role", "status");
    $("outputs").prepend(reason, working);
    on_busy((busy) => {
        working.textContent = busy ? "Working… (the page stays usable; a newer change replaces this one)" : "";
    });
    wire_inputs();
    try {
        await load_core();
        use_input_model(view_inputs());
    } catch (problem) {
        $("status").textContent = `The calculation core could not be loaded: ${String(problem)}`;
        return;
    }
    $("status").textContent = "";
    await restore_from_address();
    document.body.dataset.ready = "true";
}

void start();
