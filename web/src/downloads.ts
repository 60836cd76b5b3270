// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Files the page hands the user: they are made in the page and saved through the browser.

import type { WorkbookBlock } from "./results";

export function save_blob(blob: Blob, name: string): void {
    const url = URL.createObjectURL(blob);
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10_000);
}

export function save_text(text: string, name: string, type: string): void {
    save_blob(new Blob([text], { type }), name);
}

// The workbook library is loaded the first time a workbook is asked for.
export async function save_workbook(block: WorkbookBlock, name: string): Promise<void> {
    const { workbook_blob } = await import("./workbook");
    save_blob(await workbook_blob(block), name);
}
