// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The C++ core in WebAssembly: brevant-cli's commands run in the page. Every number the page
// shows comes from here; the page only draws and lays out what the core printed.

export interface Outcome {
    code: number; // brevant-cli's exit code: 0 done, 2 bad input, 3 no trustworthy result
    out: string;
    err: string;
    refusal: string; // the refusal as its value (a Refusal in JSON), "" when there is none
}

// A refusal of the core as its value: the exit code, the option it is about as the page's
// fields name it ("" when no one option is at fault), others it concerns, and its sentence.
export interface Refusal {
    code: number;
    option: string;
    sentence: string;
    also?: string[];
}

// The refusal an answer of the core is, if it is one (JSON with a code, an option and a sentence).
export function refusal_in(text: string): Refusal | undefined {
    if (!text.startsWith("{")) {
        return undefined;
    }
    const value = JSON.parse(text) as Partial<Refusal>;
    const is_refusal = typeof value.code === "number" && typeof value.option === "string" && typeof value.sentence === "string";
    return is_refusal ? (value as Refusal) : undefined;
}

// An answer of a view binding that holds something to draw: none when it is empty (nothing for
// these options) or a refusal of them (the view's own command then gives the sentence).
export function drawable(text: string): string | undefined {
    return text === "" || refusal_in(text) ? undefined : text;
}

// The core's answers are checked where they enter the page, not cast: a key missing or of
// another type is a fault of this build, refused here with the key it concerns rather than
// drawn as undefined further on.
type Fields = Record<string, unknown>;
function answer_fault(what: string, key: string, expected: string): never {
    throw new Error(key ? `the core's ${what} has no ${expected} "${key}"` : `the core's ${what} is not ${expected}`);
}
function fields_of(value: unknown, what: string): Fields {
    return typeof value === "object" && value !== null && !Array.isArray(value)
        ? (value as Fields)
        : answer_fault(what, "", "an object");
}
function text_at(fields: Fields, key: string, what: string): string {
    const value = fields[key];
    return typeof value === "string" ? value : answer_fault(what, key, "text");
}
function optional_text_at(fields: Fields, key: string, what: string): string | undefined {
    return fields[key] === undefined ? undefined : text_at(fields, key, what);
}
function texts_at(fields: Fields, key: string, what: string): string[] {
    const value = fields[key];
    return Array.isArray(value) && value.every((item) => typeof item === "string")
        ? value
        : answer_fault(what, key, "list of texts");
}

// The names of the core's two modules in this release (web/build.mjs).
declare const BREVANT_CORE_FULL: string;
declare const BREVANT_CORE_LITE: string;
export const kCoreFull = BREVANT_CORE_FULL;

interface StringList {
    push_back(value: string): void;
    delete(): void;
}

export interface CoreModule {
    StringList: new () => StringList;
    runCommand(args: StringList): Outcome;
    mmHgPerUnit(unit: string): number;
    viewInputs(): string;
    dewLine(args: StringList): string;
    // The full module's only (needs_full_core):
    exploreBlock?(args: StringList): string;
    pointStill?(args: StringList): string;
    diagramBlock?(args: StringList, runtime_s: number): string;
    blockModelValues?(args: StringList): string;
    raoultCurves?(args: StringList): string;
    columnProposal?(args: StringList): string;
    labView?(args: StringList): string;
    labProvenance?(request: string): string;
    labPasteReplaces?(text: string): boolean;
    labFileSizeRefusal(bytes: number): string;
    practiceView?(args: StringList): string;
    practiceLogCsv?(records: string): string;
    practiceCheck?(args: StringList): string;
    practicePick?(seed: number, systems: number): string;
    // The full module's only: the compound table, handed in once fetched, and what the picker
    // shows for a pair (web/core/library_bindings.cpp).
    loadCompoundLibrary?(text: string): string;
    libraryPair?(first: string, second: string, model: string): string;
    // The full module's only: the first module reads no files, and leaving its file system out
    // makes the first diagram lighter.
    FS?: FileSystem;
}

export interface FileSystem {
    mkdir(path: string): void;
    writeFile(path: string, data: Uint8Array): void;
    readFile(path: string): Uint8Array;
    unlink(path: string): void;
    analyzePath(path: string): { exists: boolean };
}

let core: CoreModule | undefined;
let full = false;
// The files handed to the core so far, written again into a module that replaces the first.
const files = new Map<string, Uint8Array>();

// A module of the core, at `url` (the page's or the worker's).
export async function instantiate(url: string): Promise<CoreModule> {
    const factory = (await import(/* webpackIgnore: true */ url)) as {
        default: () => Promise<CoreModule>;
    };
    const module = await factory.default();
    module.FS?.mkdir("/in");
    module.FS?.mkdir("/out");
    return module;
}

// The first diagram needs the commands on the built-in systems only: a smaller module.
export async function load_core(): Promise<void> {
    core = await instantiate(new URL(BREVANT_CORE_LITE, document.baseURI).href);
}

