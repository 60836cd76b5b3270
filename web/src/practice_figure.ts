// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Practice view's problem as the core gives it (web/core/practice_bindings.cpp), and its
// figure as far as the student has got: the diagram under the problem and the construction's
// steps drawn as the desktop draws them.

import type { Panel, Series } from "./charts";
import { kColours } from "./results";

export interface Box {
    name: string;
    label: string;
    beside: string;
    yes_no: boolean;
}

export interface ProblemJson {
    kind: string;
    system: string;
    seed: number;
    statement: string;
    given: Record<string, number | string>;
    answers: Record<string, { value: number | boolean; tolerance: number }>;
}

export interface PracticeView {
    problem: ProblemJson;
    given: [string, number][];
    heading: string;
    MVC: string;
    unit: string;
    question: string;
    choices: string[];
    predicted: string[];
    boxes: Box[];
    hints: string[];
    solution: string[];
    construction: {
        T: number;
        x: number;
        y: number;
        P: number;
        column?: { Rmin: number; xD: number; xB: number; x_i: number; y_i: number; feed_stage: number; stages: { x: number; y: number }[] };
    };
    curve: { x: number[]; y: number[]; level: number[] };
    pressure_text: string;
    temperature_text: string;
}

// The figure as far as the student has got: the diagram, and the construction's steps shown.
export function panels_of(v: PracticeView, shown_steps: number): Panel[] {
    const c = v.construction;
    const curve = v.curve;
    const pairs = (xs: number[], ys: number[]) => xs.map((x, i) => ({ x, y: ys[i] as number }));
    // One legend entry for the whole construction: a series without a label continues the one
    // before it.
    const construction: Series[] = [];
    const label_of = (into: Series[]) => (into.some((series) => series.label === "Construction") ? "" : "Construction");
    const line = (points: { x: number; y: number }[]) => construction.push({ label: label_of(construction), points, colour: kColours.stages, line: true, dashed: true });
    const xy_marks: Series[] = [];
    const mark = (into: Series[], x: number, y: number) => into.push({ label: label_of(into), points: [{ x, y }], colour: kColours.stages, line: false, radius: 5 });
    const diagonal: Series = { label: "y = x", points: [{ x: 0, y: 0 }, { x: 1, y: 1 }], colour: kColours.diagonal, line: true, dashed: true };
    const equilibrium: Series = { label: "Equilibrium", points: pairs(curve.x, curve.y), colour: kColours.bubble, line: true };
    const floor = Math.min(...curve.level);
    // Up from the composition axis at `from`, across at `level` to `to`, and down again.
    const read_across = (from: number, level: number, to: number, n: number) => {
        if (n >= 1) {
            line([{ x: from, y: floor }, { x: from, y: level }]);
            mark(construction, from, level);
        }
        if (n >= 2) {
            line([{ x: from, y: level }, { x: to, y: level }, { x: to, y: floor }]);
            mark(construction, to, level);
        }
    };
    const xy = (condition: string, extra: Series[]): Panel => ({
        title: `X-Y Diagram for ${v.problem.system} at ${condition}`,
        x_label: `x (${v.MVC})`,
        y_label: `y (${v.MVC})`,
        x_range: [0, 1],
        y_range: [0, 1],
        series: [equilibrium, diagonal, ...extra],
    });
    // The bubble and dew lines against T (or P), with the construction drawn over them.
    const phases = (name: string, condition: string, y_label: string): Panel => ({
        title: `${name} Diagram for ${v.problem.system} at ${condition}`,
        x_label: `x, y (${v.MVC})`,
        y_label,
        x_range: [0, 1],
        series: [
            { label: "Bubble line (x)", points: pairs(curve.x, curve.level), colour: kColours.bubble, line: true },
            { label: "Dew line (y)", points: pairs(curve.y, curve.level), colour: kColours.dew, line: true },
            ...construction,
        ],
    });
    const pressure = `${v.pressure_text} ${v.unit}`;
    if (c.column) {
        const k = c.column;
        const zF = Number(v.problem.given.feed);
        const meet = { x: k.x_i, y: k.y_i };
        const extra: Series[] = [];
        if (shown_steps >= 1) {
            extra.push({ label: "q-Line", points: [{ x: zF, y: zF }, meet], colour: "#e67e22", line: true, dashed: true });
        }
        if (shown_steps >= 2) {
            line([{ x: k.xD, y: k.xD }, { x: 0, y: k.xD / (k.Rmin + 1) }]);
        }
        if (shown_steps >= 3) {
            extra.push({ label: "Rectifying Line", points: [{ x: k.xD, y: k.xD }, meet], colour: kColours.operating, line: true });
        }
        if (shown_steps >= 4) {
            extra.push({ label: "Stripping Line", points: [meet, { x: k.xB, y: k.xB }], colour: kColours.operating, line: true });
        }
        const first = k.stages[0];
        if (shown_steps === 5 && first) {
            const below = k.stages[1]?.y ?? first.x;
            line([{ x: k.xD, y: k.xD }, { x: first.x, y: first.y }, { x: first.x, y: below }]);
        }
        if (shown_steps >= 6) {
            extra.push({ label: "Theoretical Stages", points: staircase(k.xD, k.stages), colour: kColours.stages, line: true, radius: 0 });
            extra.push({ label: "Feed Stage", points: k.stages.slice(k.feed_stage - 1, k.feed_stage), colour: "#e67e22", line: false, radius: 7 });
            extra.push({ label: "Reboiler", points: k.stages.slice(-1), colour: kColours.marker, line: false, radius: 7 });
        }
        return [xy(pressure, [...extra, ...construction])];
    }
    if (v.problem.kind === "pxy") {
        const temperature = `${v.temperature_text} °C`;
        read_across(c.x, c.P, c.y, shown_steps);
        if (shown_steps >= 2) {
            mark(xy_marks, c.x, c.y);
        }
        return [xy(temperature, xy_marks), phases("P-X-Y", temperature, `P (${v.unit})`)];
    }
    switch (v.problem.kind) {
        case "dew-point":
            read_across(c.y, c.T, c.x, shown_steps);
            break;
        case "flash": {
            const z = Number(v.problem.given.feed);
            if (shown_steps >= 1) {
                line([{ x: c.x, y: c.T }, { x: c.y, y: c.T }]);
                line([{ x: z, y: floor }, { x: z, y: c.T }]);
            }
            if (shown_steps >= 2) {
                line([{ x: c.x, y: c.T }, { x: c.x, y: floor }]);
                line([{ x: c.y, y: c.T }, { x: c.y, y: floor }]);
                mark(construction, c.x, c.T);
                mark(construction, c.y, c.T);
            }
            break;
        }
        case "azeotrope":
            if (v.problem.answers.azeotrope?.value === true) {
                if (shown_steps >= 1) {
                    mark(xy_marks, c.x, c.x);
                }
                if (shown_steps >= 2) {
                    mark(construction, c.x, c.T);
                }
            }
            break;
        case "volatility":
            read_across(c.x, c.T, c.y, shown_steps >= 1 ? 2 : 0);
            break;
        default:
            read_across(c.x, c.T, c.y, shown_steps);
    }
    if (v.problem.kind !== "azeotrope" && shown_steps >= 2) {
        mark(xy_marks, c.x, c.y);
    }
    return [xy(pressure, xy_marks), phases("T-X-Y", pressure, "T (°C)")];
}

// From xD across to each stage's liquid and down to the next stage's vapour, as the McCabe-Thiele
// view draws them.
export function staircase(xD: number, stages: { x: number; y: number }[]): { x: number; y: number }[] {
    const points = [{ x: xD, y: xD }];
    stages.forEach((stage, i) => {
        points.push({ x: stage.x, y: stage.y }, { x: stage.x, y: stages[i + 1]?.y ?? stage.x });
    });
    return points;
}

