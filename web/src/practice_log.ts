// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Practice view's log of problems and attempts, kept in this browser (this device only) as
// the core's log records, and handed in as the core's CSV or that CSV's cells in a sheet.

import type { PracticeView } from "./practice_figure";

const kLogKey = "brevant-practice-log";

// One problem of the log, as the core's log record has it.
export interface LogRecord {
    kind: string;
    system: string;
    seed: number;
    unit: string;
    given: [string, number][];
    answers: [string, number][];
    right: boolean;
    tries: number;
    solution_shown: boolean;
}

export function read_log(): LogRecord[] {
    try {
        const records = JSON.parse(localStorage.getItem(kLogKey) ?? "[]") as unknown;
        return Array.isArray(records) ? (records as LogRecord[]) : [];
    } catch {
        return [];
    }
}

export function store_log(records: LogRecord[]): void {
    try {
        localStorage.setItem(kLogKey, JSON.stringify(records));
    } catch {
        // Storage full or refused: the log stays as it was.
    }
}

// The record of the problem on show: the last one, when it is this problem (a reload keeps it).
export function record_of(records: LogRecord[], v: PracticeView): LogRecord {
    const { problem, unit, given } = v;
    const last = records[records.length - 1];
    if (
        last &&
        last.kind === problem.kind &&
        last.system === problem.system &&
        last.seed === problem.seed &&
        last.unit === unit
    ) {
        return last;
    }
    const record: LogRecord = {
        kind: problem.kind,
        system: problem.system,
        seed: problem.seed,
        unit,
        given,
        answers: [],
        right: false,
        tries: 0,
        solution_shown: false,
    };
    records.push(record);
    return record;
}

// The log's CSV rows as cells of one sheet, as the CSV has them.
export function csv_rows(csv: string): string[][] {
    const rows: string[][] = [];
    let row: string[] = [];
    let cell = "";
    let quoted = false;
    for (let i = 0; i < csv.length; ++i) {
        const ch = csv[i];
        if (quoted) {
            if (ch === '"' && csv[i + 1] === '"') {
                cell += '"';
                ++i;
            } else if (ch === '"') {
                quoted = false;
            } else {
                cell += ch;
            }
        } else if (ch === '"') {
            quoted = true;
        } else if (ch === ",") {
            row.push(cell);
            cell = "";
        } else if (ch === "\n") {
            row.push(cell);
            rows.push(row);
            row = [];
            cell = "";
        } else if (ch !== "\r") {
            cell += ch;
        }
    }
    return rows;
}
