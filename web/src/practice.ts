// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Practice view (loaded on first use): the core's problem for the kind, system and seed in
// the address, its question before the figure, one answer box per quantity, the core's verdicts,
// hints drawn one step at a time, the solution, and the log of problems kept on this device.

import { command_args } from "./commands";
import { refused, set_practice_hooks, type Computed } from "./compute";
import {
    practice_check,
    practice_log_csv,
    practice_pick,
    practice_view,
    put_file,
    refusal_in,
    refusal_text,
    run_command,
    type Outcome,
} from "./core";
import { save_text, save_workbook } from "./downloads";
import type { Changed, SystemChoice } from "./form";
import type { Shown } from "./results";
import { panels_of, type PracticeView } from "./practice_figure";
import { csv_rows, read_log, record_of, store_log, type LogRecord } from "./practice_log";
import type { PageState } from "./state";

interface Check {
    answer: string;
    right: boolean;
    sentence: string;
}

export interface PracticeHost {
    current: () => PageState;
    systems: () => SystemChoice[];
    change: Changed;
    show_form: () => void; // after a change the form did not make
    recompute: () => void;
}

const kIdle = "Choose a Kind and a System, Then New Problem";

const kMarkup = `
  <div id="practice-set-box">
    <label class="file">Open Exercise Set…<input type="file" id="practice-open-set" accept=".json,application/json"></label>
    <button type="button" id="practice-close-set" hidden>Close Exercise Set</button>
    <p id="practice-set" role="status"></p>
  </div>
  <div class="buttons">
    <button type="button" id="practice-new">New Problem</button>
    <button type="button" id="practice-surprise">Surprise Me</button>
  </div>
  <p id="practice-status" role="status"></p>
  <h2 id="practice-heading"></h2>
  <p id="practice-statement"></p>
  <div id="practice-question"></div>
  <div id="practice-answers"></div>
  <div class="buttons">
    <button type="button" id="practice-check">Check</button>
    <button type="button" id="practice-hint">Hint</button>
    <button type="button" id="practice-solution">Show Solution</button>
  </div>
  <ol id="practice-hints"></ol>
  <p id="practice-solution-text"></p>
  <h3>Log</h3>
  <p id="practice-log-count"></p>
  <div class="buttons">
    <button type="button" id="practice-log-csv">Download Log CSV</button>
    <button type="button" id="practice-log-workbook">Download Log Workbook</button>
    <button type="button" id="practice-log-clear">Clear Log</button>
  </div>`;

let host: PracticeHost;
let place: HTMLElement;
// The problem on show, under the command line that set it, and how far the student has got.
let shown_args = "";
let view: PracticeView | undefined;
let predicted = false;
let steps = 0;
let solved = false;
let set_size = 0; // the problems of the open exercise set
// Its file's name, which the core's sentences about it start with; a set from a link has none.
let set_name = "exercise-set.json";

function $<T extends HTMLElement>(id: string): T {
    return place.querySelector(`#${id}`) as T;
}

function write_log(records: LogRecord[]): void {
    store_log(records);
    show_log_count(records);
}

function show_log_count(records: LogRecord[] = read_log()): void {
    $("practice-log-count").textContent =
        records.length === 1 ? "1 problem (kept on this device)" : `${records.length} problems (kept on this device)`;
    for (const id of ["practice-log-csv", "practice-log-workbook", "practice-log-clear"]) {
        $<HTMLButtonElement>(id).disabled = records.length === 0;
    }
}

function status(text: string, tone = ""): void {
    const line = $("practice-status");
    line.textContent = text;
    line.className = tone;
}

const kNoStudent = "Type your student number or name";

// The options of the problem: --kind, the system, --seed and --unit; or, with an exercise set,
// --set, --student and --problem (which the practice command does not take: see set_run).
function practice_args(state: PageState, mixture_path: string | undefined): string[] | Shown {
    const option = (name: string) => state.options.get(name) ?? "";
    if (state.set) {
        if (option("student").trim() === "") {
            return { panels: [], caption: [], summary: [kNoStudent], warnings: [] };
        }
        const path = put_file("practice", set_name, state.set);
        return ["practice", "--set", path, "--student", option("student"), "--problem", option("problem") || "1"];
    }
    if (option("seed") === "") {
        return { panels: [], caption: [], summary: [kIdle], warnings: [] };
    }
    // The set's own options are not the command's.
    const args = command_args(state, mixture_path);
    return args.filter(
        (arg, i) => !["--student", "--problem"].includes(arg) && !["--student", "--problem"].includes(args[i - 1] ?? ""),
    );
}

