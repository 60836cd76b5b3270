// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The dew view: the first drop of liquid out of a vapour of the given composition, as the
// command's one row (its values beside their headers, as the core rounds them).

import type { CoreJson, Shown } from "./results";

export function dew_shown(json: CoreJson): Shown {
    const headers = json.headers ?? [];
    const values = json.values ?? [];
    // The results after the inputs (system, pressure and the vapour's composition).
    const results = headers.slice(3).map((header, i) => `${header}: ${values[i + 3]}`);
    const inputs = `${json.system} at ${json.pressure} ${json.unit}, ${headers[2]}: ${values[2]}`;
    return {
        panels: [],
        caption: [inputs, results.join(", ")],
        summary: [inputs, results.join(", ")],
        warnings: json.warnings ?? [],
        table: { headers, rows: [values] },
    };
}
