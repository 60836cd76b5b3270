// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The ideal-solution (Raoult) curves of the same two components, computed by the core, drawn
// dashed in grey over the McCabe-Thiele and P-x-y figures as on the desktop, with one legend
// entry for both.

import type { Panel, Series } from "./charts";
import { drawable, raoult_curves } from "./core";
import type { Shown } from "./results";

const kIdeal = { label: "Ideal Solution (Raoult)", colour: "#6e6e6e", line: true, dashed: true, radius: 0 };

function curve(xs: number[], ys: number[], label = kIdeal.label): Series {
    return { ...kIdeal, label, points: xs.map((x, i) => ({ x, y: ys[i] })) };
}

function with_series(panel: Panel | undefined, series: Series[]): Panel[] {
    return panel ? [{ ...panel, series: [...panel.series, ...series] }] : [];
}

// The view's panels with the ideal curves over them; unchanged where the core has none.
export function with_raoult(shown: Shown, args: string[]): Shown {
    const text = drawable(raoult_curves(args));
    if (text === undefined) {
        return shown;
    }
    const ideal = JSON.parse(text) as { x: number[]; y: number[]; P?: number[] };
    const [first, second] = shown.panels;
    const panels = ideal.P
        ? [
              ...with_series(first, [curve(ideal.x, ideal.P), curve(ideal.y, ideal.P, "")]),
              ...with_series(second, [curve(ideal.x, ideal.y)]),
          ]
        : [...with_series(first, [curve(ideal.x, ideal.y)]), ...shown.panels.slice(1)];
    return { ...shown, panels };
}
