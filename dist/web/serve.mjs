// Serves a folder of static files on 127.0.0.1, as any web server can serve the site: each file
// with its type and a validator (ETag), so that a browser asking again for a file it has gets
// "304 Not Modified", and FILE.br in its place, with Content-Encoding: br, to a browser that
// accepts brotli. Counts the bytes it sends (server.bytesSent). For trying the site and for its
// checks; it prints its address and runs until stopped.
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
        const brotli = /\bbr\b/.test(request.headers['accept-encoding'] ?? '');
        const sent = brotli && (await stat(file + '.br').catch(() => null)) ? file + '.br' : file;
        const found = await stat(sent).catch(() => null);
        if (!found?.isFile()) {
            response.writeHead(404).end();
            return;
        }
        headers['ETag'] = `"${found.size.toString(16)}-${Math.round(found.mtimeMs).toString(16)}"`;
        if (sent !== file)
            headers['Content-Encoding'] = 'br';
        if (request.headers['if-none-match'] === headers['ETag']) {
            response.writeHead(304, headers).end();
            return;
        }
        const body = await readFile(sent);
        response.writeHead(200, headers);
        if (request.method !== 'HEAD')
            server.bytesSent += body.length;
        response.end(request.method === 'HEAD' ? undefined : body);
    });
    server.bytesSent = 0;
    return new Promise(done => server.listen(port, '127.0.0.1', () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const server = await serve(process.argv[2] ?? '.', Number(process.argv[3] ?? 0));
    console.log(`Tallwick's site: http://127.0.0.1:${server.address().port}/`);
}
