// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The McCabe-Thiele view: the staircase over the equilibrium curve, and the stage table.

import type { Panel } from "./charts";
import { kColours, kDiagonal, type CoreJson, type Shown } from "./results";

type Step = { stage: number; x: number; y: number; T: number };

const corners = (list: unknown): { x: number; y: number }[] => ((list ?? []) as [number, number][]).map(([x, y]) => ({ x, y }));

export function column_shown(json: CoreJson, curve: CoreJson): Shown {
    const n = (key: string) => Number(json[key]);
    const steps = (json.steps ?? []) as Step[];
    const zF = n("feed");
    const feed_stage = n("feed_stage");
    // Distillate, where the lines meet the q-line, bottoms.
    const lines = corners(json.operating_lines);
    const meet = lines[1];
    // The inputs, then the results in words.
    const [inputs, ...results] = json.sentences ?? [];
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
            kDiagonal,
            {
                label: "Operating lines",
                points: lines,
                colour: kColours.operating,
                line: true,
            },
            { label: "q-line", points: [{ x: zF, y: zF }, meet], colour: "#e67e22", line: true, dashed: true },
            { label: "Stages", points: corners(json.staircase), colour: kColours.stages, line: true, radius: 0 },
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
    return {
        panels: [panel],
        caption: [inputs, ...results],
        summary: results,
        warnings: json.warnings ?? [],
        table: {
            headers: ["Stage", `x (${json.MVC})`, `y (${json.MVC})`, "T (°C)"],
            rows: steps.map((s) => [s.stage, s.x, s.y, s.T]),
            marked: [feed_stage - 1, steps.length - 1],
        },
    };
}
