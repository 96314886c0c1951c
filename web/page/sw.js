// The page's service worker: keeps every file of this version, so that after one visit the game
// plays with the network cut. tools/web.sh writes the version (a hash of the files) and the list;
// a new version installs beside the old one and removes its cache once active.
const kCache = 'vexorad-@VERSION@';
const kFiles = ['./', "@FILES@"];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles.map((f) => new Request(f, { cache: 'reload' })))).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names.filter((n) => n.startsWith('vexorad-') && n !== kCache).map((n) => caches.delete(n))))
            .then(() => self.clients.claim()),
    );
});

// The kept copy of this version. A visit online fetches sw.js anew; when a new build changed it,
// the new version installs its own files (from the network, past the HTTP cache), takes over and
// drops the old cache, so the visit after shows the new version. Only this page's own files are
// ever asked for.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(
        caches.open(kCache).then((cache) =>
            cache.match(request, { ignoreSearch: true }).then((kept) => kept ?? fetch(request)),
        ),
    );
});
