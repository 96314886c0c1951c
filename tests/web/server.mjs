// A tiny static web server for the page's tests and benchmark: serves one folder on 127.0.0.1 at
// an ephemeral port, writes "PORT" as its first line on stdout once listening, and logs every
// request it answers as a line "GET /path STATUS" on stderr.
//   node server.mjs FOLDER
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const root = normalize(process.argv[2] ?? '.');
const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
    '.css': 'text/css', '.json': 'application/json', '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

const server = createServer(async (request, response) => {
    let status = 200;
    try {
        const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
        const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
        if (file !== root && !file.startsWith(root + sep)) throw Object.assign(new Error(), { code: 'ENOENT' });
        const body = await readFile(file);
        response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' });
        response.end(request.method === 'HEAD' ? undefined : body);
    } catch (error) {
        status = error.code === 'ENOENT' || error.code === 'EISDIR' ? 404 : 500;
        response.writeHead(status, { 'Content-Type': 'text/plain' });
        response.end(String(status));
    }
    process.stderr.write(`${request.method} ${request.url} ${status}\n`);
});
server.listen(0, '127.0.0.1', () => process.stdout.write(`${server.address().port}\n`));
