// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Lab Data view, loaded on first use: measured data pasted or opened, handed to the core's
// lab command as a file; its models, standard errors and both consistency tests shown.

import { set_lab_hooks } from "./compute";
import { put_file, read_file, refusal_text, run_command } from "./core";
import { command_args } from "./commands";
import { save_blob } from "./downloads";
import { mixture_of } from "./mixtures";
import type { CoreJson, Shown } from "./results";
import type { PageState } from "./state";

interface LabModel {
    model: string;
    parameters: Record<string, number>;
    standard_errors: Record<string, number>;
    objective: number;
    aad_T: number;
    max_T: number;
    aad_y: number | null;
}

let data_path: string | undefined;
let fitted = false;
let data_count = 0;

function data_file(text: string, name: string): string {
    data_count += 1;
    return put_file(`data-${data_count}`, name, new TextEncoder().encode(text));
}

function lab_args(state: PageState, mixture_path: string | undefined): string[] | Shown {
    if (!data_path || !fitted) {
        return { panels: [], caption: [], summary: ["Paste measured data or open a data file, then press Fit."], warnings: [] };
    }
    return [...command_args(state, mixture_path), "--data", data_path];
}

function verdict(test: { consistent: boolean } | null, name: string): string {
    if (!test) {
        return `${name}: not possible with these data`;
    }
    return `${name}: ${test.consistent ? "consistent" : "not consistent"}`;
}

function lab_shown(json: CoreJson): Shown {
    const models = (json.models ?? []) as LabModel[];
    const herington = json.herington as { D: number; J: number; consistent: boolean } | null;
    const point_test = json.point_test as { mean_dy: number; consistent: boolean; flagged_rows: number[] } | null;
    const best = [...models].sort((a, b) => a.objective - b.objective)[0];
    const words = [
        `${json.points} points at ${json.pressure} ${json.unit}; best fit by S: ${best?.model ?? "none"}`,
        verdict(herington, "Herington's area test") + (herington ? ` (D = ${herington.D}, J = ${herington.J})` : ""),
        verdict(point_test, "Point test") + (point_test ? ` (mean |Δy| = ${point_test.mean_dy})` : ""),
    ];
    const text_of = (values: Record<string, number>) =>
        Object.entries(values)
            .map(([key, value]) => `${key} ${value}`)
            .join(", ");
    return {
        panels: [],
        caption: words,
        summary: words,
        warnings: [],
        table: {
            headers: ["Model", "Parameters", "Standard errors", "S", "AAD T (K)", "max |ΔT| (K)", "AAD y"],
            rows: models.map((m) => [m.model, text_of(m.parameters), text_of(m.standard_errors), m.objective, m.aad_T, m.max_T, m.aad_y ?? "–"]),
        },
    };
}

function fitted_mixture(state: PageState, mixture_path: string | undefined, model: string): Uint8Array | string {
    const args = lab_args(state, mixture_path);
    if (!Array.isArray(args)) {
        return "press Fit first";
    }
    const target = `/out/fitted-${model}.json`;
    const outcome = run_command([...args, "--write-mixture", target, "--model", model, "--format", "csv"]);
    return outcome.code === 0 ? (read_file(target) ?? "no file was written") : refusal_text(outcome);
}

export function open_lab(place: HTMLElement, current: () => PageState, recompute: () => void): void {
    set_lab_hooks({ args: lab_args, shown: lab_shown });
    if (place.childElementCount > 0) {
        recompute();
        return;
    }
    place.innerHTML = `
      <label for="lab-cells">Measured data: paste cells from a spreadsheet (first row the column names)</label>
      <textarea id="lab-cells" rows="6" spellcheck="false"></textarea>
      <div class="buttons">
        <label class="file">Open Data…<input type="file" id="open-data" accept=".csv,.tsv,.txt"></label>
        <button type="button" id="fit">Fit</button>
        <label for="fitted-model">Fitted model</label>
        <select id="fitted-model"><option>wilson</option><option>nrtl</option><option>vanlaar</option><option>margules</option></select>
        <button type="button" id="download-mixture">Download Mixture</button>
      </div>
      <p id="lab-status" role="status"></p>`;
    const cells = place.querySelector("#lab-cells") as HTMLTextAreaElement;
    const status = place.querySelector("#lab-status") as HTMLElement;
    let name = "pasted-data.tsv";
    (place.querySelector("#open-data") as HTMLInputElement).addEventListener("change", async (event) => {
        const file = (event.target as HTMLInputElement).files?.[0];
        if (file) {
            cells.value = await file.text();
            name = file.name;
        }
    });
    cells.addEventListener("input", () => {
        name = "pasted-data.tsv";
        fitted = false;
    });
    (place.querySelector("#fit") as HTMLButtonElement).addEventListener("click", () => {
        data_path = data_file(cells.value, name);
        fitted = true;
        recompute();
    });
    (place.querySelector("#download-mixture") as HTMLButtonElement).addEventListener("click", () => {
        const model = (place.querySelector("#fitted-model") as HTMLSelectElement).value;
        const result = fitted_mixture(current(), mixture_of(current())?.path, model);
        if (typeof result === "string") {
            status.textContent = result;
        } else {
            save_blob(new Blob([new Uint8Array(result)], { type: "application/json" }), `fitted-${model}.json`);
            status.textContent = `Wrote fitted-${model}.json`;
        }
    });
    recompute();
}
