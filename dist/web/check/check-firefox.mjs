// Tallwick's site in Debian's Firefox ESR with a brand-new profile, served from 127.0.0.1,
// driven through WebDriver BiDi: the window and its focus, a typed session, an Error box and
// a German browser. Firefox gives no reading of its accessibility tree to a driver, so what a
// screen reader hears is read where Firefox builds that tree from: the names, roles, values
// and live regions of the page's elements. Prints a line a step and closes with
// "N passed, N failed".
// Usage: node check-firefox.mjs SITE_FOLDER [SCREENSHOT_FOLDER]
import puppeteer from 'puppeteer-core';
import {join} from 'node:path';
import {serve} from './serve.mjs';
import {expect, expectCaptionsWhole, finish, settle, step, windowShown} from './steps.mjs';

const site = process.argv[2];
const shots = process.argv[3];
const firefox = process.env.FIREFOX ?? '/usr/bin/firefox-esr';

const launch = language => puppeteer.launch({
    browser: 'firefox', executablePath: firefox, headless: true,
    extraPrefsFirefox: {'intl.accept_languages': language, 'intl.locale.requested': language},
    defaultViewport: {width: 480, height: 360},
});

async function open(browser, url) {
    const page = await browser.newPage();
    await page.goto(url, {waitUntil: 'load'});
    await windowShown(page);
    await settle(page);
    return page;
}

// What a screen reader says of the element with the page's focus.
const focused = page => page.evaluate(() => {
    const element = document.activeElement;
    return {role: element.getAttribute('role') ?? element.localName,
            name: element.getAttribute('aria-label'),
            description: element.getAttribute('aria-description') ?? ''};
});

// The value of the box a heading names, from the page's list of the window's controls.
const box = (page, heading) => page.evaluate(heading => {
    const found = [...document.querySelectorAll('input[data-control]')]
        .filter(input => input.getAttribute('aria-label') === heading);
    return found.length === 1 ? found[0].value : `${found.length} boxes named ${heading}`;
}, heading);

const spoken = (page, live) => page.evaluate(live =>
    [...document.querySelectorAll(`[aria-live=${live}]`)].map(region => region.textContent)
        .filter(Boolean).join(' / '), live);

// Each press is typed text or a key's name (Tab, Enter, Space).
async function keys(page, ...presses) {
    for (const press of presses) {
        if (press === 'Space')
            await page.keyboard.press(' '); // Firefox's driver knows the key by its character
        else if (press.length > 1 && /^[A-Z]/.test(press))
            await page.keyboard.press(press);
        else
            await page.keyboard.type(press, {delay: 20});
        await settle(page, 100);
    }
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch('en-US');
console.log(`site served at ${url} to ${await browser.version()}`);
const page = await open(browser, url);

await step('window: 145 × 119 at the top left, every caption whole, the focus in the price box',
    async () => {
        const seen = await page.evaluate(() => {
            const root = document.querySelector('#qt-shadow-container').shadowRoot;
            const box = root.querySelector('.qt-window').getBoundingClientRect();
            return [box.x, box.y, box.width, box.height];
        });
        expect('window', seen, [0, 0, 145, 119]);
        await expectCaptionsWhole(page);
        expect('focus', await focused(page),
               {role: 'input', name: 'Price', description: 'Enter Price here.'});
        expect('title', await page.title(), 'Tallwick');
    });

await step('12 × 100, Calculate, Add: displays and what is spoken', async () => {
    await keys(page, '12', 'Tab', '100', 'Tab', 'Space');
    expect('cost', await box(page, 'Costs'), '1200 GP');
    expect('spoken', await spoken(page, 'polite'), '1200 GP');
    await keys(page, 'Tab', 'Space');
    expect('total', await box(page, 'Total Costs'), '1200');
});

await step('the Error box: its words read, closed with Enter', async () => {
    await keys(page, 'Tab', 'Space'); // Reset
    for (let i = 0; i < 9 && (await focused(page)).name !== 'Calculate'; i++)
        await keys(page, 'Tab');
    await keys(page, 'Space');
    const words = 'Error: Please enter Price and Amount of Ingots.';
    expect('focus', await focused(page), {role: 'button', name: 'OK', description: words});
    expect('spoken', await spoken(page, 'assertive'), words);
    await keys(page, 'Enter');
    expect('focus after', (await focused(page)).name, 'Calculate');
    if (shots)
        await page.screenshot({path: join(shots, 'firefox.png')});
});
await browser.close();

const german = await launch('de-DE');
await step('a German browser: 1,5 × 3 = 4,5 GP', async () => {
    const page = await open(german, url);
    await keys(page, '1,5', 'Tab', '3', 'Tab', 'Space');
    expect('cost', await box(page, 'Costs'), '4,5 GP');
});
await german.close();
server.close();

finish();
