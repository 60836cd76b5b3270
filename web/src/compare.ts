// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Two diagrams compared by eye: the same command at a second pressure (or, on P-x-y, a second
// temperature) drawn dashed over the first, and axes that can be held while a slider moves.

import type { Panel, Series } from "./charts";
import { dew_line, drawable, refusal_text, run_command } from "./core";
import type { CoreJson, Shown } from "./results";
import type { PageState } from "./state";

// The option of the second condition, and the command's option it stands in for, per view.
export const kCompared: Record<string, { field: string; option: string }> = {
    diagram: { field: "compare-pressure", option: "--pressure" },
    pxy: { field: "compare-temperature", option: "--temperature" },
};

const kSecond = { bubble: "#e8958c", dew: "#8fb4ea" };

function column(json: CoreJson, index: number): number[] {
    return (json.rows ?? []).map((row) => Number(row[index]));
}

function line(label: string, xs: number[], ys: number[], colour: string): Series {
    return { label, points: xs.map((x, i) => ({ x, y: ys[i] })), colour, line: true, dashed: true };
}

function with_series(panel: Panel | undefined, series: Series[]): Panel[] {
    return panel ? [{ ...panel, series: [...panel.series, ...series] }] : [];
}

// The view's panels with the second condition's curves over them; a refused second condition
// is told beside the figure and nothing is drawn for it.
export function with_comparison(shown: Shown, state: PageState, args: string[]): Shown {
    const compared = kCompared[state.view];
    const value = compared ? (state.options.get(compared.field) ?? "").trim() : "";
    if (!compared || value === "") {
        return shown;
    }
    const second = args.map((arg, i) => (args[i - 1] === compared.option ? value : arg));
    const outcome = run_command([...second, "--format", "json"]);
    if (outcome.code !== 0) {
        return { ...shown, warnings: [...shown.warnings, `Not compared: ${refusal_text(outcome)}`] };
    }
    const json = JSON.parse(outcome.out) as CoreJson;
    const at = state.view === "pxy" ? `${value} °C` : `${value} ${json.unit}`;
    const [x, y, value_of_x] = [column(json, 0), column(json, 1), column(json, 2)];
    const dew_text = drawable(dew_line(second));
    const dew = dew_text ? (JSON.parse(dew_text) as { y: number[]; T?: number[]; P?: number[] }) : undefined;
    const dew_values = dew?.T ?? dew?.P;
    const lines = [
        line(`Bubble line at ${at}`, x, value_of_x, kSecond.bubble),
        dew && dew_values
            ? line(`Dew line at ${at}`, dew.y, dew_values, kSecond.dew)
            : line(`Dew line at ${at}`, y, value_of_x, kSecond.dew),
    ];
    const equilibrium = [line(`Equilibrium at ${at}`, x, y, kSecond.bubble)];
    const [first, other] = shown.panels;
    // The diagram's panels are X-Y then T-x-y; the P-x-y view's P-x-y then X-Y.
    const panels =
        state.view === "pxy"
            ? [...with_series(first, lines), ...with_series(other, equilibrium)]
            : [...with_series(first, equilibrium), ...with_series(other, lines)];
    const compared_line = `Compared with ${at} (dashed)`;
    return { ...shown, panels, caption: [...shown.caption, compared_line], summary: [...shown.summary, compared_line] };
}

// Held axes: each panel's value range as "low:high", panels separated by ",", kept in the
// address; the X-Y panels' 0…1 stays as it is.
export function held_ranges(text: string): ([number, number] | undefined)[] {
    return text.split(",").map((part) => {
        const [low, high] = part.split(":").map(Number);
        return low !== undefined && high !== undefined && Number.isFinite(low) && Number.isFinite(high) && low < high
            ? [low, high]
            : undefined;
    });
}

export function with_held_axes(shown: Shown, text: string): Shown {
    if (text === "") {
        return shown;
    }
    const ranges = held_ranges(text);
    return {
        ...shown,
        panels: shown.panels.map((panel, i) => (ranges[i] && !panel.y_range ? { ...panel, y_range: ranges[i] } : panel)),
    };
}
