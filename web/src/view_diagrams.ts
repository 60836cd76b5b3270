// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The diagram, P-x-y and azeotrope views: the core's JSON laid out as panels and tables.

import type { Panel, Series } from "./charts";
import { kColours, kDiagonal, type CoreJson, type Shown, type WorkbookBlock } from "./results";

function column(json: CoreJson, index: number): number[] {
    return (json.rows ?? []).map((row) => Number(row[index]));
}

function pairs(xs: number[], ys: number[]) {
    return xs.map((x, i) => ({ x, y: ys[i] }));
}

// The azeotropes at the view's pressure, one sentence each, as brevant-cli words them.
export function azeotrope_words(json: CoreJson): string[] {
    return json.azeotrope_sentences ?? [];
}

// The X-Y panel the diagram and the P-x-y views share: equilibrium and y = x, then `extra`.
function xy_panel(json: CoreJson, condition: string, x: number[], y: number[], extra: Series[] = []): Panel {
    return {
        title: `X-Y Diagram for ${json.system} at ${condition}`,
        x_label: `x (${json.MVC})`,
        y_label: `y (${json.MVC})`,
        x_range: [0, 1],
        y_range: [0, 1],
        series: [{ label: "Equilibrium", points: pairs(x, y), colour: kColours.bubble, line: true }, kDiagonal, ...extra],
    };
}

// The core's dew line on the grid of the vapour y (web/core/dew_lines.cpp): T in °C, or P in the
// view's unit.
export interface DewLine {
    y: number[];
    x: number[];
    T?: number[];
    P?: number[];
}

// The dew line through the core's own grid of y where it has one, else through the command's
// rows: a line through the vapours of a grid of x leaves gaps where y rises steeply.
function dew_points(dew: DewLine | undefined, y: number[], value: number[], key: "T" | "P") {
    const own = dew?.[key];
    return dew && own ? pairs(dew.y, own) : pairs(y, value);
}

// The command's rows under the figure, folded away until asked for.
function numbers_of(json: CoreJson): Shown["table"] {
    return { headers: json.headers ?? [], rows: json.rows ?? [], collapsed: true };
}

// `workbook`: the desktop's block of this diagram, from the core when asked for.
export function diagram_shown(json: CoreJson, workbook: () => Promise<WorkbookBlock | undefined>, dew?: DewLine): Shown {
    const [x, y, T] = [column(json, 0), column(json, 1), column(json, 2)];
    const condition = `${json.pressure} ${json.unit}`;
    const marks = (json.azeotropes ?? []).map((a) => ({ x: a.x, y: a.x }));
    const marks_T = (json.azeotropes ?? []).map((a) => ({ x: a.x, y: a.T }));
    const azeotrope = { label: "Azeotrope", colour: kColours.marker, line: false, radius: 6 };
    const xy = xy_panel(json, condition, x, y, marks.length ? [{ ...azeotrope, points: marks }] : []);
    const txy: Panel = {
        title: `T-X-Y Diagram for ${json.system} at ${condition}`,
        x_label: `x, y (${json.MVC})`,
        y_label: "T (°C)",
        x_range: [0, 1],
        series: [
            { label: "Bubble line (x)", points: pairs(x, T), colour: kColours.bubble, line: true },
            { label: "Dew line (y)", points: dew_points(dew, y, T, "T"), colour: kColours.dew, line: true },
            ...(marks_T.length ? [{ ...azeotrope, points: marks_T }] : []),
        ],
    };
    const words = azeotrope_words(json);
    const title = `${json.system} (MVC ${json.MVC}, LVC ${json.LVC}) at ${condition}, ${x.length} points`;
    return {
        panels: [xy, txy],
        caption: [title, ...words],
        summary: [title, ...words],
        warnings: json.warnings ?? [],
        table: numbers_of(json),
        workbook,
    };
}