// The practice command for a set's problem: the student's whole sheet.
function set_run(args: string[]): string[] {
    const at = args.indexOf("--problem");
    return at < 0 ? args : [...args.slice(0, at), ...args.slice(at + 2)];
}

function in_set(args: string[]): boolean {
    return args.includes("--set");
}

function show_problem(args: string[], next: PracticeView): void {
    shown_args = args.join("\n");
    view = next;
    predicted = false;
    steps = 0;
    solved = false;
    $("practice-heading").textContent = next.heading;
    $("practice-statement").textContent = next.problem.statement;
    const question = $("practice-question");
    question.replaceChildren();
    const asked = document.createElement("p");
    asked.textContent = next.question;
    const choices = document.createElement("div");
    choices.className = "buttons";
    next.choices.forEach((choice, i) => {
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = choice;
        button.addEventListener("click", () => predict(i));
        choices.append(button);
    });
    const answer = document.createElement("p");
    answer.id = "practice-predicted";
    question.append(asked, choices, answer);
    const boxes = $("practice-answers");
    boxes.replaceChildren();
    next.boxes.forEach((box) => {
        const row = document.createElement("div");
        row.className = "practice-answer";
        const label = document.createElement("label");
        label.textContent = box.label;
        const input = document.createElement("input");
        input.type = "text";
        input.inputMode = box.yes_no ? "text" : "decimal";
        input.dataset.answer = box.name;
        input.placeholder = box.yes_no ? "yes or no" : "";
        input.id = `practice-answer-${box.name}`;
        label.htmlFor = input.id;
        const beside = document.createElement("span");
        beside.textContent = box.beside;
        const verdict = document.createElement("span");
        verdict.className = "verdict";
        verdict.dataset.verdict = box.name;
        row.append(label, input, beside, verdict);
        boxes.append(row);
    });
    $("practice-hints").replaceChildren();
    $("practice-solution-text").textContent = "";
    enable(true);
    status("Answer the Question, Then Solve the Problem.");
    const records = read_log();
    record_of(records, next);
    write_log(records);
}

function enable(problem: boolean): void {
    $<HTMLButtonElement>("practice-check").disabled = !problem;
    $<HTMLButtonElement>("practice-hint").disabled = !problem || !predicted;
    $<HTMLButtonElement>("practice-solution").disabled = !problem || !predicted;
}

function predict(choice: number): void {
    if (!view || predicted) {
        return;
    }
    predicted = true;
    $("practice-predicted").textContent = view.predicted[choice] ?? "";
    for (const button of $("practice-question").querySelectorAll("button")) {
        button.disabled = true;
    }
    enable(true);
    host.recompute();
}

function clear_problem(): void {
    shown_args = "";
    view = undefined;
    for (const id of ["practice-heading", "practice-statement", "practice-solution-text"]) {
        $(id).textContent = "";
    }
    $("practice-question").replaceChildren();
    $("practice-answers").replaceChildren();
    $("practice-hints").replaceChildren();
    enable(false);
}

function shown_now(): Shown {
    if (!view) {
        return { panels: [], caption: [], summary: [kIdle], warnings: [] };
    }
    const caption = [view.heading, view.problem.statement];
    if (!predicted) {
        return { panels: [], caption, summary: ["Answer the question to see the diagram."], warnings: [] };
    }
    return { panels: panels_of(view, solved ? view.hints.length : steps), caption, summary: [], warnings: [] };
}

// The problem with its solution: once the solution is on show.
function practice_csv(args: string[]): string | undefined {
    // A set's sheet holds the student's other answers too: the log is what is handed in.
    if (!solved || in_set(args)) {
        status(in_set(args) ? "Download the Log to Hand In." : "Show the Solution First.");
        return undefined;
    }
    const outcome = run_command([...set_run(args), "--format", "csv"]);
    return outcome.code === 0 ? outcome.out : undefined;
}

