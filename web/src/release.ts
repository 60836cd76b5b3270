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

// A newer release's worker that has installed is asked to take over now; where the browser put
// that off (the older worker was busy serving this page), asking again may let it.
function hurry(registration: ServiceWorkerRegistration): void {
    registration.waiting?.postMessage({ kind: "take-over" });
}

// The user is told when a worker of another release is ready to serve this scope or serves it.
// Only a worker newer than this page is asked: the page comes from the network, so it may be
// newer than the worker still serving it, and then there is nothing to tell.
async function tell_if_other(worker: ServiceWorker | null): Promise<void> {
    const release = worker && (await ask_release(worker));
    if (release && release !== kRelease) {
        tell("update", "A new version of Brevant is ready: reload to use it.", true);
    }
}

function watch_install(registration: ServiceWorkerRegistration): void {
    const worker = registration.installing;
    worker?.addEventListener("statechange", () => {
        if (worker.state === "installed") {
            hurry(registration);
            void tell_if_other(worker);
        }
    });
}

// Registered as the page opens, and asked to look for a new release at once: the new release
// installs while this page is in use, and this page says when it is ready.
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
    workers.addEventListener("controllerchange", () => void tell_if_other(workers.controller));
    void workers
        .register("sw.js")
        .then(async (registration) => {
            registration.addEventListener("updatefound", () => watch_install(registration));
            hurry(registration);
            workers.controller?.postMessage({ kind: "opened" });
            await Promise.all([registration.update().catch(() => undefined), tell_if_other(registration.waiting)]);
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
        const why = navigator.onLine
            ? "this page may be older than the site"
            : "the network is off and it was not kept for offline use";
        tell("load-problem", `${what} could not be loaded (${reason}): ${why}. Reload the page to try again.`, true);
        return undefined;
    }
}
