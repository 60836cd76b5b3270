// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The desktop's layout of a saved block: the labelled values (their labels bold in column 0,
// the values beside them under the table's heading), one empty row, then the table (or tables,
// each titled in its corner cell) with bold headings and rows labelled by their numbers. The
// values come from the core.

import { diagram_block, drawable, explore_block, use_full_core } from "./core";
import type { WorkbookBlock, WorkbookCell } from "./results";

export interface CoreTable {
    headers: string[];
    labels: string[];
    rows: (string | number)[][];
}

// Row labels that are numbers (the point and stage numbers) are stored as numbers.
function label_value(label: string): string | number {
    const number = Number(label);
    return label.trim() !== "" && Number.isFinite(number) ? number : label;
}

export interface TitledTable extends CoreTable {
    title: string; // in the corner cell left of the headings; "" for none
}

// The labelled values, then each table below the one before after one empty row.
export function block_cells(info: CoreTable, tables: TitledTable[]): WorkbookCell[] {
    const cells: WorkbookCell[] = info.headers.map((value, j) => ({ row: 0, column: 1 + j, value, bold: true }));
    info.labels.forEach((label, i) => {
        cells.push({ row: 1 + i, column: 0, value: label, bold: true });
        (info.rows[i] ?? []).forEach((value, j) => cells.push({ row: 1 + i, column: 1 + j, value }));
    });
    let heading_row = info.rows.length + 2;
    for (const table of tables) {
        if (table.title !== "") {
            cells.push({ row: heading_row, column: 0, value: table.title, bold: true });
        }
        table.headers.forEach((value, j) => cells.push({ row: heading_row, column: 1 + j, value, bold: true }));
        table.rows.forEach((row, i) => {
            const label = table.labels[i];
            if (label !== undefined) {
                cells.push({ row: heading_row + 1 + i, column: 0, value: label_value(label), bold: true });
            }
            row.forEach((value, j) => cells.push({ row: heading_row + 1 + i, column: 1 + j, value }));
        });
        heading_row += table.rows.length + 2;
    }
    return cells;
}

// An Explore view's block for the same command line, as the core computes it; none when the
// core has no block for it (a refusal, the azeotrope at one pressure).
export function explore_workbook(args: string[]): WorkbookBlock | undefined {
    return workbook_of(explore_block(args));
}

function workbook_of(answer: string): WorkbookBlock | undefined {
    const text = drawable(answer);
    if (text === undefined) {
        return undefined;
    }
    const block = JSON.parse(text) as { sheet: string; info: CoreTable; table: CoreTable };
    return { sheet: block.sheet, cells: block_cells(block.info, [{ ...block.table, title: "" }]) };
}

// The diagram's block as the desktop's run saves it, computed by the core (its full module,
// loaded when first asked for) for the diagram command's options and the page's runtime.
export async function diagram_workbook(args: string[], runtime_s: number): Promise<WorkbookBlock | undefined> {
    await use_full_core();
    return workbook_of(diagram_block(args, runtime_s));
}
