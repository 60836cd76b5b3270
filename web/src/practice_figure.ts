// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Practice view's problem as the core gives it (web/core/practice_bindings.cpp), and its
// figure as far as the student has got: the diagram under the problem and the core's strokes of
// the construction shown at that hint step (thermo/practice_figure_steps.hpp), which the
// desktop's figure draws too.

import type { Panel, Series } from "./charts";
import { kColours, kDiagonal } from "./results";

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

// One stroke of the construction: "Construction" (dashed lines, points read) or a curve of the
// column's figure by name; y null is the bottom of the axis.
export interface Stroke {
    name: string;
    on_xy: boolean;
    points: boolean;
    at: [number, number | null][];
    first_step: number;
    last_step: number | null;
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
        column?: {
            Rmin: number;
            xD: number;
            xB: number;
            x_i: number;
            y_i: number;
            feed_stage: number;
            stages: { x: number; y: number }[];
        };
    };
    strokes: Stroke[];
    curve: { x: number[]; y: number[]; level: number[] };
    pressure_text: string;
    temperature_text: string;
}

// How the page draws the column's curves by their names.
const kColumnCurves: Record<string, Omit<Series, "label" | "points">> = {
    "q-Line": { colour: "#e67e22", line: true, dashed: true },
    "Rectifying Line": { colour: kColours.operating, line: true },
    "Stripping Line": { colour: kColours.operating, line: true },
    "Theoretical Stages": { colour: kColours.stages, line: true, radius: 0 },
    "Feed Stage": { colour: "#e67e22", line: false, radius: 7 },
    Reboiler: { colour: kColours.marker, line: false, radius: 7 },
};

// The figure as far as the student has got: the diagram, and the strokes shown at that step.
export function panels_of(v: PracticeView, shown_steps: number): Panel[] {
    const curve = v.curve;
    const pairs = (xs: number[], ys: number[]) => xs.map((x, i) => ({ x, y: ys[i] }));
    const floor = Math.min(...curve.level);
    const shown = v.strokes.filter((s) => shown_steps >= s.first_step && (s.last_step === null || shown_steps <= s.last_step));
    // One legend entry for the whole construction on a panel: a series without a label continues
    // the one before it.
    const series_of = (on_xy: boolean): Series[] => {
        const out: Series[] = [];
        for (const stroke of shown.filter((s) => s.on_xy === on_xy)) {
            const points = stroke.at.map(([x, y]) => ({ x, y: y ?? floor }));
            const own = kColumnCurves[stroke.name];
            if (own) {
                out.push({ label: stroke.name, points, ...own });
                continue;
            }
            const label = out.some((series) => series.label === "Construction") ? "" : "Construction";
            out.push(
                stroke.points
                    ? { label, points, colour: kColours.stages, line: false, radius: 5 }
                    : { label, points, colour: kColours.stages, line: true, dashed: true },
            );
        }
        return out;
    };
    const equilibrium: Series = { label: "Equilibrium", points: pairs(curve.x, curve.y), colour: kColours.bubble, line: true };
    const xy = (condition: string): Panel => ({
        title: `X-Y Diagram for ${v.problem.system} at ${condition}`,
        x_label: `x (${v.MVC})`,
        y_label: `y (${v.MVC})`,
        x_range: [0, 1],
        y_range: [0, 1],
        series: [equilibrium, kDiagonal, ...series_of(true)],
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
            ...series_of(false),
        ],
    });
    const pressure = `${v.pressure_text} ${v.unit}`;
    if (v.construction.column) {
        return [xy(pressure)];
    }
    if (v.problem.kind === "pxy") {
        const temperature = `${v.temperature_text} °C`;
        return [xy(temperature), phases("P-X-Y", temperature, `P (${v.unit})`)];
    }
    return [xy(pressure), phases("T-X-Y", pressure, "T (°C)")];
}
