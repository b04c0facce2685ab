// Keeps every file of the site on the phone, so the game opens offline after the first visit.
// Each build has its own cache: a new build is fetched whole beside the old one, takes over
// once no page runs the old one, and the old cache is dropped then.
'use strict';

const CACHE = 'lakeside-@LAKESIDE_BUILD_ID@';
const FILES = @LAKESIDE_FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: 'reload'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((n) => n.startsWith('lakeside-') && n !== CACHE)
                                                       .map((n) => caches.delete(n))))
                      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page opens with its query (a script to play, a save's name): the same index.html.
  const navigation = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(navigation ? 'index.html' : request, {ignoreSearch: navigation})
        .then((hit) => hit || fetch(request))));
});
