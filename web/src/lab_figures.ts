// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Lab Data view's figures: the measured points over the system's own model and the chosen
// fit (their curves computed by the core's diagram command), and the residuals of both at the
// measured compositions as the core's analysis gives them.

import type { Panel, Series } from "./charts";
import type { CoreTable, TitledTable } from "./blocks";
import { kColours, kDiagonal, type CoreJson } from "./results";
import type { DewLine } from "./view_diagrams";

export interface LabModelView {
    name: string;
    title: string;
    ok: boolean;
    reason: string;
    dT: (number | null)[];
    dy: (number | null)[];
}

export interface LabDetails {
    tables: { title: string; headers: string[]; rows: (string | number)[][] }[];
    best: string;
    best_model: string;
    note: string;
    herington: string;
    point_test: string;
    flagged_rows: number[];
    rows: number[];
    MVC: string; // x and y are its fractions, whichever component the data gave
    x: number[];
    y: (number | null)[];
    T: number[];
    models: LabModelView[];
    block: { sheet: string; info: CoreTable; tables: TitledTable[] }; // the desktop's saved block
}

// A model's curves: the diagram's table (x, y, T) and the core's dew line on the grid of y, or
// the sentence that refuses them.
export type Curve = { title: string; json: CoreJson; dew?: DewLine } | { title: string; refusal: string };

const kFitColour = "#2e7d32";

function marks(label: string, points: { x: number; y: number }[], colour: string): Series {
    return { label, points, colour, line: false, radius: 4 };
}

// The pairs where both values exist (a point without a measured y has none).
function present_points(xs: (number | null)[], ys: (number | null)[]): { x: number; y: number }[] {
    return xs.flatMap((x, i) => {
        const y = ys[i];
        return x === null || y === null || y === undefined ? [] : [{ x, y }];
    });
}

// The dew line through the core's grid of y where it has one, else through the diagram's rows.
function dew_points(dew: DewLine | undefined, rows: number[][]): { x: number; y: number }[] {
    const T = dew?.T;
    return dew && T ? dew.y.map((y, i) => ({ x: y, y: T[i] })) : rows.map((r) => ({ x: r[1], y: r[2] }));
}

function curve_series(curve: Curve, colour: string, dashed: boolean): { txy: Series[]; xy: Series[] } {
    if (!("json" in curve)) {
        return { txy: [], xy: [] };
    }
    const rows = (curve.json.rows ?? []).map((row) => row.map(Number));
    const line = (label: string, points: { x: number; y: number }[]): Series => ({ label, points, colour, line: true, dashed });
    return {
        txy: [
            line(
                `${curve.title}: bubble line`,
                rows.map((r) => ({ x: r[0], y: r[2] })),
            ),
            line(`${curve.title}: dew line`, dew_points(curve.dew, rows)),
        ],
        xy: [
            line(
                curve.title,
                rows.map((r) => ({ x: r[0], y: r[1] })),
            ),
        ],
    };
}

export function lab_panels(json: CoreJson, details: LabDetails, own: Curve, fit: Curve, fit_name: string): Panel[] {
    const condition = `${json.pressure} ${json.unit}`;
    const mvc = details.MVC;
    const own_lines = curve_series(own, kColours.builtin, true);
    const fit_lines = curve_series(fit, kFitColour, false);
    const measured_T = [
        marks("Measured T-x", present_points(details.x, details.T), kColours.bubble),
        marks("Measured T-y", present_points(details.y, details.T), kColours.dew),
    ];
    const residual = (key: "dT" | "dy", label: string): Panel => {
        const series = details.models
            .filter((m) => m.ok && (m.name === "builtin" || m.name === fit_name))
            .map((m) => marks(m.title, present_points(details.x, m[key]), m.name === "builtin" ? kColours.builtin : kFitColour));
        return {
            title: `Residuals ${label} against x at ${condition}`,
            x_label: `x (${mvc})`,
            y_label: label,
            x_range: [0, 1],
            series,
        };
    };
    return [
        {
            title: `T-x-y: ${json.system} at ${condition}, measured and calculated`,
            x_label: `x, y (${mvc})`,
            y_label: "T (°C)",
            x_range: [0, 1],
            series: [...measured_T, ...own_lines.txy, ...fit_lines.txy],
        },
        {
            title: `X-Y: ${json.system} at ${condition}, measured and calculated`,
            x_label: `x (${mvc})`,
            y_label: `y (${mvc})`,
            x_range: [0, 1],
            y_range: [0, 1],
            series: [
                marks("Measured", present_points(details.x, details.y), kColours.marker),
                ...own_lines.xy,
                ...fit_lines.xy,
                kDiagonal,
            ],
        },
        residual("dT", "ΔT (K)"),
        residual("dy", "Δy"),
    ];
}

// One table of the models: each model's statistics, then its parameters with their standard
// errors, as the core words and rounds them.
export function models_table(details: LabDetails): { headers: string[]; rows: (string | number)[][] } {
    const [statistics, parameters] = details.tables;
    if (!statistics || !parameters) {
        return { headers: [], rows: [] };
    }
    return {
        headers: ["Model", ...statistics.headers, ...parameters.headers],
        rows: statistics.rows.map((row, i) => [...row, ...(parameters.rows[i] ?? []).slice(1)]),
    };
}
