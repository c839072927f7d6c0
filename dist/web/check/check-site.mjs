// Tallwick's site as a visitor meets it, in Debian's Chromium with a brand-new profile, served
// from 127.0.0.1: the page and its window, a session typed at the keyboard, the Error and About
// boxes, bad input refused with the totals kept, a German browser, sharpness on dense screens,
// what makes it an installable app, and the page opened again with the server gone. Everything
// is read as a screen reader reads it, from the browser's accessibility tree. Prints a line a
// step and closes with "N passed, N failed".
// Usage: node check-site.mjs SITE_FOLDER [SCREENSHOT_FOLDER]
import puppeteer from 'puppeteer-core';
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {serve} from './serve.mjs';
import {expect, expectCaptionsWhole, finish, settle, step, windowShown} from './steps.mjs';

const site = process.argv[2];
const shots = process.argv[3];
const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium';

async function launch(language, deviceScaleFactor = 1) {
    const profile = await mkdtemp(join(tmpdir(), 'tallwick-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: chromium, headless: true, userDataDir: profile,
        args: ['--no-sandbox', `--lang=${language}`, `--accept-lang=${language}`,
               '--no-first-run'],
        env: {...process.env, LANGUAGE: language.replace('-', '_')},
        defaultViewport: {width: 480, height: 360, deviceScaleFactor},
    });
    browser.profile = profile;
    return browser;
}

async function close(browser) {
    await browser.close();
    await rm(browser.profile, {recursive: true, force: true});
}

// Opens the page and waits until the window has drawn itself and has the keyboard's focus.
async function open(browser, url) {
    const page = await browser.newPage();
    page.violations = [];
    page.messages = [];
    page.on('console', message => page.messages.push(message.text()));
    await page.evaluateOnNewDocument(() => {
        document.addEventListener('securitypolicyviolation',
            event => console.log(`CSP violation: ${event.violatedDirective} ${event.blockedURI}`));
    });
    page.on('console', message => {
        if (message.text().startsWith('CSP violation'))
            page.violations.push(message.text());
    });
    await page.goto(url, {waitUntil: 'load'});
    await windowShown(page);
    page.cdp = await page.createCDPSession();
    await page.cdp.send('Accessibility.enable');
    await settle(page);
    return page;
}

// The accessibility tree as a screen reader gets it, each node as role, name, value,
// description, focus and live region.
async function tree(page) {
    const {nodes} = await page.cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map(node => [node.nodeId, node]));
    // What a node's subtree says, as a screen reader reads a live region's new content.
    const text = node => node.role?.value === 'StaticText' ? node.name?.value ?? ''
        : (node.childIds ?? []).map(id => byId.get(id)).filter(Boolean).map(text).join('');
    return nodes.filter(node => !node.ignored).map(node => {
        const property = name => node.properties?.find(p => p.name === name)?.value?.value;
        return {role: node.role?.value, name: node.name?.value ?? '',
                value: node.value?.value ?? '', description: node.description?.value ?? '',
                focused: property('focused') === true, live: property('live') ?? '',
                text: text(node)};
    });
}

async function focused(page) {
    const found = (await tree(page)).filter(node => node.focused && node.role !== 'RootWebArea');
    if (found.length !== 1)
        throw new Error(`${found.length} nodes have the focus`);
    const {role, name, description} = found[0];
    return {role, name, description};
}

// The value of the box a heading names, from the page's list of the window's controls.
async function box(page, heading) {
    const found = (await tree(page)).filter(node => node.role === 'textbox' && node.name === heading
                                                     && !node.focused);
    if (found.length !== 1)
        throw new Error(`${found.length} text boxes named ${heading}`);
    return found[0].value;
}

// What the live region of that politeness holds, to be spoken.
async function spoken(page, live) {
    return (await tree(page)).filter(node => node.live === live && node.role === 'generic')
        .map(node => node.text).filter(Boolean).join(' / ');
}

// Each press is typed text, a key's name (Tab, Space, Enter) or a chord (Control+A).
async function keys(page, ...presses) {
    for (const press of presses) {
        if (press.includes('+') && press.length > 1) {
            const [modifier, key] = press.split('+');
            await page.keyboard.down(modifier);
            await page.keyboard.press(`Key${key}`);
            await page.keyboard.up(modifier);
        } else if (press.length === 1 || !/^[A-Z]/.test(press)) {
            await page.keyboard.type(press, {delay: 20});
        } else {
            await page.keyboard.press(press);
        }
        await settle(page);
    }
}

// Back to the price box from anywhere in the window: Shift+Tab stops there after About.
async function toPrice(page) {
    for (let i = 0; i < 9 && (await focused(page)).name !== 'Price'; i++)
        await keys(page, 'Tab');
}

async function displays(page) {
    return {price: await box(page, 'Price'), amount: await box(page, 'Amount of Ingots'),
            cost: await box(page, 'Costs'), total: await box(page, 'Total Costs')};
}

