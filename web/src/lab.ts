// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Lab Data view, loaded on first use: measured data pasted or opened, handed to the core's
// lab command as a file; its models, standard errors, both consistency tests and the figures
// shown, and the chosen fit written as a mixture file by the same command. The fits run in the
// core's worker (a fit of many rows takes seconds); the data reach it with each request.

import { block_cells } from "./blocks";
import { refused, set_lab_hooks, type Computed } from "./compute";
import {
    dew_line,
    drawable,
    lab_file_size_refusal,
    lab_paste_replaces,
    lab_provenance,
    path_of,
    put_file,
    refusal_in,
    refusal_text,
    remove_file,
    run_command,
    type LabProvenance,
    type LabSourceText,
    type Outcome,
} from "./core";
import { off_thread, type CoreCall, type CoreRequest } from "./core_thread";
import { command_args } from "./commands";
import { save_blob } from "./downloads";
import { lab_panels, models_table, type Curve, type LabDetails } from "./lab_figures";
import { mixture_of, type Opened } from "./mixtures";
import { present } from "./present";
import type { CoreJson, Shown } from "./results";
import type { DewLine } from "./view_diagrams";
import type { PageState } from "./state";

// The data of the last Fit, under the name the core's sentences call them by.
let data: { path: string; bytes: Uint8Array } | undefined;
let fitted = false;
let chosen_fit = ""; // the fitted model drawn and written; empty: the best
let place: HTMLElement | undefined;
// Where the chosen fit's mixture file is written in the worker.
const kFitPath = "/out/fitted.json";

function lab_args(state: PageState, mixture_path: string | undefined): string[] | Shown {
    // "Wrote fitted-….json" told of the data and settings before this change.
    const status = place?.querySelector<HTMLElement>("#lab-status");
    if (status) {
        status.textContent = "";
    }
    if (!data || !fitted) {
        return { panels: [], caption: [], summary: ["Paste measured data or open a data file, then press Fit."], warnings: [] };
    }
    return [...command_args(state, mixture_path), "--data", data.path];
}

// The files a lab command line names: the data and an opened mixture.
function request(mixture: Opened | undefined, calls: CoreCall[]): CoreRequest {
    const files: [string, Uint8Array][] = data ? [[data.path, data.bytes]] : [];
    return { files: mixture ? [...files, [mixture.path, mixture.bytes]] : files, calls };
}

// The fitted model's mixture file as brevant-cli lab --write-mixture writes it, or the refusal;
// undefined when a newer request took the worker.
async function fitted_mixture(
    purpose: string,
    args: string[],
    mixture: Opened | undefined,
    model: string,
): Promise<Uint8Array | string | undefined> {
    const write: CoreCall = { run: [...args, "--write-mixture", kFitPath, "--model", model, "--format", "csv"] };
    const answers = await off_thread(purpose, request(mixture, [write, { read: kFitPath }]));
    if (!answers) {
        return undefined;
    }
    const [outcome, bytes] = answers as [Outcome, Uint8Array | undefined];
    return outcome.code === 0 && bytes ? bytes : refusal_text(outcome) || "no mixture file was written";
}

function curve(title: string, system: string[], json: CoreJson): Curve {
    const args = ["diagram", ...system, "--pressure", String(json.pressure), "--unit", json.unit, "--points", "100"];
    const outcome = run_command([...args, "--format", "json"]);
    const dew = drawable(dew_line(args));
    return outcome.code === 0
        ? { title, json: JSON.parse(outcome.out) as CoreJson, dew: dew ? (JSON.parse(dew) as DewLine) : undefined }
        : { title, refusal: refusal_text(outcome) };
}

// The view's details, or none when the core refused the options or the data.
function details_of(text: string): LabDetails | undefined {
    return text && !refusal_in(text) ? (JSON.parse(text) as LabDetails) : undefined;
}

function selected_fit(details: LabDetails): string {
    const select = place?.querySelector<HTMLSelectElement>("#fitted-model");
    const fits = details.models.filter((m) => m.ok && m.name !== "builtin").map((m) => m.name);
    const name = fits.includes(chosen_fit) ? chosen_fit : details.best_model;
    if (select) {
        select.value = name;
    }
    return name;
}

