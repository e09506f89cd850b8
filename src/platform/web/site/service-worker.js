// Keeps the page's files so it starts offline once loaded; a new version replaces them.
'use strict';
const version = 'gantrywork-1.77';
const files = ['./', 'index.html', 'gantrywork.css', 'gantrywork-shell.js', 'gantrywork.js',
               'manifest.webmanifest', 'gantrywork.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(version).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key !== version).map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// Cache first: nothing the page needs is fetched again, and nothing is ever sent anywhere. The
// guide's pages and pictures join the cache when they are first read.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request).then((hit) => hit || fetch(event.request).then((response) => {
    if (response.ok && new URL(event.request.url).pathname.includes('/guide/')) {
      const copy = response.clone();
      caches.open(version).then((cache) => cache.put(event.request, copy));
    }
    return response;
  })));
});
