// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The McCabe-Thiele view: the staircase over the equilibrium curve, and the stage table.

import type { Panel } from "./charts";
import { kColours, type CoreJson, type Shown } from "./results";

type Step = { stage: number; x: number; y: number };

// The staircase from the distillate down: across to the equilibrium curve at each stage's
// (x, y), then down to the next stage's vapour.
function staircase(xD: number, steps: Step[]): { x: number; y: number }[] {
    const corners = [{ x: xD, y: xD }];
    steps.forEach((step, i) => {
        corners.push({ x: step.x, y: step.y });
        const next = steps[i + 1];
        corners.push({ x: step.x, y: next ? next.y : step.x });
    });
    return corners;
}

// Where the rectifying line y = R/(R+1) x + xD/(R+1) meets the q-line through (zF, zF) of slope
// q/(q-1) (vertical for q = 1): the corner of the operating lines in the figure.
function operating_lines_meet(xD: number, zF: number, q: number, R: number): { x: number; y: number } {
    const slope = R / (R + 1);
    const rectifying = (x: number) => slope * x + xD / (R + 1);
    if (q === 1) {
        return { x: zF, y: rectifying(zF) };
    }
    const x = (xD / (R + 1) + zF / (q - 1)) / (q / (q - 1) - slope);
    return { x, y: rectifying(x) };
}

export function column_shown(json: CoreJson, curve: CoreJson): Shown {
    const n = (key: string) => Number(json[key]);
    const steps = (json.steps ?? []) as Step[];
    const [xD, xB, zF, R] = [n("distillate"), n("bottoms"), n("feed"), n("R")];
    const feed_stage = n("feed_stage");
    const meet = operating_lines_meet(xD, zF, n("q"), R);
    const at = (i: number) => (curve.rows ?? []).map((row) => Number(row[i]));
    const [cx, cy] = [at(0), at(1)];
    const panel: Panel = {
        title: `McCabe-Thiele: ${json.system} at ${json.pressure} ${json.unit}`,
        x_label: `x (${json.MVC})`,
        y_label: `y (${json.MVC})`,
        x_range: [0, 1],
        y_range: [0, 1],
        series: [
            { label: "Equilibrium", points: cx.map((x, i) => ({ x, y: cy[i] })), colour: kColours.bubble, line: true },
            {
                label: "y = x",
                points: [
                    { x: 0, y: 0 },
                    { x: 1, y: 1 },
                ],
                colour: kColours.diagonal,
                line: true,
                dashed: true,
            },
            {
                label: "Operating lines",
                points: [{ x: xD, y: xD }, meet, { x: xB, y: xB }],
                colour: kColours.operating,
                line: true,
            },
            { label: "q-line", points: [{ x: zF, y: zF }, meet], colour: "#e67e22", line: true, dashed: true },
            { label: "Stages", points: staircase(xD, steps), colour: kColours.stages, line: true, radius: 0 },
            {
                label: `Feed stage ${feed_stage}`,
                points: steps.slice(feed_stage - 1, feed_stage).map((s) => ({ x: s.x, y: s.y })),
                colour: "#e67e22",
                line: false,
                radius: 7,
            },
            {
                label: "Reboiler",
                points: steps.slice(-1).map((s) => ({ x: s.x, y: s.y })),
                colour: kColours.marker,
                line: false,
                radius: 7,
            },
        ],
    };
    const words = [
        `Rmin = ${String(json.rmin)}, R = ${String(json.R)}`,
        `${String(json.stages)} theoretical stages (${String(json.fractional_stages)} fractional), feed stage ${feed_stage}; the reboiler is stage ${steps.length}`,
    ];
    return {
        panels: [panel],
        caption: [
            `${String(json.system)} at ${String(json.pressure)} ${String(json.unit)}: zF ${zF}, q ${String(json.q)}, xD ${xD}, xB ${xB}`,
            ...words,
        ],
        summary: words,
        warnings: json.warnings ?? [],
        table: {
            headers: ["Stage", `x (${json.MVC})`, `y (${json.MVC})`, "T (°C)"],
            rows: steps.map((s) => [s.stage, s.x, s.y, (s as Step & { T: number }).T]),
            marked: [feed_stage - 1, steps.length - 1],
        },
    };
}
