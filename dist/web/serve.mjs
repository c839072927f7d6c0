// Serves a folder of static files on 127.0.0.1, as any web server can serve the site: each file
// with its type, and FILE.br in its place, with Content-Encoding: br, to a browser that accepts
// brotli. For trying the site and for its checks; it prints its address and runs until stopped.
// Usage: node serve.mjs FOLDER [PORT]      (no PORT, or 0: a free one)
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve} from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.txt': 'text/plain; charset=utf-8',
    '.zip': 'application/zip',
};

export function serve(folder, port = 0) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        if (path.endsWith('/'))
            path += 'index.html';
        const file = normalize(join(root, path));
        if (!file.startsWith(root + '/')) {
            response.writeHead(403).end();
            return;
        }
        const headers = {'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                         'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding',
                         'X-Content-Type-Options': 'nosniff'};
        let body;
        try {
            const brotli = /\bbr\b/.test(request.headers['accept-encoding'] ?? '');
            if (brotli && (await stat(file + '.br').catch(() => null))) {
                body = await readFile(file + '.br');
                headers['Content-Encoding'] = 'br';
            } else {
                body = await readFile(file);
            }
        } catch {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, headers);
        response.end(request.method === 'HEAD' ? undefined : body);
    });
    return new Promise(done => server.listen(port, '127.0.0.1', () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const server = await serve(process.argv[2] ?? '.', Number(process.argv[3] ?? 0));
    console.log(`Tallwick's site: http://127.0.0.1:${server.address().port}/`);
}