function practice_computed(args: string[]): Computed {
    if (args.join("\n") === shown_args && view) {
        return { shown: shown_now() };
    }
    const outcome = run_command([...set_run(args), "--format", "json"]);
    if (outcome.code !== 0) {
        clear_problem();
        status(refusal_text(outcome), "refusal");
        return refused(outcome);
    }
    const text = practice_view(args.slice(1));
    const refusal = refusal_in(text);
    if (refusal) {
        clear_problem();
        status(refusal.sentence, "refusal");
        return { refusal: refusal.sentence, code: refusal.code, value: text };
    }
    show_problem(args, JSON.parse(text) as PracticeView);
    if (in_set(args)) {
        const sheet = JSON.parse(outcome.out) as { title: string; problems: unknown[] };
        set_size = sheet.problems.length;
        $("practice-set").textContent = `${sheet.title}: problem ${args[args.indexOf("--problem") + 1]} of ${set_size}`;
    }
    return { shown: shown_now() };
}

// The answers typed, as `--answer NAME=VALUE`; an empty box is left out (the core says it is not
// answered).
function typed_answers(): [string, string][] {
    const typed: [string, string][] = [];
    for (const input of $("practice-answers").querySelectorAll<HTMLInputElement>("input")) {
        const value = input.value.trim();
        if (value !== "") {
            typed.push([input.dataset.answer ?? "", value]);
        }
    }
    return typed;
}

function check(): void {
    if (!view) {
        return;
    }
    const typed = typed_answers();
    const args = shown_args.split("\n");
    const answers = typed.flatMap(([name, value]) => ["--answer", `${name}=${value}`]);
    // A set's problem is checked by the core here; any other by the practice command.
    const outcome = in_set(args) ? checked_in_set(args, answers) : run_command([...args, ...answers, "--format", "json"]);
    for (const verdict of $("practice-answers").querySelectorAll<HTMLElement>(".verdict")) {
        verdict.textContent = "";
        verdict.className = "verdict";
    }
    if (outcome.code !== 0 && outcome.code !== 4) {
        status(refusal_text(outcome), "refusal");
        return;
    }
    const result = JSON.parse(outcome.out) as { checks: Check[]; all_right: boolean };
    for (const checked of result.checks) {
        const verdict = $("practice-answers").querySelector<HTMLElement>(`[data-verdict="${checked.answer}"]`);
        if (verdict) {
            verdict.textContent = checked.sentence;
            verdict.className = checked.right ? "verdict right" : "verdict wrong";
        }
    }
    const records = read_log();
    const record = record_of(records, view);
    record.answers = typed.map(([name, value]) => [
        name,
        name === "azeotrope" ? (["yes", "true", "1"].includes(value.toLowerCase()) ? 1 : 0) : Number(value),
    ]);
    record.right = result.all_right;
    record.tries += 1;
    write_log(records);
    status(
        result.all_right ? "Every Answer Is Right!" : "Not Yet: See Beside Each Answer.",
        result.all_right ? "right" : "wrong",
    );
}

function checked_in_set(args: string[], answers: string[]): Outcome {
    const out = practice_check([...args.slice(1), ...answers]);
    const refusal = refusal_in(out);
    return refusal === undefined
        ? { code: 0, out, err: "", refusal: "" }
        : { code: refusal.code, out: "", err: `brevant-cli: ${refusal.sentence}\n`, refusal: out };
}

function show_hints(count: number): void {
    const list = $("practice-hints");
    list.replaceChildren();
    for (const hint of view?.hints.slice(0, count) ?? []) {
        const item = document.createElement("li");
        item.textContent = hint;
        list.append(item);
    }
}

function hint(): void {
    if (!view || !predicted) {
        return;
    }
    if (steps >= view.hints.length) {
        status("Every Step Is Shown.");
        return;
    }
    steps += 1;
    show_hints(steps);
    host.recompute();
}

function solution(): void {
    if (!view || !predicted) {
        return;
    }
    solved = true;
    steps = view.hints.length;
    show_hints(steps);
    $("practice-solution-text").textContent = view.solution.join("\n");
    const records = read_log();
    record_of(records, view).solution_shown = true;
    write_log(records);
    host.recompute();
}

