// Lighthouse's judgement of Tallwick's site in Debian's Chromium with a brand-new profile, on its
// mobile preset (a mid-range phone on slow 4G, simulated) and its desktop preset: the four
// categories' scores and the figures behind Performance, printed a line each. Accessibility,
// Best Practices and SEO are judged from the page alone and must be 100. Performance is
// simulated from the timings of this machine's own run, so a busy machine scores lower: it is
// printed with its figures, for the reader to judge, and fails nothing. Closes with
// "N passed, N failed".
// Usage: node lighthouse.mjs SITE_FOLDER
import lighthouse from 'lighthouse';
import desktop from 'lighthouse/core/config/desktop-config.js';
import {launch} from 'chrome-launcher';
import {serve} from './serve.mjs';
import {finish, step} from './steps.mjs';

const server = await serve(process.argv[2]);
const url = `http://127.0.0.1:${server.address().port}/`;
const judged = ['accessibility', 'best-practices', 'seo'];
const figures = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
                 'cumulative-layout-shift', 'speed-index'];

for (const [preset, config] of [['mobile', undefined], ['desktop', desktop]]) {
    await step(`Lighthouse, ${preset}: Accessibility, Best Practices and SEO 100`, async () => {
        const chrome = await launch({
            chromePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
            chromeFlags: ['--headless=new', '--no-sandbox', '--no-first-run',
                          '--disable-background-networking', '--disable-component-update'],
        });
        try {
            const {lhr} = await lighthouse(url, {port: chrome.port, logLevel: 'error'}, config);
            const score = id => Math.round(lhr.categories[id].score * 100);
            console.log(`      ${lhr.lighthouseVersion} in ${lhr.environment.hostUserAgent.match(
                /Chrome\/[\d.]+/)?.[0]}: ` + Object.keys(lhr.categories)
                .map(id => `${lhr.categories[id].title} ${score(id)}`).join(', '));
            console.log('      ' + figures.map(id => `${lhr.audits[id].title} ` +
                `${lhr.audits[id].displayValue} (${lhr.audits[id].score})`).join(', '));
            const short = judged.filter(id => score(id) < 100).map(id =>
                `${id} ${score(id)}: ` + lhr.categories[id].auditRefs
                    .filter(ref => ref.weight > 0 && lhr.audits[ref.id].score < 1)
                    .map(ref => ref.id).join(' '));
            if (short.length)
                throw new Error(short.join('; '));
        } finally {
            await chrome.kill();
        }
    });
}
server.close();
finish();
