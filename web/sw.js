// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the site, so that it starts with no network: the page, Qt's loader, the manifest, the
// page's icon, the manifest's icon that Chromium looks at on each visit, and the one build this
// browser runs, in a cache named by the site's content. The larger icons are the browser's to
// keep when it puts the site on a home screen. A changed site is a new
// worker with a new cache, filled whole before it takes over, which it does only once no page
// of the old site is open: a page never gets files of two sites. It drops the old cache then.
"use strict";

const CACHE = "addquiz-@VERSION@";
// The page names the build it chose: the worker cannot tell a page that was shown the other.
const BUILD = new URL(location.href).searchParams.get("build");
const FILES = ["addquiz.html", "qtloader.js", "addquiz.webmanifest", "addquiz.png",
               "icon-192.png", `${BUILD}/addquiz.js`, `${BUILD}/addquiz.wasm`];

addEventListener("install", event => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // The page put in what it downloaded; the rest comes from the site, past the browser's
    // HTTP cache, which may still hold files of an older site.
    for (const file of FILES) {
      if (!await cache.match(file))
        await cache.add(new Request(file, { cache: "no-cache" }));
    }
  })());
});

addEventListener("activate", event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith("addquiz-") && name !== CACHE)
        await caches.delete(name);
    }
  })());
});

addEventListener("fetch", event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== location.origin)
    return;
  // The site's own address without a page's name is the page.
  const scope = new URL(registration.scope);
  const key = url.pathname === scope.pathname ? "addquiz.html" : request;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return await cache.match(key, { ignoreSearch: true }) ?? fetch(request);
  })());
});