export function pxy_shown(json: CoreJson, dew?: DewLine): Shown {
    const [x, y, P] = [column(json, 0), column(json, 1), column(json, 2)];
    const condition = `${json.temperature} °C`;
    const pxy: Panel = {
        title: `P-X-Y Diagram for ${json.system} at ${condition}`,
        x_label: `x, y (${json.MVC})`,
        y_label: `P (${json.unit})`,
        x_range: [0, 1],
        series: [
            { label: "Bubble line (x)", points: pairs(x, P), colour: kColours.bubble, line: true },
            { label: "Dew line (y)", points: dew_points(dew, y, P, "P"), colour: kColours.dew, line: true },
        ],
    };
    // The azeotrope of an isothermal diagram is its pressure maximum or minimum, as the core finds
    // and states it.
    const found = json.azeotropes ?? [];
    const azeotrope = { label: "Azeotrope", colour: kColours.marker, line: false, radius: 6 };
    if (found.length) {
        pxy.series.push({ ...azeotrope, points: found.map((a) => ({ x: a.x, y: a.P ?? NaN })) });
    }
    const xy = xy_panel(
        json,
        condition,
        x,
        y,
        found.length ? [{ ...azeotrope, points: found.map((a) => ({ x: a.x, y: a.x })) }] : [],
    );
    const title = `${json.system} (MVC ${json.MVC}, LVC ${json.LVC}) at ${condition}, P in ${json.unit}, ${x.length} points`;
    const sentences = found.flatMap((a) => (a.sentence ? [a.sentence] : []));
    return {
        panels: [pxy, xy],
        caption: [title, ...sentences],
        summary: [title, ...sentences],
        warnings: json.warnings ?? [],
        table: numbers_of(json),
    };
}

// The command's own table: every pressure, those without an azeotrope too ("none").
function azeotrope_table(json: CoreJson): Shown["table"] {
    return { headers: json.headers ?? [], rows: json.rows ?? [] };
}

export function azeotrope_shown(json: CoreJson): Shown {
    if (!json.sweep) {
        const words = azeotrope_words(json);
        return {
            panels: [],
            caption: words,
            // Why there is no picture or workbook to download here.
            summary: [
                ...words,
                "A pressure range (FROM:TO:STEPS) draws the azeotrope against pressure and gives its picture and workbook.",
            ],
            warnings: json.warnings ?? [],
            table: azeotrope_table(json),
        };
    }
    const found = json.sweep.flatMap((step) => step.azeotropes.map((a) => ({ P: step.pressure, ...a })));
    const P_label = `P (${json.unit})`;
    const panel = (y_label: string, pick: (a: { x: number; T: number }) => number, colour: string): Panel => ({
        title: `Azeotrope of ${json.system}: ${y_label} against pressure`,
        x_label: P_label,
        y_label,
        series: [{ label: y_label, points: found.map((a) => ({ x: a.P, y: pick(a) })), colour, line: true, radius: 3 }],
    });
    // The sweep in the core's words: its headline, then where the azeotrope enters or leaves the
    // composition range.
    const words = json.sentences ?? [];
    if (found.length === 0) {
        // Nothing to draw: empty axes would only look like a fault.
        return { panels: [], caption: words, summary: words, warnings: json.warnings ?? [], table: azeotrope_table(json) };
    }
    // A saved picture has no table: it names the rows without an azeotrope under the figure.
    const without = json.sweep.filter((step) => step.azeotropes.length === 0).map((step) => step.pressure);
    const caption = without.length
        ? [...words, `Without an azeotrope, ${json.headers?.[0] ?? P_label}: ${without.join(", ")}`]
        : words;
    return {
        panels: [panel(`x (${json.MVC})`, (a) => a.x, kColours.bubble), panel("T (°C)", (a) => a.T, kColours.dew)],
        caption,
        summary: words,
        warnings: json.warnings ?? [],
        table: azeotrope_table(json),
    };
}
