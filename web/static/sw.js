// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Offline use: every file of this release is cached on the first visit. The page itself comes
// from the network while it answers (within a few seconds), so a load after a deployment is the
// new release whether or not its worker has taken over yet; every other file carries its
// content's hash in its name and comes from the caches first. Offline, the page comes from the
// cache. A new release's worker takes over as soon as the browser lets it (the open pages say it
// is ready). A cache's name carries this deployment's scope and its release, so two deployments
// on one host leave each other alone; an older release's cache stays while a page still runs
// that release (its views are loaded on first use, from that cache) and goes once none does.
const RELEASE = "@RELEASE@";
const FILES = @FILES@;
const PREFIX = `brevant ${self.registration.scope} `;
const CACHE = PREFIX + RELEASE;

self.addEventListener("install", (event) => {
  // Past the browser's own HTTP cache: a new release's cache holds the new release's files.
  const fresh = FILES.map((file) => new Request(file, { cache: "no-cache" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

// The releases the open pages of this scope run; a page that does not answer in time is
// counted as running an unknown release, which keeps every cache.
async function releases_in_use() {
  const pages = await self.clients.matchAll({ type: "window" });
  const answers = pages.map(
    (page) =>
      new Promise((resolve) => {
        const channel = new MessageChannel();
        const timer = setTimeout(() => resolve(undefined), 2000);
        channel.port1.onmessage = (event) => {
          clearTimeout(timer);
          resolve(event.data && event.data.release);
        };
        page.postMessage({ kind: "which-release" }, [channel.port2]);
      }),
  );
  return Promise.all(answers);
}

// Only the active worker with no newer one on its way drops caches: an older worker must not
// take a newer release's cache for one nobody uses. A browser that cannot tell a worker itself
// apart drops them only as a worker activates.
function in_charge(activating) {
  const registration = self.registration;
  const me = self.serviceWorker ? registration.active === self.serviceWorker : activating;
  return me && !registration.installing && !registration.waiting;
}

async function drop_unused_caches(activating = false) {
  if (!in_charge(activating)) {
    return;
  }
  const ours = (await caches.keys()).filter((name) => name.startsWith(PREFIX) && name !== CACHE);
  if (ours.length === 0) {
    return;
  }
  const in_use = await releases_in_use();
  if (in_use.includes(undefined)) {
    return;
  }
  await Promise.all(ours.filter((name) => !in_use.includes(name.slice(PREFIX.length))).map((name) => caches.delete(name)));
}

// Activation stays short: a navigation waits for it, so the caches are dropped after it (asking
// the pages which release they run may wait on a page that is itself loading).
self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
  setTimeout(() => void drop_unused_caches(true), 0);
});

// A page opening is the moment an older release's last page may have gone; a page asks which
// release serves it, to tell the user when a newer one took over; a page asks a newer release
// waiting to take over again (the browser may have put it off while the older one was busy).
self.addEventListener("message", (event) => {
  const kind = event.data && event.data.kind;
  if (kind === "opened") {
    event.waitUntil(drop_unused_caches());
  } else if (kind === "take-over") {
    event.waitUntil(self.skipWaiting());
  } else if (kind === "release" && event.ports[0]) {
    event.ports[0].postMessage({ release: RELEASE });
  }
});

// The release of a newer worker that has installed and waits to take over (this one's own
// release when there is none): offline, a load gets the newest release kept.
function newest_release() {
  const waiting = self.registration.waiting;
  if (!waiting || waiting === self.serviceWorker) {
    return Promise.resolve(RELEASE);
  }
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    const timer = setTimeout(() => resolve(RELEASE), 1000);
    channel.port1.onmessage = (event) => {
      clearTimeout(timer);
      resolve((event.data && event.data.release) || RELEASE);
    };
    waiting.postMessage({ kind: "release" }, [channel.port2]);
  });
}

// The caches of this scope, the given release's first, then the others (an open page of an
// older release loading a view). Only existing caches are read: opening a cache that another
// deployment's worker removed would make it again, empty.
async function from_caches(request, first = RELEASE) {
  const names = (await caches.keys()).filter((name) => name.startsWith(PREFIX));
  const preferred = PREFIX + first;
  names.sort((a, b) => (a === preferred ? -1 : b === preferred ? 1 : 0));
  for (const cacheName of names) {
    const hit = await caches.match(request, { cacheName, ignoreSearch: true });
    if (hit) {
      return hit;
    }
  }
  return undefined;
}

// Every file but the page carries its content's hash in its name: any cache holding it holds
// the same bytes.
async function respond(request) {
  return (await from_caches(request)) ?? fetch(request);
}

// The page from the network when it answers soon enough; otherwise (offline, a server error, a
// network that hangs) the newest release's page kept.
const kPageWait = 4000;
async function respond_page(request) {
  const network = fetch(request, { cache: "no-cache" }).then(
    (response) => (response.ok ? response : undefined),
    () => undefined,
  );
  let timer;
  const timeout = new Promise((resolve) => (timer = setTimeout(() => resolve(undefined), kPageWait)));
  const fresh = await Promise.race([network, timeout]);
  clearTimeout(timer);
  if (fresh) {
    return fresh;
  }
  return (await from_caches(request, await newest_release())) ?? (await network) ?? fetch(request);
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin || !url.href.startsWith(self.registration.scope)) {
    return;
  }
  event.respondWith(request.mode === "navigate" ? respond_page(request) : respond(request));
});