// Presses Calculate with the boxes as they are; returns the Error box's words, or null.
async function calculate(page) {
    await toPrice(page);
    await keys(page, 'Tab', 'Tab', 'Space');
    const now = await focused(page);
    if (now.name !== 'OK')
        return null;
    const words = {focus: now, said: await spoken(page, 'assertive')};
    await keys(page, 'Enter');
    return words;
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
console.log(`site served at ${url}`);

const browser = await launch('en-US');
const page = await open(browser, url);

await step('page: title, icon, manifest, version, nothing blocked by its security policy',
    async () => {
        expect('title', await page.title(), 'Tallwick');
        const head = await page.evaluate(() => ({
            icon: document.querySelector('link[rel=icon]')?.getAttribute('href'),
            manifest: document.querySelector('link[rel=manifest]')?.getAttribute('href'),
            version: document.querySelector('meta[name=version]')?.content,
            policy: document.querySelector('meta[http-equiv=Content-Security-Policy]')?.content,
        }));
        expect('icon', head.icon, 'icons/tallwick-32.png');
        expect('manifest', head.manifest, 'manifest.webmanifest');
        if (!/^\d+\.\d+/.test(head.version ?? ''))
            throw new Error(`no version in the page: ${head.version}`);
        if (!head.policy?.includes("script-src 'self' 'wasm-unsafe-eval';"))
            throw new Error(`no strict script policy: ${head.policy}`);
        expect('policy violations', page.violations, []);
    });

await step('window: 145 × 119 at the top left, nothing to scroll, no Enable Screen Reader button',
    async () => {
        const seen = await page.evaluate(() => {
            const root = document.querySelector('#qt-shadow-container').shadowRoot;
            const box = root.querySelector('.qt-window').getBoundingClientRect();
            const buttons = [...root.querySelectorAll('button')].filter(b => !b.hidden);
            const scroller = document.scrollingElement;
            return {x: box.x, y: box.y, width: box.width, height: box.height,
                    scrolls: innerWidth !== scroller.clientWidth
                             || innerHeight !== scroller.clientHeight,
                    buttons: buttons.map(b => b.textContent)};
        });
        expect('window', seen, {x: 0, y: 0, width: 145, height: 119, scrolls: false, buttons: []});
        const names = (await tree(page)).map(node => node.name);
        if (names.some(name => /Enable Screen Reader/.test(name)))
            throw new Error('the tree holds an Enable Screen Reader button');
    });

await step('every caption drawn whole', () => expectCaptionsWhole(page));

await step('focus at start: the price box, by its heading and tooltip', async () => {
    expect('focus', await focused(page),
           {role: 'textbox', name: 'Price', description: 'Enter Price here.'});
});

await step('every control in the tree: boxes by their headings with values, buttons', async () => {
    const nodes = await tree(page);
    for (const [role, name, value] of [['textbox', 'Amount of Ingots', ''],
                                       ['textbox', 'Costs', '0 GP'],
                                       ['textbox', 'Total Costs', '0'],
                                       ['button', 'Calculate'], ['button', 'Add'],
                                       ['button', 'Reset'], ['button', 'About']]) {
        const found = nodes.filter(node => node.role === role && node.name === name && !node.focused);
        if (found.length !== 1 || (value !== undefined && found[0].value !== value))
            throw new Error(`${role} ${name}: ${JSON.stringify(found)}`);
    }
});

await step('Tab and Shift+Tab: the window\'s order, told as the focus moves', async () => {
    const order = [];
    for (let i = 0; i < 8; i++) {
        await keys(page, 'Tab');
        const {role, name} = await focused(page);
        order.push(`${role} ${name}`);
    }
    expect('Tab', order, ['textbox Amount of Ingots', 'button Calculate', 'button Add',
                          'button Reset', 'textbox Total Costs', 'textbox Costs', 'button About',
                          'textbox Price']);
    await page.keyboard.down('Shift');
    await keys(page, 'Tab');
    await page.keyboard.up('Shift');
    expect('Shift+Tab', (await focused(page)).name, 'About');
    await keys(page, 'Tab');
});

await step('12 × 100, Calculate, Add, Add, Reset: displays and what is spoken', async () => {
    await keys(page, '12', 'Tab', '100', 'Tab', 'Space');
    expect('after Calculate', await displays(page),
           {price: '', amount: '', cost: '1200 GP', total: '0'});
    expect('spoken', await spoken(page, 'polite'), '1200 GP');
    await keys(page, 'Tab', 'Space');
    expect('after Add', (await displays(page)).total, '1200');
    expect('spoken', await spoken(page, 'polite'), '1200');
    await keys(page, 'Space');
    expect('after Add again', (await displays(page)).total, '2400');
    await keys(page, 'Tab', 'Space');
    expect('after Reset', await displays(page), {price: '', amount: '', cost: '0', total: '0'});
});

await step('Enter in the price box calculates nothing', async () => {
    await toPrice(page);
    await keys(page, '5', 'Tab', '3', 'Enter');
    expect('after Enter', await displays(page), {price: '5', amount: '3', cost: '0', total: '0'});
    expect('focus', (await focused(page)).name, 'Amount of Ingots');
});

await step('the Error boxes: their words read, modal, closed with Enter, entries kept', async () => {
    const cases = [[['', ''], 'Error: Please enter Price and Amount of Ingots.'],
                   [['', '5'], 'Error: Please enter Price.'],
                   [['3', ''], 'Error: Please enter Amount of Ingots.']];
    for (const [[price, amount], words] of cases) {
        await toPrice(page);
        await keys(page, 'Control+A', 'Backspace');
        if (price)
            await keys(page, price);
        await keys(page, 'Tab', 'Control+A', 'Backspace');
        if (amount)
            await keys(page, amount);
        const shown = await calculate(page);
        if (!shown)
            throw new Error(`no Error box for '${price}' × '${amount}'`);
        expect('focus in the box', shown.focus, {role: 'button', name: 'OK', description: words});
        expect('spoken', shown.said, words);
        expect('entries', [await box(page, 'Price'), await box(page, 'Amount of Ingots')],
               [price, amount]);
    }
});

await step('a word and an overflow refused, the totals kept', async () => {
    await toPrice(page);
    await keys(page, 'Control+A', 'Backspace', '4', 'Tab', 'Control+A', 'Backspace', '5');
    await calculate(page);
    await keys(page, 'Tab', 'Space'); // Add: total 20
    const before = await displays(page);
    expect('before', [before.cost, before.total], ['20 GP', '20']);
    for (const [price, amount] of [['ten', '5'], ['1e200', '1e200']]) {
        await toPrice(page);
        await keys(page, price, 'Tab', amount);
        const shown = await calculate(page);
        if (!shown || !shown.focus.description.startsWith('Error: '))
            throw new Error(`'${price}' × '${amount}' was not refused`);
        const after = await displays(page);
        expect(`after '${price}' × '${amount}'`, [after.price, after.amount, after.cost, after.total],
               [price, amount, '20 GP', '20']);
        await toPrice(page);
        await keys(page, 'Control+A', 'Backspace', 'Tab', 'Control+A', 'Backspace');
    }
});

await step('About: its title and credits, then the window as it was', async () => {
    const before = await displays(page);
    await toPrice(page);
    await page.keyboard.down('Shift');
    await keys(page, 'Tab');
    await page.keyboard.up('Shift');
    await keys(page, 'Space');
    const now = await focused(page);
    if (now.name !== 'OK' || !/^Version \d+\.\d+: Written by .+ -- .+/.test(now.description))
        throw new Error(`About box: ${JSON.stringify(now)}`);
    await keys(page, 'Enter');
    expect('after About', await displays(page), before);
});

if (shots)
    await page.screenshot({path: join(shots, 'site-ratio-1.png')});

await step('installable: the manifest and the service worker meet Chromium\'s criteria', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    const {installabilityErrors} = await page.cdp.send('Page.getInstallabilityErrors');
    expect('installability errors', installabilityErrors.map(e => e.errorId), []);
});