// The fit and its analysis in the worker; the curves (quick) in the page. Undefined when a newer
// request replaced this one.
async function lab_computed(args: string[], mixture: Opened | undefined): Promise<Computed | undefined> {
    const answers = await off_thread(
        "view",
        request(mixture, [{ run: [...args, "--format", "json"] }, { lab_view: args.slice(1) }]),
    );
    if (!answers) {
        return undefined;
    }
    const [outcome, view] = answers as [Outcome, string];
    const details = details_of(view);
    if (outcome.code !== 0) {
        show_refusal(refusal_text(outcome), details);
        return refused(outcome);
    }
    if (!details) {
        return { shown: { panels: [], caption: [], summary: ["The lab data could not be analysed."], warnings: [] } };
    }
    const fit_name = selected_fit(details);
    const written = await fitted_mixture("view", args, mixture, fit_name);
    return written === undefined
        ? undefined
        : { shown: lab_shown(JSON.parse(outcome.out) as CoreJson, args, details, fit_name, written) };
}

// The fit's curve from its mixture file, which leaves the module once drawn.
function fit_curve(title: string, written: Uint8Array | string, json: CoreJson): Curve {
    if (typeof written === "string") {
        return { title, refusal: written };
    }
    const path = put_file("fitted", "fitted.json", written);
    try {
        return curve(title, ["--mixture", path], json);
    } finally {
        remove_file(path);
    }
}

function lab_shown(json: CoreJson, args: string[], details: LabDetails, fit_name: string, written: Uint8Array | string): Shown {
    show_refusal("", undefined);
    const fit_title = details.models.find((m) => m.name === fit_name)?.title ?? fit_name;
    const own = curve(details.models[0]?.title ?? "Built-in", args.slice(1, 3), json);
    const fit = fit_curve(fit_title, written, json);
    const words = [
        details.best,
        details.note,
        `Herington's area test: ${details.herington}`,
        `Point test: ${details.point_test}`,
    ];
    const unshown = [own, fit].flatMap((c) => ("refusal" in c ? [`${c.title} is not drawn: ${c.refusal}`] : []));
    return {
        panels: lab_panels(json, details, own, fit, fit_name),
        caption: [
            `${json.system} at ${json.pressure} ${json.unit}, ${details.x.length} measured points; drawn: ${fit_title}`,
            ...words,
        ],
        summary: words,
        warnings: unshown,
        table: models_table(details),
        workbook: () => ({ sheet: details.block.sheet, cells: block_cells(details.block.info, details.block.tables) }),
    };
}

// A refusal in full beside the data; a fit that is not a result keeps its row in the models
// table with the reason.
function show_refusal(sentence: string, details: LabDetails | undefined): void {
    const box = place?.querySelector<HTMLElement>("#lab-refusal");
    if (!box) {
        return;
    }
    box.hidden = sentence === "";
    present(box, {
        panels: [],
        caption: [],
        summary: sentence ? [sentence] : [],
        warnings: [],
        table: details ? models_table(details) : undefined,
    });
}

async function download_mixture(state: PageState, status: HTMLElement): Promise<void> {
    const mixture = mixture_of(state);
    const args = lab_args(state, mixture?.path);
    const model = place?.querySelector<HTMLSelectElement>("#fitted-model")?.value ?? "";
    if (!Array.isArray(args)) {
        status.textContent = "Press Fit first.";
        return;
    }
    status.textContent = "Writing the mixture file…";
    const written = await fitted_mixture("download-mixture", args, mixture, model);
    if (written === undefined) {
        return;
    }
    if (typeof written === "string") {
        status.textContent = written;
        return;
    }
    save_blob(new Blob([new Uint8Array(written)], { type: "application/json" }), `fitted-${model}.json`);
    status.textContent = `Wrote fitted-${model}.json`;
}

// The data's name and citation as a save will write them, and where the rows came from.
function provenance_text(now: LabProvenance): string {
    if (now.summary === "") {
        return "";
    }
    if (now.mixed) {
        return `Rows: ${now.summary}.`; // Fit says the rest
    }
    const cited = now.citation.length > 0 ? `, cited as ${now.citation.join(" ")}` : "";
    return `Data: ${now.data_name}${cited} (${now.summary}).`;
}

const kMarkup = `
  <label for="lab-cells">Measured data: paste cells from a spreadsheet (a header row naming T, x1, y1 and optionally p; decimal commas too)</label>
  <textarea id="lab-cells" rows="8" spellcheck="false" wrap="off"></textarea>
  <div class="buttons">
    <label class="file">Open Data…<input type="file" id="open-data" accept=".csv,.tsv,.txt,text/csv,text/tab-separated-values,text/plain"></label>
    <button type="button" id="fit">Fit</button>
    <button type="button" id="undo-paste" hidden>Undo Paste</button>
  </div>
  <p id="lab-provenance" role="status"></p>
  <div id="lab-refusal" class="refusal" role="alert" hidden></div>
  <div class="buttons">
    <label for="fitted-model">Fitted model drawn and written</label>
    <select id="fitted-model"><option value="wilson">Wilson</option><option value="nrtl">NRTL</option><option value="vanlaar">van Laar</option><option value="margules">Margules</option></select>
    <button type="button" id="download-mixture">Download Mixture</button>
  </div>
  <p id="lab-status" role="status"></p>`;

