// The service worker: keeps one build's files under its version (both written
// here by scripts/web.sh) and answers from them, so the game starts without a
// network. A new build's worker waits until no window runs the old one, or one
// starting alone asks it to take over (offline.js); then the old files go.
'use strict';

const VERSION = '@VERSION@';
const FILES = [@FILES@];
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

self.addEventListener('message', (event) => {
  if (event.data !== 'take-over') return;
  event.waitUntil(self.clients.matchAll({ type: 'window', includeUncontrolled: true })
    .then((windows) => (windows.length <= 1 ? self.skipWaiting() : undefined)));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The game's own page answers every visit but the how-to-play pages'.
  const game = request.mode === 'navigate' && !url.pathname.includes('/help/');
  const key = game ? new URL('index.html', self.registration.scope).href : url.href;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(key, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
