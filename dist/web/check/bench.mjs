// Start-up benchmark of the browser's site, as a visitor on a phone meets it: the bytes a first
// visit downloads (as served, with brotli), the time from navigation to the window's first
// paint, and the time until "1200 GP" shows for 12 × 100 typed and Calculate pressed as soon as
// the window is there, on three profiles (no throttling; a phone's CPU, 4x slower, on a good 4G
// network; Lighthouse's slow 4G) and a repeat visit from the service worker with a phone's CPU.
// Each run is a fresh browser context with nothing cached. The site drawn with Qt Widgets (the
// build before the page drew the window itself; made by scripts/web.sh at an earlier commit)
// can be measured beside it in the same run. Prints medians; judges nothing.
// Usage: node bench.mjs SITE [QT_WIDGETS_SITE] [RUNS]
import puppeteer from 'puppeteer-core';
import {serve} from './serve.mjs';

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

// How each build shows that its window is there, and its cost display.
const builds = {
    page: {
        shown: () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
        result: () => document.getElementById('KostenAusgabe')?.value === '1200 GP'
            && performance.now(),
        // Typed as an on-screen keyboard types into the focused price box, Calculate tapped.
        press: async (page, cdp) => {
            await cdp.send('Input.insertText', {text: '12'});
            await page.focus('#AnzIngots');
            await cdp.send('Input.insertText', {text: '100'});
            await page.click('#Berechnen');
        },
    },
    widgets: {
        shown: () => {
            const root = document.querySelector('#qt-shadow-container')?.shadowRoot;
            const canvas = root?.querySelector('.qt-window canvas');
            if (!canvas || !canvas.width)
                return undefined;
            const pixel = canvas.getContext('2d').getImageData(canvas.width - 2, 2, 1, 1).data;
            return pixel[3] > 0 ? performance.now() : undefined;
        },
        result: () => [...document.querySelectorAll('input[data-control]')]
            .find(input => input.getAttribute('aria-label') === 'Costs')?.value === '1200 GP'
            && performance.now(),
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

async function measure(browser, url, build, profile) {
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
    } else {
        await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
    }
    let bytes = 0;
    cdp.on('Network.loadingFinished', event => { bytes += event.encodedDataLength; });
    await throttle(cdp, profile);
    const start = Date.now();
    await page.goto(url, {waitUntil: 'commit'});
    const shown = await (await page.waitForFunction(builds[build].shown,
                                                     {polling: 'raf', timeout: 60000})).jsonValue();
    await builds[build].press(page, cdp);
    let result = null;
    try {
        result = await (await page.waitForFunction(builds[build].result,
                                                   {polling: 'raf', timeout: resultWait})).jsonValue();
    } catch {
        // The press was lost: no result within the wait.
    }
    const took = Date.now() - start;
    await context.close();
    return {shown, result, bytes, took};
}

const median = values => {
    const sorted = values.filter(v => v !== null).sort((a, b) => a - b);
    if (!sorted.length)
        return null;
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const servers = [await serve(site)];
if (widgetsSite)
    servers.push(await serve(widgetsSite));
const sites = [['page', `http://127.0.0.1:${servers[0].address().port}/`]];
if (widgetsSite)
    sites.push(['widgets', `http://127.0.0.1:${servers[1].address().port}/`]);

const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--no-first-run', '--disable-background-networking']});
await measure(browser, sites[0][1], 'page', profiles[0]); // the browser's own first start

const ms = value => value === null ? '   lost' : `${value.toFixed(0).padStart(6)} ms`;
console.log(`medians of ${runs} runs, each in a fresh context, Chromium's mobile emulation`);
console.log('profile                                  build          first paint   "1200 GP"  lost  bytes');
for (const profile of profiles) {
    for (const [build, url] of sites) {
        const seen = [];
        for (let run = 0; run < runs; run++)
            seen.push(await measure(browser, url, build, profile));
        const lost = seen.filter(run => run.result === null).length;
        console.log(`${profile.name.padEnd(40)} ${(build === 'page' ? 'page' : 'Qt Widgets').padEnd(12)}` +
                    ` ${ms(median(seen.map(run => run.shown)))} ${ms(median(seen.map(run => run.result)))}` +
                    `  ${String(lost).padStart(4)}  ${(median(seen.map(run => run.bytes)) / 1e3).toFixed(0)} kB`);
    }
}
await browser.close();
servers.forEach(server => server.close());
