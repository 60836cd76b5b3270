// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The core in a Web Worker, for the work that takes long (a fit of thousands of rows): the page
// stays responsive meanwhile. Each request brings its files; they are written at the paths the
// commands name and removed afterwards, with every file a command wrote, so nothing stays.

import { files_of, instantiate, kCoreFull, with_list, write_into, type CoreModule } from "./core";
import type { CoreAnswer, CoreRequest } from "./core_thread";

const loading: Promise<CoreModule> = instantiate(new URL(kCoreFull, self.location.href).href);

function answer(module: CoreModule, request: CoreRequest): CoreAnswer {
    for (const [path, bytes] of request.files) {
        write_into(module, path, bytes);
    }
    const written: string[] = request.files.map(([path]) => path);
    try {
        return request.calls.map((call) => {
            if ("run" in call) {
                return with_list(call.run, (list) => module.runCommand(list), module);
            }
            if ("lab_view" in call) {
                return with_list(call.lab_view, (list) => module.labView?.(list) ?? "", module);
            }
            written.push(call.read);
            const fs = files_of(module);
            return fs.analyzePath(call.read).exists ? fs.readFile(call.read) : undefined;
        });
    } finally {
        for (const path of written) {
            if (files_of(module).analyzePath(path).exists) {
                files_of(module).unlink(path);
            }
        }
    }
}

self.addEventListener("message", (event: MessageEvent<CoreRequest>) => {
    void loading.then(
        (module) => self.postMessage({ answers: answer(module, event.data) }),
        (problem: unknown) => self.postMessage({ problem: String(problem) }),
    );
});
