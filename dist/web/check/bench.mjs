// Start-up benchmark of the browser's site: the bytes a first visit downloads (as served, with
// brotli) and the time from navigation to the first frame of the window, for Tallwick and for
// an empty Qt window built the same way (the toolkit's floor), by turns, each run in a fresh
// browser context with nothing cached, in headless Chromium. Prints medians and ratios; judges
// nothing.
// Usage: node bench.mjs TALLWICK_SITE EMPTY_WINDOW_SITE [RUNS]
import puppeteer from 'puppeteer-core';
import {serve} from './serve.mjs';

const [tallwick, empty] = process.argv.slice(2, 4);
const runs = Number(process.argv[4] ?? 7);

// Records when the window's canvas first holds a drawn pixel, checked at every frame.
function watchFirstFrame() {
    const check = () => {
        const root = document.querySelector('#qt-shadow-container')?.shadowRoot;
        const canvas = root?.querySelector('.qt-window canvas');
        if (canvas && canvas.width > 0) {
            const pixel = canvas.getContext('2d').getImageData(canvas.width - 2, 2, 1, 1).data;
            if (pixel[3] > 0) {
                window.firstFrame = performance.now();
                return;
            }
        }
        requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
}

async function measure(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
    let bytes = 0;
    cdp.on('Network.loadingFinished', event => { bytes += event.encodedDataLength; });
    await page.evaluateOnNewDocument(watchFirstFrame);
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(() => window.firstFrame !== undefined, {timeout: 60000});
    const time = await page.evaluate(() => window.firstFrame);
    await context.close();
    return {time, bytes};
}

const median = values => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const servers = [await serve(tallwick), await serve(empty)];
const urls = servers.map(server => `http://127.0.0.1:${server.address().port}/`);
const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--no-first-run'], defaultViewport: {width: 480, height: 360}});
const seen = [[], []];
await measure(browser, urls[0]); // the browser's own first start is no visitor's
for (let run = 0; run < runs; run++) {
    for (const which of [0, 1])
        seen[which].push(await measure(browser, urls[which]));
}
await browser.close();
servers.forEach(server => server.close());

const rows = ['Tallwick', 'empty Qt window'].map((name, which) => ({
    name, time: median(seen[which].map(run => run.time)),
    low: Math.min(...seen[which].map(run => run.time)),
    high: Math.max(...seen[which].map(run => run.time)),
    bytes: median(seen[which].map(run => run.bytes)),
}));
console.log(`first frame from navigation and bytes downloaded, medians of ${runs} cold runs`);
for (const row of rows)
    console.log(`  ${row.name.padEnd(16)} ${row.time.toFixed(0).padStart(5)} ms` +
                ` [${row.low.toFixed(0)}-${row.high.toFixed(0)}]` +
                `  ${(row.bytes / 1e6).toFixed(2)} MB`);
console.log(`  ratio: time ${(rows[0].time / rows[1].time).toFixed(2)},` +
            ` bytes ${(rows[0].bytes / rows[1].bytes).toFixed(3)}`);