await step('offline: the page opens again with its server gone', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await new Promise(done => server.close(done));
    server.closeAllConnections?.();
    const again = await open(browser, url);
    expect('focus', (await focused(again)).name, 'Price');
    await keys(again, '2', 'Tab', '3', 'Tab', 'Space');
    expect('cost', await box(again, 'Costs'), '6 GP');
});
await close(browser);

const german = await launch('de-DE');
const server2 = await serve(site);
const url2 = `http://127.0.0.1:${server2.address().port}/`;
await step('a German browser: 1,5 × 3 = 4,5 GP', async () => {
    const page = await open(german, url2);
    await keys(page, '1,5', 'Tab', '3', 'Tab', 'Space');
    expect('cost', await box(page, 'Costs'), '4,5 GP');
    if (shots)
        await page.screenshot({path: join(shots, 'site-german.png')});
});
await close(german);

for (const ratio of [1.5, 2]) {
    const dense = await launch('en-US', ratio);
    await step(`sharp at a device pixel ratio of ${ratio}, every caption whole`, async () => {
        const page = await open(dense, url2);
        const canvas = await page.evaluate(() => {
            const root = document.querySelector('#qt-shadow-container').shadowRoot;
            const element = root.querySelector('.qt-window canvas');
            const box = element.getBoundingClientRect();
            return {width: element.width, height: element.height, css: [box.width, box.height]};
        });
        expect('canvas pixels', [canvas.width, canvas.height],
               [Math.round(145 * ratio), Math.round(119 * ratio)]);
        await expectCaptionsWhole(page);
        if (shots)
            await page.screenshot({path: join(shots, `site-ratio-${ratio}.png`)});
    });
    await close(dense);
}
server2.close();

finish();
