// Start-up benchmark of the browser's site, as a visitor on a phone meets it: the bytes a visit
// downloads (all the server sends, with brotli, the service worker's copy included), the time
// from navigation to the window's first paint, and the time until "1200 GP" shows for 12 × 100
// typed and Calculate pressed as soon as the window is there, on three profiles (no throttling; a phone's CPU, 4x slower, on a good 4G
// network; Lighthouse's slow 4G) and a repeat visit from the service worker with a phone's CPU.
// Each run is a fresh browser context with nothing cached. The site drawn with Qt Widgets (the
// build before the page drew the window itself; made by scripts/web.sh at an earlier commit)
// can be measured beside it in the same run. Prints medians; judges nothing.
// Usage: node bench.mjs SITE [QT_WIDGETS_SITE] [RUNS]
import puppeteer from 'puppeteer-core';
import {serve} from './serve.mjs';
import {settle} from './steps.mjs';

const [site, widgetsSite] = process.argv.slice(2, 4);
const runs = Number(process.argv[4] ?? 5);
const resultWait = 30000;

const profiles = [
    {name: 'unthrottled', cpu: 1},
    {name: '4x CPU, 10 Mbit/s, 40 ms', cpu: 4, network: {latency: 40, down: 10e6, up: 5e6}},
    {name: '4x CPU, slow 4G (1.6 Mbit/s, 150 ms)', cpu: 4,
     network: {latency: 150, down: 1.6e6, up: 0.75e6}},
    {name: 'repeat visit, 4x CPU', cpu: 4, repeat: true},
];

// Each build's watcher, armed before the page's own scripts: it notes, at the frame it happens
// in, when the window is first drawn (benchShown) and when the cost display first reads
// "1200 GP" (benchResult), in milliseconds from navigation.
const builds = {
    page: {
        // Typed and pressed by the page itself at the first paint, so that what is measured is
        // the page and not the driver's round trips (four of them took 0.3 s at 4x CPU).
        arm: () => {
            new PerformanceObserver((list, observer) => {
                const paint = list.getEntriesByName('first-contentful-paint')[0];
                if (!paint)
                    return;
                observer.disconnect();
                window.benchShown = paint.startTime;
                for (const [id, text] of [['GPIngot', '12'], ['AnzIngots', '100']]) {
                    document.getElementById(id).value = text;
                    document.getElementById(id).dispatchEvent(new InputEvent('input', {bubbles: true}));
                }
                document.getElementById('Berechnen').click();
            }).observe({type: 'paint', buffered: true});
            const check = () => {
                if (document.getElementById('KostenAusgabe')?.value === '1200 GP')
                    window.benchResult = performance.now();
                else
                    requestAnimationFrame(check);
            };
            requestAnimationFrame(check);
        },
    },
    widgets: {
        arm: () => {
            const check = () => {
                const root = document.querySelector('#qt-shadow-container')?.shadowRoot;
                const canvas = root?.querySelector('.qt-window canvas');
                if (!window.benchShown && canvas?.width
                    && canvas.getContext('2d').getImageData(canvas.width - 2, 2, 1, 1).data[3])
                    window.benchShown = performance.now();
                const cost = [...document.querySelectorAll('input[data-control]')]
                    .find(input => input.getAttribute('aria-label') === 'Costs')?.value;
                if (cost === '1200 GP')
                    window.benchResult = performance.now();
                else
                    requestAnimationFrame(check);
            };
            requestAnimationFrame(check);
        },
        // Its window takes only key events, sent by the driver once the window is drawn.
        press: async (page, cdp) => {
            await cdp.send('Input.insertText', {text: '12'});
            await page.keyboard.press('Tab');
            await cdp.send('Input.insertText', {text: '100'});
            await page.keyboard.press('Tab');
            await page.keyboard.press('Space');
        },
    },
};

async function throttle(cdp, profile) {
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: profile.cpu});
    const network = profile.network;
    await cdp.send('Network.emulateNetworkConditions', network
        ? {offline: false, latency: network.latency, downloadThroughput: network.down / 8,
           uploadThroughput: network.up / 8}
        : {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
}

async function measure(browser, server, build, profile) {
    const url = `http://127.0.0.1:${server.address().port}/`;
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true,
                            hasTouch: true});
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    if (profile.repeat) {
        // A first visit that leaves the service worker in charge of the site.
        await page.goto(url, {waitUntil: 'load'});
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.reload({waitUntil: 'load'});
        await page.waitForFunction(() => navigator.serviceWorker.controller);
    }
    await page.evaluateOnNewDocument(builds[build].arm);
    await throttle(cdp, profile);
    server.bytesSent = 0;
    // Returns once the new page is committed, long before it has loaded.
    await cdp.send('Page.navigate', {url});
    const shown = await (await page.waitForFunction(() => window.benchShown,
                                                     {timeout: 60000})).jsonValue();
    await builds[build].press?.(page, cdp);
    let result = null;
    try {
        result = await (await page.waitForFunction(() => window.benchResult,
                                                   {timeout: resultWait})).jsonValue();
    } catch {
        // The press was lost: no result within the wait.
    }
    // All that the visit downloads, the service worker's copy of the site included.
    await page.evaluate(() => navigator.serviceWorker?.ready).catch(() => {});
    await settle(page);
    const bytes = server.bytesSent;
    const ready = await page.evaluate(
        () => performance.getEntriesByName('tallwick-ready')[0]?.startTime ?? null);
    await context.close();
    return {shown, result, ready, bytes};
}

const median = values => {
    const sorted = values.filter(v => v !== null).sort((a, b) => a - b);
    if (!sorted.length)
        return null;
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const sites = [['page', await serve(site)]];
if (widgetsSite)
    sites.push(['widgets', await serve(widgetsSite)]);

const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--no-first-run', '--disable-background-networking']});
await measure(browser, sites[0][1], 'page', profiles[0]); // the browser's own first start

const ms = value => value === null ? '   lost' : `${value.toFixed(0).padStart(6)} ms`;
console.log(`medians of ${runs} runs, each in a fresh context, Chromium's mobile emulation`);
console.log('profile                                  build          first paint   "1200 GP"  lost  bytes' +
            '  (code ready)');
for (const profile of profiles) {
    for (const [build, server] of sites) {
        const seen = [];
        for (let run = 0; run < runs; run++)
            seen.push(await measure(browser, server, build, profile));
        const lost = seen.filter(run => run.result === null).length;
        console.log(`${profile.name.padEnd(40)} ${(build === 'page' ? 'page' : 'Qt Widgets').padEnd(12)}` +
                    ` ${ms(median(seen.map(run => run.shown)))} ${ms(median(seen.map(run => run.result)))}` +
                    `  ${String(lost).padStart(4)}  ${(median(seen.map(run => run.bytes)) / 1e3).toFixed(0)} kB` +
                    (build === 'page' ? `  (${ms(median(seen.map(run => run.ready)))})` : ''));
    }
}
await browser.close();
sites.forEach(([, server]) => server.close());