export function open_lab(container: HTMLElement, current: () => PageState, recompute: () => void): void {
    set_lab_hooks({
        args: lab_args,
        computed: (args, state) => lab_computed(args, mixture_of(state)),
        csv: async (args, state) => {
            const answers = await off_thread("download-csv", request(mixture_of(state), [{ run: [...args, "--format", "csv"] }]));
            const outcome = answers?.[0] as Outcome | undefined;
            return outcome?.code === 0 ? outcome.out : undefined;
        },
    });
    place = container;
    if (container.childElementCount > 0) {
        recompute();
        return;
    }
    container.innerHTML = kMarkup;
    const $ = <T extends HTMLElement>(selector: string) => container.querySelector(selector) as T;
    const cells = $<HTMLTextAreaElement>("#lab-cells");
    const undo_button = $<HTMLButtonElement>("#undo-paste");
    // Where the text's rows came from, the one that replaced it first (the core decides what
    // the data are called and cited as, and refuses rows of different sources).
    let sources: LabSourceText[] = [{ kind: "table", name: "", text: "" }];
    // An opened file reaches the core as its bytes until the cells are edited.
    let opened: Uint8Array | undefined;
    const undo: { text: string; sources: LabSourceText[]; opened: Uint8Array | undefined }[] = [];
    const data_changed = (): void => {
        const now = lab_provenance(sources, cells.value);
        $("#lab-provenance").textContent = now ? provenance_text(now) : "";
        undo_button.hidden = undo.length === 0;
        show_refusal("", undefined);
        $("#lab-status").textContent = "";
        if (fitted) {
            fitted = false; // a fit belongs to the data it was made of
            recompute();
        }
    };
    $<HTMLInputElement>("#open-data").addEventListener("change", async (event) => {
        const file = (event.target as HTMLInputElement).files?.[0];
        const too_large = file && lab_file_size_refusal(file.size);
        if (file && too_large) {
            // Refused before it is read: a file of megabytes would fill the cells first.
            show_refusal(`${file.name}: ${too_large}.`, undefined);
            return;
        }
        if (file) {
            show_refusal("", undefined);
            opened = new Uint8Array(await file.arrayBuffer());
            cells.value = new TextDecoder().decode(opened);
            sources = [{ kind: "file", name: file.name, text: cells.value }];
            undo.length = 0;
            data_changed();
        }
    });
    // A whole table pasted (a header row first) replaces the data; other cells go where the
    // caret is, and the line under the cells says how many rows came from where.
    cells.addEventListener("paste", (event) => {
        const text = event.clipboardData?.getData("text/plain") ?? "";
        if (text === "") {
            return;
        }
        undo.push({ text: cells.value, sources: [...sources], opened });
        const pasted: LabSourceText = { kind: "pasted", name: "", text };
        if (lab_paste_replaces(text)) {
            event.preventDefault();
            cells.value = text;
            sources = [pasted];
            opened = undefined;
            data_changed();
        } else {
            sources = [...sources, pasted]; // the text area's input event follows
        }
    });
    cells.addEventListener("input", () => {
        opened = undefined;
        data_changed();
    });
    undo_button.addEventListener("click", () => {
        const last = undo.pop();
        if (last) {
            [cells.value, sources, opened] = [last.text, last.sources, last.opened];
            data_changed();
        }
    });
    $<HTMLButtonElement>("#fit").addEventListener("click", () => {
        const now = lab_provenance(sources, cells.value);
        if (now?.mixed) {
            fitted = false;
            recompute();
            show_refusal(now.mixed, undefined);
            return;
        }
        const text = now?.data_text ?? cells.value;
        data = { path: path_of("lab", now?.data_name ?? ""), bytes: opened ?? new TextEncoder().encode(text) };
        fitted = true;
        recompute();
    });
    $<HTMLSelectElement>("#fitted-model").addEventListener("change", (event) => {
        chosen_fit = (event.target as HTMLSelectElement).value;
        recompute();
    });
    $<HTMLButtonElement>("#download-mixture").addEventListener("click", () => void download_mixture(current(), $("#lab-status")));
    recompute();
}
