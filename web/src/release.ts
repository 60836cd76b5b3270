// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Which release this page runs, the service worker that keeps it for offline use, and what the
// user is told when a newer release has taken over or a part of the page could not be loaded.

// The build writes the release's name into the page (web/release.mjs).
export const kRelease = document.querySelector<HTMLMetaElement>('meta[name="brevant-release"]')?.content ?? "";

// A line under the page's status: a sentence and, where it helps, a Reload button.
function tell(id: string, sentence: string, reload: boolean): void {
    let line = document.getElementById(id);
    if (!line) {
        line = document.createElement("p");
        line.id = id;
        line.className = "notice";
        line.setAttribute("role", id === "update" ? "status" : "alert");
        document.getElementById("status")?.after(line);
    }
    line.replaceChildren(sentence);
    if (reload) {
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = "Reload";
        button.addEventListener("click", () => location.reload());
        line.append(" ", button);
    }
}

function ask_release(worker: ServiceWorker): Promise<string | undefined> {
    return new Promise((resolve) => {
        const channel = new MessageChannel();
        const timer = setTimeout(() => resolve(undefined), 2000);
        channel.port1.onmessage = (event: MessageEvent<{ release?: string }>) => {
            clearTimeout(timer);
            resolve(event.data.release);
        };
        worker.postMessage({ kind: "release" }, [channel.port2]);
    });
}

async function check_controller(): Promise<void> {
    const worker = navigator.serviceWorker.controller;
    const release = worker && (await ask_release(worker));
    if (release && release !== kRelease) {
        tell("update", "A new version of Brevant is ready: reload to use it.", true);
    }
}

// Registered as the page opens, and asked to look for a new release at once: the new release
// installs while this page is in use and serves the next load (this page says it is ready).
export function keep_offline(): void {
    if (!("serviceWorker" in navigator) || !location.protocol.startsWith("http")) {
        return;
    }
    const workers = navigator.serviceWorker;
    workers.addEventListener("message", (event: MessageEvent<{ kind?: string }>) => {
        if (event.data?.kind === "which-release") {
            event.ports[0]?.postMessage({ release: kRelease });
        }
    });
    workers.startMessages();
    workers.addEventListener("controllerchange", () => void check_controller());
    void workers
        .register("sw.js")
        .then(async (registration) => {
            const looked = registration.update();
            workers.controller?.postMessage({ kind: "opened" });
            await Promise.all([looked, check_controller()]);
        })
        .catch(() => undefined);
}

// Runs `load` (a part of the page fetched on first use); when it fails, says what happened.
export async function load_part<T>(what: string, load: () => Promise<T>): Promise<T | undefined> {
    try {
        const part = await load();
        document.getElementById("load-problem")?.remove();
        return part;
    } catch (problem) {
        const reason = problem instanceof Error ? problem.message : String(problem);
        const why = navigator.onLine ? "this page may be older than the site" : "the network is off and it was not kept for offline use";
        tell("load-problem", `${what} could not be loaded (${reason}): ${why}. Reload the page to try again.`, true);
        return undefined;
    }
}
