// The service worker: keeps one build's files under its version (both written
// here by scripts/web.sh) and answers from them, so the game starts without a
// network. A new build's worker waits until no window runs the old one, or one
// starting alone asks it to take over (offline.js); then the old files go.
'use strict';

const VERSION = '@VERSION@';
const FILES = [@FILES@];
// The pictures' larger drawings, which only a dense screen fetches: kept as
// they come rather than fetched by every player at install.
const LARGER = [@LARGER@];
const CACHE = 'magicshop-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('magicshop-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// A page asks on a port and hears the answer there: whether this worker is
// running ('awake?', asked of the worker in charge), and whether the waiting
// worker takes over (a page of an older build asks without a port).
self.addEventListener('message', (event) => {
  const answer = event.ports[0];
  if (event.data === 'awake?') {
    if (answer) answer.postMessage(true);
    return;
  }
  if (event.data !== 'take-over') return;
  event.waitUntil(self.clients.matchAll({ type: 'window', includeUncontrolled: true }).then((windows) => {
    const alone = windows.length <= 1;
    if (answer) answer.postMessage(alone);
    if (alone) self.skipWaiting();
  }));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The game's own page answers every visit but the how-to-play pages'.
  const game = request.mode === 'navigate' && !url.pathname.includes('/help/');
  const key = game ? new URL('index.html', self.registration.scope).href : url.href;
  const larger = LARGER.some((file) => url.pathname.endsWith('/' + file));
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(key, { ignoreSearch: true })
    .then((kept) => kept || fetch(request).then((response) => {
      if (larger && response.ok) cache.put(key, response.clone());
      return response;
    }))));
});