// The views that need more than the commands on the built-in systems: the lab view, the
// Explore views (their saved blocks, Raoult overlay and proposed settings) and the point view
// (its still picture).
export function needs_full_core(view: string): boolean {
    return ["lab", "mccabe-thiele", "pxy", "azeotrope", "practice", "point"].includes(view);
}

// Mixture files, lab data and the Explore views' extras need the full module; it takes over
// from the first one.
export async function use_full_core(): Promise<void> {
    if (full) {
        return;
    }
    const module = await instantiate(new URL(BREVANT_CORE_FULL, document.baseURI).href);
    core = module;
    full = true;
    for (const [path, bytes] of files) {
        write_file(path, bytes);
    }
}

function loaded(): CoreModule {
    if (!core) {
        throw new Error("the core is not loaded yet");
    }
    return core;
}

export function with_list<T>(args: string[], use: (list: StringList) => T, module: CoreModule = loaded()): T {
    const list = new module.StringList();
    try {
        for (const arg of args) {
            list.push_back(arg);
        }
        return use(list);
    } finally {
        list.delete();
    }
}

export function run_command(args: string[]): Outcome {
    return with_list(args, (list) => loaded().runCommand(list));
}

// The point's texts on the still picture and its caption, as the core writes them for the
// desktop (cli/point_still.hpp); a refusal (refusal_in) when `point` refuses these options.
export function point_still(args: string[]): string {
    return with_list(args, (list) => loaded().pointStill?.(list) ?? "");
}

// The ideal-solution curves for an Explore view's command line as JSON (see
// web/core/raoult_curves.hpp), "" or a refusal (drawable).
// The views' input model as JSON (fields.ts InputModel).
export function view_inputs(): string {
    return loaded().viewInputs();
}

export function mmHg_per_unit(unit: string): number {
    return loaded().mmHgPerUnit(unit);
}

// The dew line of a diagram or P-x-y command line on the grid of the vapour y, as JSON (see
// web/core/dew_lines.cpp), "" or a refusal (drawable).
export function dew_line(args: string[]): string {
    return with_list(args, (list) => loaded().dewLine(list));
}

export function raoult_curves(args: string[]): string {
    return with_list(args, (list) => loaded().raoultCurves?.(list) ?? "");
}

// The McCabe-Thiele settings proposed for a command line as JSON (see
// web/core/column_proposal.hpp), "" or a refusal (drawable).
export function column_proposal(args: string[]): string {
    return with_list(args, (list) => loaded().columnProposal?.(list) ?? "");
}

// An opened mixture's model as the desktop's diagram and point blocks record it: [label, value]
// pairs; none for a built-in system.
export function block_model_values(args: string[]): [string, string | number][] {
    const value: unknown = JSON.parse(with_list(args, (list) => loaded().blockModelValues?.(list) ?? "[]"));
    const is_pair = (pair: unknown) =>
        Array.isArray(pair) && pair.length === 2 && typeof pair[0] === "string" && ["string", "number"].includes(typeof pair[1]);
    return Array.isArray(value) && value.every(is_pair)
        ? (value as [string, string | number][])
        : answer_fault("model values", "", "a list of [label, value]");
}

// An Explore view's saved block as JSON (see web/core/explore_blocks.hpp), or a refusal
// (drawable).
export function explore_block(args: string[]): string {
    return with_list(args, (list) => loaded().exploreBlock?.(list) ?? "");
}

// The diagram's saved block as JSON, as explore_block's (see web/core/explore_blocks.hpp), ""
// or a refusal (drawable).
export function diagram_block(args: string[], runtime_s: number): string {
    return with_list(args, (list) => loaded().diagramBlock?.(list, runtime_s) ?? "");
}

// The lab view's tables, verdicts and residuals (JSON), for options the lab command accepts;
// its refusal's value (refusal_in) otherwise.
export function lab_view(args: string[]): string {
    return with_list(args, (list) => loaded().labView?.(list) ?? "");
}

// The Practice view's problem as the desktop shows it (JSON, web/core/practice_bindings.cpp), for
// options `practice` accepts; its refusal's value (refusal_in) otherwise.
export function practice_view(args: string[]): string {
    return with_list(args, (list) => loaded().practiceView?.(list) ?? "");
}

// The answers after the options of practice_view checked as `practice --answer` checks them (its
// JSON), or the refusal's value (refusal_in).
export function practice_check(args: string[]): string {
    return with_list(args, (list) => loaded().practiceCheck?.(list) ?? "");
}

// The practice log as the desktop saves it (CSV), from the page's records as JSON; "" for records
// the core refuses.
export function practice_log_csv(records: string): string {
    const csv = loaded().practiceLogCsv?.(records) ?? "";
    return refusal_in(csv) ? "" : csv;
}

// "Surprise me": {kind, system (index), seed} drawn by the core from `seed`; "" when refused.
export function practice_pick(seed: number, systems: number): string {
    const pick = loaded().practicePick?.(seed, systems) ?? "";
    return refusal_in(pick) ? "" : pick;
}

