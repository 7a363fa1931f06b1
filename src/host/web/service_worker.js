// The page's files kept in the browser, so that a page once opened opens again offline. Each
// request goes to the server first (a new version comes in at once) and is kept; without the
// server the kept copy answers.
'use strict';

var kCache = 'ortskurven';
var kFiles = ['./', 'index.html', 'ortskurven.js', 'ortskurven.wasm', 'ortskurven.webmanifest',
              'icon.svg', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) {
    return cache.addAll(kFiles);
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(kCache).then(function (cache) { cache.put(request, copy); });
    }
    return response;
  }, function (error) {
    return caches.match(request, {ignoreSearch: true}).then(function (kept) {
      if (kept) return kept;
      throw error;
    });
  }));
});
