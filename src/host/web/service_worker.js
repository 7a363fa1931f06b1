// The page's files kept in the browser, so that a page once opened opens again offline. Each
// request goes to the server first, past the browser's HTTP cache (which would guess a file
// fresh from its age and answer with the old one), so that a new version comes in at the next
// reload; what the server answers is kept. Without the server, or when it has not begun to answer
// within kNetworkMillis, the kept copy answers (the server's answer still replaces it when it
// comes).
'use strict';

var kCache = 'ortskurven';
var kFiles = ['./', 'index.html', 'ortskurven.js', 'ortskurven.wasm', 'ortskurven.html',
              'ortskurven.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png'];
var kNetworkMillis = 4000;

// The server's answer to a request (or a file's name), asked past the HTTP cache: a file
// unchanged since comes from there only after the server said so.
function fromServer(request) {
  return fetch(new Request(request, {cache: 'no-cache'}));
}

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) {
    return Promise.all(kFiles.map(function (file) {
      return fromServer(file).then(function (response) {
        if (!response.ok) throw new Error(file + ': ' + response.status);
        return cache.put(file, response);
      });
    }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

// A request the server did not begin to answer in time: until it answers one again, the kept
// copies answer at once (else each of the page's files would wait its own time in turn).
var serverLate = false;

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  var network = fromServer(request).then(function (response) {
    serverLate = false;
    if (response.ok) {
      var copy = response.clone();
      caches.open(kCache).then(function (cache) { return cache.put(request, copy); });
    }
    return response;
  });
  network.catch(function () {});  // a failure after the kept copy answered is no error
  var kept = function () { return caches.match(request, {ignoreSearch: true}); };
  // The server's answer if it comes in time; else the kept copy, if there is one; else the
  // server's answer whenever it comes (or its failure).
  var late = new Promise(function (resolve) {
    setTimeout(resolve, serverLate ? 0 : kNetworkMillis);
  });
  event.respondWith(Promise.race([network, late.then(function () { return null; })]).then(
      function (response) {
        if (response) return response;
        serverLate = true;
        return kept().then(function (copy) { return copy || network; });
      },
      function (error) {
        return kept().then(function (copy) {
          if (copy) return copy;
          throw error;
        });
      }));
});