// Where the lab table's rows came from (the core's rule): the data's name and citation, how many
// rows came from where, and the refusal of rows of different sources.
export interface LabSourceText {
    kind: "file" | "pasted" | "table";
    name: string;
    text: string;
}
export interface LabProvenance {
    data_name: string;
    citation: string[];
    summary: string;
    mixed: string;
    data_text: string; // the text for the lab command: "#" lines emptied when they cite nothing
}
export function lab_provenance(sources: LabSourceText[], table: string): LabProvenance | undefined {
    const answer = loaded().labProvenance?.(JSON.stringify({ sources, table })) ?? "";
    return answer && !refusal_in(answer) ? lab_provenance_in(JSON.parse(answer)) : undefined;
}
function lab_provenance_in(value: unknown): LabProvenance {
    const what = "lab provenance";
    const fields = fields_of(value, what);
    return {
        data_name: text_at(fields, "data_name", what),
        citation: texts_at(fields, "citation", what),
        summary: text_at(fields, "summary", what),
        mixed: text_at(fields, "mixed", what),
        data_text: text_at(fields, "data_text", what),
    };
}

// Whether pasted text is a whole table (a header row first): it replaces the data.
export function lab_paste_replaces(text: string): boolean {
    return loaded().labPasteReplaces?.(text) ?? false;
}

// The user's files live in the module under their own names, so the core's sentences about
// them name the file the user chose.
export function write_into(module: CoreModule, path: string, bytes: Uint8Array): void {
    const fs = files_of(module);
    const dir = path.slice(0, path.lastIndexOf("/"));
    if (!fs.analyzePath(dir).exists) {
        fs.mkdir(dir);
    }
    fs.writeFile(path, bytes);
}

// The module's file system; files reach only the full module (use_full_core comes first).
export function files_of(module: CoreModule): FileSystem {
    if (!module.FS) {
        throw new Error("files need the full calculation core");
    }
    return module.FS;
}

function write_file(path: string, bytes: Uint8Array): void {
    write_into(loaded(), path, bytes);
    files.set(path, bytes);
}

// Each file has a folder of its own below /in, so two files of the same name stay apart.
export function path_of(folder: string, name: string): string {
    return `/in/${folder}/${name.replaceAll("/", "_").replaceAll("\0", "_") || "file"}`;
}

export function put_file(folder: string, name: string, bytes: Uint8Array): string {
    const path = path_of(folder, name);
    write_file(path, bytes);
    return path;
}

// A file the page no longer needs leaves the module's memory.
export function remove_file(path: string): void {
    files.delete(path);
    const fs = files_of(loaded());
    if (fs.analyzePath(path).exists) {
        fs.unlink(path);
    }
}

// The core's sentence for a lab data file it refuses by its size alone, or "".
export function lab_file_size_refusal(bytes: number): string {
    return loaded().labFileSizeRefusal(bytes);
}

// Hands the compound table's text to the core: "" when loaded, else why it is not the table.
export function load_compound_library(text: string): string {
    return loaded().loadCompoundLibrary?.(text) ?? "this calculation core has no compound library";
}

// What the library has for two compounds: the models on offer for the pair ({key, name}), the
// one used, and the source the mixture names or the core's refusal.
export interface LibraryPair {
    models: { key: string; name: string }[];
    model: string;
    source?: string;
    problem?: string;
}
export function library_pair(first: string, second: string, model: string): LibraryPair | undefined {
    const answer = loaded().libraryPair?.(first, second, model) ?? "";
    return answer ? library_pair_in(JSON.parse(answer)) : undefined;
}
function library_pair_in(value: unknown): LibraryPair {
    const what = "library pair";
    const fields = fields_of(value, what);
    const models = fields.models;
    if (!Array.isArray(models)) {
        answer_fault(what, "models", "list");
    }
    const pair: LibraryPair = {
        models: models.map((model) => {
            const entry = fields_of(model, what);
            return { key: text_at(entry, "key", what), name: text_at(entry, "name", what) };
        }),
        model: text_at(fields, "model", what),
    };
    const [source, problem] = [optional_text_at(fields, "source", what), optional_text_at(fields, "problem", what)];
    return { ...pair, ...(source === undefined ? {} : { source }), ...(problem === undefined ? {} : { problem }) };
}

// The sentence of a refusal without the program's name in front.
export function refusal_text(outcome: Outcome): string {
    return outcome.err
        .split("\n")
        .filter((line) => line.length > 0 && !line.startsWith("brevant-cli: warning: "))
        .map((line) => line.replace(/^brevant-cli: /, ""))
        .join(" ");
}

export function warnings_of(outcome: Outcome): string[] {
    return outcome.err
        .split("\n")
        .filter((line) => line.startsWith("brevant-cli: warning: "))
        .map((line) => line.replace(/^brevant-cli: warning: /, ""));
}
