// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Offline use: every file of this release is cached on the first visit and served from the
// cache afterwards. A new release takes over as soon as it is cached (the page says so, and the
// next load is the new one). A cache's name carries this deployment's scope and its release, so
// two deployments on one host leave each other alone; an older release's cache stays while a
// page still runs that release (its views are loaded on first use, from that cache) and goes
// once none does.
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

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim().then(() => drop_unused_caches(true)));
});

// A page opening is the moment an older release's last page may have gone; a page asks which
// release serves it, to tell the user when a newer one took over.
self.addEventListener("message", (event) => {
  const kind = event.data && event.data.kind;
  if (kind === "opened") {
    event.waitUntil(drop_unused_caches());
  } else if (kind === "release" && event.ports[0]) {
    event.ports[0].postMessage({ release: RELEASE });
  }
});

// This release's cache first, then an older release's of this scope (an open page of that
// release loading a view), then the network. Only existing caches are read: opening a cache
// that another deployment's worker removed would make it again, empty.
async function respond(request) {
  const names = (await caches.keys()).filter((name) => name.startsWith(PREFIX));
  names.sort((a, b) => (a === CACHE ? -1 : b === CACHE ? 1 : 0));
  for (const cacheName of names) {
    const hit = await caches.match(request, { cacheName, ignoreSearch: true });
    if (hit) {
      return hit;
    }
  }
  return fetch(request);
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin || !url.href.startsWith(self.registration.scope)) {
    return;
  }
  event.respondWith(respond(request));
});
