// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The desktop's block of a view as an xlsx workbook: the same sheet name and cells.

import writeXlsxFile, { type Cell, type SheetData } from "write-excel-file/browser";
import type { WorkbookBlock } from "./results";

export async function workbook_blob(block: WorkbookBlock): Promise<Blob> {
    const rows = 1 + Math.max(0, ...block.cells.map((cell) => cell.row));
    const columns = 1 + Math.max(0, ...block.cells.map((cell) => cell.column));
    const data: Cell[][] = Array.from({ length: rows }, () => Array<Cell>(columns).fill(null));
    for (const cell of block.cells) {
        const row = data[cell.row];
        row[cell.column] = {
            value: cell.value,
            type: typeof cell.value === "number" ? Number : String,
            fontWeight: cell.bold ? "bold" : undefined,
        } as Cell;
    }
    return writeXlsxFile(data as SheetData, { sheet: block.sheet }).toBlob();
}
