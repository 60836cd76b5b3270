// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The point view: the core's texts on the still picture (at the desktop's places, in its
// colours), its caption, and the point's row as the desktop saves it.

import type { CoreJson, ModelValues, Shown, StillView } from "./results";

export function point_shown(json: CoreJson, still: StillView | undefined, model: ModelValues): Shown {
    const headers = json.headers ?? [];
    const row = json.values ?? [];
    return {
        panels: [],
        caption: still?.caption ?? [],
        summary: still?.caption.slice(1) ?? [],
        still: still?.items,
        warnings: json.warnings ?? [],
        table: { headers, rows: [row] },
        // An opened mixture's model stands in columns after the point's, as on the desktop.
        workbook: () => {
            const own = model();
            return {
                sheet: "VLE_Point",
                cells: [
                    ...[...headers, ...own.map(([label]) => label)].map((value, column) => ({
                        row: 0,
                        column,
                        value,
                        bold: true,
                    })),
                    ...[...row, ...own.map(([, value]) => value)].map((value, column) => ({ row: 1, column, value })),
                ],
            };
        },
    };
}
