// Tallwick's site in Debian's Firefox ESR with a brand-new profile, served from 127.0.0.1,
// driven through WebDriver BiDi: the window laid out and its focus, a typed session, an Error
// box and a German browser. Firefox gives a driver no reading of its accessibility tree, so
// what a screen reader hears is read where Firefox builds that tree from: the elements, their
// labels, titles, roles and the live region. Prints a line a step and closes with
// "N passed, N failed".
// Usage: node check-firefox.mjs SITE_FOLDER [SCREENSHOT_FOLDER]
import puppeteer from 'puppeteer-core';
import {join} from 'node:path';
import {serve} from './serve.mjs';
import {expect, expectBoxes, expectCaptionsWhole, expectLaidOut, expectNoViolations, finish,
        layout, messageBox, settle, spoken, step, windowShown} from './steps.mjs';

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

// What a screen reader is told of the element with the focus: its role, its name (its label's
// text) and its description (its title).
const focused = page => page.evaluate(() => {
    const element = document.activeElement;
    return {role: element.getAttribute('role') ?? element.localName,
            name: element.labels?.[0]?.textContent ?? element.textContent,
            description: element.title};
});

// Each press is typed text or a key's name (Tab, Enter, Space).
async function keys(page, ...presses) {
    for (const press of presses) {
        if (press === 'Space')
            await page.keyboard.press(' '); // Firefox's driver knows the key by its character
        else if (press.length > 1 && /^[A-Z]/.test(press))
            await page.keyboard.press(press);
        else
            await page.keyboard.type(press, {delay: 20});
        await settle(page, 50);
    }
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch('en-US');
console.log(`site served at ${url} to ${await browser.version()}`);
const page = await open(browser, url);

await step('the window at twice its size, laid out, every caption whole, the focus in the price ' +
           'box, no rule of axe-core broken',
    async () => {
        const {window} = await layout(page);
        expect('window', [window.x, window.y, window.width, window.height], [4, 4, 290, 242]);
        await expectLaidOut(page);
        await expectCaptionsWhole(page);
        expect('focus', await focused(page),
               {role: 'input', name: 'Price', description: 'Enter Price here.'});
        expect('title', await page.title(), 'Tallwick');
        await expectNoViolations(page);
    });

await step('12 × 100, Calculate, Add: the boxes and what is spoken', async () => {
    await keys(page, '12', 'Tab', '100', 'Tab', 'Space');
    await expectBoxes(page, {KostenAusgabe: '1200 GP'});
    await settle(page);
    expect('spoken', await spoken(page), '1200 GP');
    await keys(page, 'Tab', 'Space');
    await expectBoxes(page, {gkosten: '1200'});
});

await step('the Error box: a dialog with its words, OK focused, closed with Enter', async () => {
    await keys(page, 'Tab', 'Space'); // Reset
    await page.focus('#Berechnen');
    await keys(page, 'Space');
    expect('box', await messageBox(page), {title: 'Error',
           prompt: 'Please enter Price and Amount of Ingots.', icon: false, focusOnOk: true});
    if (shots)
        await page.screenshot({path: join(shots, 'firefox-error.png')});
    await keys(page, 'Enter');
    expect('closed', await messageBox(page), null);
    expect('focus after', (await focused(page)).name, 'Calculate');
});
await browser.close();

const german = await launch('de-DE');
await step('a German browser: German words, 1,5 × 3 = 4,5 GP', async () => {
    const page = await open(german, url);
    expect('words', await page.evaluate(() => [document.documentElement.lang,
        document.getElementById('Berechnen').textContent, document.getElementById('Ggesamt')
            .textContent]), ['de', 'Berechnen', 'Gesamtkosten']);
    await keys(page, '1,5', 'Tab', '3', 'Tab', 'Space');
    await expectBoxes(page, {KostenAusgabe: '4,5 GP'});
});
await german.close();

const arabic = await launch('ar');
await step('an Arabic browser: the window mirrored, its words whole, ١٢٠٠ GP', async () => {
    const page = await open(arabic, url);
    await expectLaidOut(page);
    await expectCaptionsWhole(page);
    await keys(page, '١٢', 'Tab', '١٠٠', 'Tab', 'Space');
    await expectBoxes(page, {KostenAusgabe: '١٢٠٠ GP'});
});
await arabic.close();
server.close();

finish();
