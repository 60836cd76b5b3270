// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The page's side of the core's worker (core_worker.ts). Requests wait their turn; of the
// requests for one purpose the latest wins: a newer one drops those still waiting and stops the
// one running (the worker is replaced, which also frees its memory).

import type { Outcome } from "./core";

// The worker's script in this release (web/build.mjs).
declare const BREVANT_CORE_WORKER: string;

export type CoreCall = { run: string[] } | { lab_view: string[] } | { read: string };
export type CoreAnswer = (Outcome | string | Uint8Array | undefined)[];
export interface CoreRequest {
    files: [string, Uint8Array][];
    calls: CoreCall[];
}

interface Job {
    purpose: string;
    request: CoreRequest;
    done(answers: CoreAnswer | undefined): void;
    failed(problem: Error): void;
}

let worker: Worker | undefined;
let running: Job | undefined;
const waiting: Job[] = [];
const listeners = new Set<(busy: boolean) => void>();

// Told when the worker starts and stops working (the page shows that it is busy).
export function on_busy(listener: (busy: boolean) => void): void {
    listeners.add(listener);
}

function start_worker(): Worker {
    const started = new Worker(new URL(BREVANT_CORE_WORKER, document.baseURI), { type: "module" });
    started.addEventListener("message", (event: MessageEvent<{ answers?: CoreAnswer; problem?: string }>) => {
        const job = running;
        running = undefined;
        if (event.data.answers) {
            job?.done(event.data.answers);
        } else {
            job?.failed(new Error(`the calculation core could not be loaded: ${event.data.problem ?? "unknown"}`));
        }
        next();
    });
    started.addEventListener("error", (event) => {
        const job = running;
        running = undefined;
        worker = undefined;
        started.terminate();
        job?.failed(new Error(event.message || "the calculation core's worker could not be started"));
        next();
    });
    return started;
}

function next(): void {
    running = waiting.shift();
    if (running) {
        worker ??= start_worker();
        worker.postMessage(running.request);
    }
    for (const listener of listeners) {
        listener(running !== undefined);
    }
}

// Runs `request` in the worker; undefined when a newer request for the same purpose replaced it.
export function off_thread(purpose: string, request: CoreRequest): Promise<CoreAnswer | undefined> {
    for (const job of waiting.filter((job) => job.purpose === purpose)) {
        waiting.splice(waiting.indexOf(job), 1);
        job.done(undefined);
    }
    if (running?.purpose === purpose) {
        worker?.terminate();
        worker = undefined;
        running.done(undefined);
        running = undefined;
    }
    return new Promise((done, failed) => {
        waiting.push({ purpose, request, done, failed });
        if (!running) {
            next();
        }
    });
}