// A seed for New Problem, below 2^32 as a student's are.
function new_seed(): number {
    return crypto.getRandomValues(new Uint32Array(1))[0];
}

// A pick on a built-in pair that cannot serve its kind (a column on Cyclohexane-Ethanol) is
// drawn again, a few times, so that Surprise Me sets a problem.
const kSurpriseDraws = 8;

function surprise(): void {
    const systems = host.systems();
    const unit = host.current().options.get("unit") ?? "mmHg";
    let pick: { kind: string; system: number; seed: number } | undefined;
    for (let draw = 0; draw < kSurpriseDraws; ++draw) {
        const picked = practice_pick(new_seed(), systems.length);
        pick = picked ? (JSON.parse(picked) as typeof pick) : undefined;
        const key = pick && systems[pick.system]?.key;
        if (!pick || !key || key.startsWith("mixture:")) {
            break;
        }
        if (
            run_command([
                "practice",
                "--kind",
                pick.kind,
                "--system",
                key,
                "--seed",
                String(pick.seed),
                "--unit",
                unit,
                "--format",
                "json",
            ]).code === 0
        ) {
            break;
        }
    }
    if (!pick) {
        return;
    }
    const system = systems[pick.system];
    // The kind and seed first, so that the one change that sets the problem sets the picked one.
    const options = host.current().options;
    options.set("kind", pick.kind);
    if (system && system.key !== "mixture:current") {
        options.set("seed", String(pick.seed));
        host.change("system", system.key);
    } else {
        host.change("seed", String(pick.seed));
    }
    host.show_form();
}

function wire(): void {
    $("practice-new").addEventListener("click", () => {
        // With a set, the set's next problem.
        const state = host.current();
        if (state.set) {
            const next = Number(state.options.get("problem") || "1") + 1;
            host.change("problem", String(next > set_size ? 1 : next));
        } else {
            host.change("seed", String(new_seed()));
        }
        host.show_form();
    });
    $<HTMLInputElement>("practice-open-set").addEventListener("change", async (event) => {
        const file = (event.target as HTMLInputElement).files?.[0];
        if (file) {
            set_name = file.name;
            host.current().set = new Uint8Array(await file.arrayBuffer());
            show_set();
            host.change("problem", "1");
            host.show_form();
        }
    });
    $("practice-close-set").addEventListener("click", () => {
        host.current().set = undefined;
        show_set();
        host.change("problem", "1");
        host.show_form();
    });
    $("practice-surprise").addEventListener("click", surprise);
    $("practice-check").addEventListener("click", check);
    $("practice-hint").addEventListener("click", hint);
    $("practice-solution").addEventListener("click", solution);
    $("practice-answers").addEventListener("keydown", (event) => {
        if (event.key === "Enter") {
            check();
        }
    });
    $("practice-log-csv").addEventListener("click", () => {
        const csv = practice_log_csv(JSON.stringify(read_log()));
        if (csv) {
            save_text(csv, "practice-log.csv", "text/csv");
        }
    });
    $("practice-log-workbook").addEventListener("click", () => {
        const csv = practice_log_csv(JSON.stringify(read_log()));
        const cells = csv_rows(csv).flatMap((row, r) => row.map((value, column) => ({ row: r, column, value, bold: r === 0 })));
        if (cells.length) {
            void save_workbook({ sheet: "Practice Log", cells }, "practice-log.xlsx");
        }
    });
    $("practice-log-clear").addEventListener("click", () => write_log([]));
}

function show_set(): void {
    if (!place.childElementCount) {
        return;
    }
    const open = host.current().set !== undefined;
    $("practice-close-set").hidden = !open;
    $("practice-surprise").hidden = open;
    if (!open) {
        $("practice-set").textContent = "";
    }
}

export function open_practice(container: HTMLElement, given: PracticeHost): void {
    host = given;
    place = container;
    set_practice_hooks({
        args: practice_args,
        computed: (args) => Promise.resolve(practice_computed(args)),
        csv: (args) => Promise.resolve(practice_csv(args)),
    });
    show_set();
    if (container.childElementCount === 0) {
        container.innerHTML = kMarkup;
        wire();
        enable(false);
        status(kIdle);
        show_log_count();
    }
    host.recompute();
}
