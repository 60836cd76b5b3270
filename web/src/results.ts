// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// What a view shows once the core has answered: its panels, the tables and texts beside them,
// its caption for a saved image.

import type { Panel, Series } from "./charts";

export interface Shown {
    panels: Panel[];
    caption: string[]; // inputs and results, one line each, under a saved image
    summary: string[]; // the results in words beside the figure
    // collapsed: the figure's own numbers, folded away under it until asked for
    table?: { headers: string[]; rows: (string | number)[][]; marked?: number[]; collapsed?: boolean };
    still?: StillTexts; // the point view's texts on the still picture
    warnings: string[];
    workbook?: WorkbookBlock | (() => WorkbookBlock | undefined | Promise<WorkbookBlock | undefined>); // a function: made when asked for
}

export interface StillItem {
    x: number;
    y: number;
    text: string;
    colour: "blue" | "purple";
    italic: boolean;
}
export type StillTexts = StillItem[];
// The core's still picture of a point (cli/point_still.hpp): its texts and a two-line caption.
export interface StillView {
    items: StillItem[];
    caption: string[];
}

// One sheet's cells as the desktop writes its block: [row, column] from 0, text or number,
// header cells bold.
export interface WorkbookCell {
    row: number;
    column: number;
    value: string | number;
    bold?: boolean;
}
export interface WorkbookBlock {
    sheet: string;
    cells: WorkbookCell[];
}

// An opened mixture's model as a saved block records it ("Model", "tau12", ...), asked of the
// core when a workbook is made; none for a built-in system.
export type ModelValues = () => [string, string | number][];

export interface CoreJson {
    system: string;
    pressure?: number;
    temperature?: number;
    unit: string;
    MVC: string;
    LVC: string;
    headers?: string[];
    rows?: (number | string)[][];
    values?: (number | string)[];
    // The diagram's azeotropes (T), or the P-x-y view's (P, with the core's sentence).
    azeotropes?: { x: number; T: number; P?: number; kind: string; sentence?: string }[];
    azeotrope_sentences?: string[]; // the azeotropes at one pressure in words
    sweep?: { pressure: number; azeotropes: { x: number; T: number; kind: string }[] }[];
    boundaries?: { pressure: number; azeotrope: string; sentence: string }[];
    // a sweep's headline and crossings, or a column's inputs and results, as brevant-cli gives them
    sentences?: string[];
    steps?: { stage: number; x: number; y: number; T: number }[];
    warnings?: string[];
    [key: string]: unknown;
}

export const kColours = {
    bubble: "#c0392b",
    dew: "#1f5fbf",
    diagonal: "#800080", // the desktop's y = x
    builtin: "#888888", // the built-in model under a lab fit
    marker: "#111111",
    stages: "#2e7d32",
    operating: "#7b1fa2",
};

// The y = x line every X-Y figure draws, dashed as on the desktop.
export const kDiagonal: Series = {
    label: "y = x",
    points: [
        { x: 0, y: 0 },
        { x: 1, y: 1 },
    ],
    colour: kColours.diagonal,
    line: true,
    dashed: true,
};
