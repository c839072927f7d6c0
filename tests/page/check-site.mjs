// Tallwick's site as its visitors meet it, in Debian's Chromium with brand-new profiles, served
// from 127.0.0.1: the window drawn and typed into before the cost sheet's code has arrived,
// with presses that wait for it; a session at the keyboard, the Error and About boxes, bad input
// refused with the totals kept; what a screen reader gets from the browser's accessibility
// tree, where it lies; phones and a tablet in Chromium's mobile emulation (touch, taps, typing
// as an on-screen keyboard types, rotation, the keyboard taking half the screen); dark mode and
// forced colours; a German browser; installability and the page opened offline; axe-core's
// judgement of each of these pages. Prints a line a step and closes with "N passed, N failed".
// Usage: node check-site.mjs SITE_FOLDER [SCREENSHOT_FOLDER]
import puppeteer from 'puppeteer-core';
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {serve} from './serve.mjs';
import {boxes, controlRects, expect, expectAtLeast, expectBoxes, expectCaptionsWhole,
        expectLaidOut, expectNoViolations, finish, focusedId, layout, messageBox, settle, step,
        windowShown} from './steps.mjs';

const site = process.argv[2];
const shots = process.argv[3];
const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium';
const shot = (page, name) => shots && page.screenshot({path: join(shots, `${name}.png`)});

async function launch(language = 'en-US') {
    const profile = await mkdtemp(join(tmpdir(), 'tallwick-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: chromium, headless: true, userDataDir: profile,
        args: ['--no-sandbox', `--lang=${language}`, `--accept-lang=${language}`,
               '--no-first-run', '--disable-background-networking', '--disable-component-update'],
        env: {...process.env, LANGUAGE: language.replace('-', '_')},
        defaultViewport: {width: 480, height: 360},
    });
    browser.profile = profile;
    return browser;
}

async function close(browser) {
    await browser.close();
    await rm(browser.profile, {recursive: true, force: true});
}

// Opens the page in a context of its own, watching for policy violations and script errors;
// HOLD_CODE keeps the cost sheet's code from arriving until page.release() is called, NO_CODE
// answers the page's request for it with 404.
async function open(browser, url, {viewport, holdCode = false, noCode = false,
                                   ownContext = true} = {}) {
    const context = ownContext ? await browser.createBrowserContext() : browser.defaultBrowserContext();
    const page = await context.newPage();
    if (viewport)
        await page.setViewport(viewport);
    page.problems = [];
    page.on('pageerror', error => page.problems.push(`script error: ${error.message}`));
    page.on('console', message => {
        if (message.text().startsWith('CSP violation'))
            page.problems.push(message.text());
    });
    await page.evaluateOnNewDocument(() => {
        document.addEventListener('securitypolicyviolation',
            event => console.log(`CSP violation: ${event.violatedDirective} ${event.blockedURI}`));
    });
    if (holdCode || noCode) {
        const held = [];
        await page.setRequestInterception(true);
        page.on('request', request => !request.url().endsWith('.wasm') ? request.continue()
            : noCode ? request.respond({status: 404, body: ''}) : held.push(request));
        page.release = () => held.splice(0).forEach(request => request.continue());
    }
    await page.goto(url, {waitUntil: holdCode ? 'domcontentloaded' : 'load'});
    await windowShown(page);
    page.cdp = await page.createCDPSession();
    await page.cdp.send('Accessibility.enable');
    await page.cdp.send('DOM.enable');
    return page;
}

// A control as a screen reader gets it from the browser's accessibility tree: role, name,
// value, description, whether it has the focus, and the box the tree gives it.
async function accessible(page, id) {
    const {root} = await page.cdp.send('DOM.getDocument', {depth: 0});
    const {nodeId} = await page.cdp.send('DOM.querySelector', {nodeId: root.nodeId, selector: `#${id}`});
    const {node} = await page.cdp.send('DOM.describeNode', {nodeId});
    const {nodes} = await page.cdp.send('Accessibility.getPartialAXTree',
        {backendNodeId: node.backendNodeId, fetchRelatives: false});
    const ax = nodes.find(n => n.backendDOMNodeId === node.backendNodeId);
    const {model} = await page.cdp.send('DOM.getBoxModel', {backendNodeId: node.backendNodeId});
    const [x, y] = model.border;
    const property = name => ax.properties?.find(p => p.name === name)?.value?.value;
    return {role: ax.role?.value, name: ax.name?.value ?? '', value: ax.value?.value ?? '',
            description: ax.description?.value ?? '', focused: property('focused') === true,
            modal: property('modal') === true, box: [x, y, model.width, model.height]};
}

// Every node of the accessibility tree that is not ignored: role and name.
async function treeRoles(page) {
    const {nodes} = await page.cdp.send('Accessibility.getFullAXTree');
    return nodes.filter(node => !node.ignored)
        .map(node => ({role: node.role?.value, name: node.name?.value ?? ''}));
}

// The page's live region as a screen reader finds it in the accessibility tree: the outermost
// node that says it is live, how politely, and the text it holds.
async function liveRegion(page) {
    const {nodes} = await page.cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map(node => [node.nodeId, node]));
    const live = node => node?.properties?.find(p => p.name === 'live')?.value?.value;
    const region = nodes.find(node => live(node) && !live(byId.get(node.parentId)));
    if (!region)
        throw new Error('no live region in the accessibility tree');
    const text = node => node?.role?.value === 'StaticText' ? node.name?.value ?? ''
        : (node?.childIds ?? []).map(id => text(byId.get(id))).join('');
    return {politeness: live(region), text: text(region).trim(), node: region.backendDOMNodeId};
}

// From now on, notes each text that the live region comes to hold; heard() then gives what a
// screen reader is told since the last call: each text the region changed to, but nothing, and
// without the spaces around it.
async function listen(page) {
    const {object} = await page.cdp.send('DOM.resolveNode',
                                         {backendNodeId: (await liveRegion(page)).node});
    await page.cdp.send('Runtime.callFunctionOn', {objectId: object.objectId,
        functionDeclaration: `function () {
            const held = window.tallwickHeld = [this.textContent];
            new MutationObserver(() => held.push(this.textContent))
                .observe(this, {childList: true, characterData: true, subtree: true});
        }`});
}

const heard = page => page.evaluate(() => {
    const held = window.tallwickHeld;
    const told = held.filter((text, i) => i > 0 && text && text !== held[i - 1])
        .map(text => text.trim());
    held.splice(0, held.length - 1);
    return told;
});

// Until the region has had the time to say what it will: two frames and a moment.
const afterSpeech = page => settle(page, 150);

// Each press is typed text or a key's name (Tab, Space, Enter, Backspace) or Control+A.
async function keys(page, ...presses) {
    for (const press of presses) {
        if (press === 'Control+A') {
            await page.keyboard.down('Control');
            await page.keyboard.press('KeyA');
            await page.keyboard.up('Control');
        } else if (press === 'Shift+Tab') {
            await page.keyboard.down('Shift');
            await page.keyboard.press('Tab');
            await page.keyboard.up('Shift');
        } else if (/^[A-Z][a-z]+$/.test(press)) {
            await page.keyboard.press(press);
        } else {
            await page.keyboard.type(press, {delay: 10});
        }
    }
    await settle(page);
}

// Types into a box as it stands after emptying it.
async function retypeBox(page, id, text) {
    await page.focus(`#${id}`);
    await keys(page, 'Control+A', 'Backspace');
    if (text)
        await keys(page, text);
}

// The middle of a control, in CSS pixels, where a click or tap lands.
async function centre(page, id) {
    const {controls} = await layout(page);
    const box = controls[id];
    return [box.x + box.width / 2, box.y + box.height / 2];
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
console.log(`site served at ${url}`);
const browser = await launch();

await step('before the code: the window drawn and typed into, presses waiting in order',
    async () => {
        const page = await open(browser, url, {holdCode: true});
        await expectLaidOut(page);
        await expectCaptionsWhole(page);
        await keys(page, '12', 'Tab', '100');
        await page.click('#Berechnen');
        await page.click('#add');
        await page.click('#add');
        // Typed after a press that waits: typed again onto what the press leaves.
        await page.focus('#GPIngot');
        await keys(page, '7');
        await settle(page, 300);
        expect('while the code is held', await boxes(page),
               {GPIngot: '127', AnzIngots: '100', KostenAusgabe: '0 GP', gkosten: '0'});
        await shot(page, 'before-code');
        page.release();
        await expectBoxes(page, {GPIngot: '7', AnzIngots: '', KostenAusgabe: '1200 GP',
                                 gkosten: '2400'}, 'once the code is there');
        expect('problems', page.problems, []);
        await page.browserContext().close();
    });

await step('a press waiting for the code waits for an open box too, then shows its own',
    async () => {
        const page = await open(browser, url, {holdCode: true});
        await page.click('#Berechnen');
        await page.click('#About'); // About needs no code
        expect('at once', (await messageBox(page))?.title, 'Version 1.1');
        page.release();
        await settle(page, 1000);
        expect('About still', (await messageBox(page))?.title, 'Version 1.1');
        await keys(page, 'Enter');
        await page.waitForFunction(() => document.getElementById('message').open);
        expect('then', (await messageBox(page))?.prompt, 'Please enter Price and Amount of Ingots.');
        await keys(page, 'Enter');
        expect('after', await messageBox(page), null);
        await page.browserContext().close();
    });

await step('the code not to be had: the page says that it cannot calculate, and keeps what was typed',
    async () => {
        const page = await open(browser, url, {noCode: true});
        await keys(page, '12', 'Tab', '100');
        await page.click('#Berechnen');
        // Until then the status holds only the words for a browser without scripts.
        await page.waitForFunction(() => !document.querySelector('#status noscript'),
                                   {timeout: 10000}).catch(() => {});
        expect('said', await page.$eval('#status', status => status.textContent),
               'Tallwick\'s calculations could not start in this browser: Error: tallwick.wasm: 404');
        await expectBoxes(page, {GPIngot: '12', AnzIngots: '100', KostenAusgabe: '0 GP',
                                 gkosten: '0'}, 'after the press');
        expect('problems', page.problems, []);
        await page.browserContext().close();
    });

// The browser's own profile, where a site can be installed.
const page = await open(browser, url, {ownContext: false});

await step('page: title, icons, manifest, version, strict security policy obeyed', async () => {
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
    // The page's own style and script are allowed by their digests, never as any inline text.
    for (const part of [/script-src 'self' 'sha256-[\w+/]+=*' 'wasm-unsafe-eval';/,
                        /style-src 'sha256-[\w+/]+=*';/, /^(?!.*unsafe-inline)/]) {
        if (!part.test(head.policy ?? ''))
            throw new Error(`the policy does not match ${part}: ${head.policy}`);
    }
    expect('problems', page.problems, []);
});

await step('the code asked for only once the window has been drawn, out of the first paint\'s path',
    async () => {
        await page.waitForFunction(() => performance.getEntriesByName('tallwick-ready').length);
        const [paint, code] = await page.evaluate(() => [
            performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
            performance.getEntriesByType('resource').find(entry =>
                entry.name.endsWith('/tallwick.wasm'))?.startTime]);
        if (!(paint > 0 && code > paint))
            throw new Error(`first paint at ${paint} ms, the code asked for at ${code} ms`);
    });

await step('the code compiled whole, away from the page\'s thread, not as it arrives', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.tracing.start({categories: ['v8.wasm']});
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('tallwick-ready').length);
    const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
    const names = new Set(trace.traceEvents.map(event => event.name));
    expect('compiled whole', names.has('wasm.AsyncCompile'), true);
    expect('compiled as it arrived', names.has('wasm.OnBytesReceived'), false);
    await context.close();
});

await step('a desktop browser: the window at twice its size at the top left, nothing to scroll, ' +
           'captions at 16 px or more, no rule of axe-core broken', async () => {
        const seen = await layout(page);
        expect('window', seen.window, {x: 4, y: 4, width: 290, height: 242});
        expectAtLeast('caption size', await page.evaluate(() =>
            parseFloat(getComputedStyle(document.getElementById('Berechnen')).fontSize)), 16);
        expect('heading', await page.evaluate(() => [...document.querySelectorAll('h1')]
            .map(h1 => h1.textContent)), ['Tallwick']);
        await expectNoViolations(page);
        expect('scrolls', await page.evaluate(() =>
            document.scrollingElement.scrollHeight > innerHeight
            || document.scrollingElement.scrollWidth > innerWidth), false);
        await expectLaidOut(page);
        await expectCaptionsWhole(page);
        await shot(page, 'desktop-ratio-1');
    });

await step('one tree of the controls themselves: names, values, tooltips, where they lie',
    async () => {
        const wanted = {
            GPIngot: ['textbox', 'Price', '', 'Enter Price here.'],
            AnzIngots: ['textbox', 'Amount of Ingots', '', 'Enter Amount of Ingots here.'],
            KostenAusgabe: ['textbox', 'Costs', '0 GP', 'Displays the current Costs.'],
            gkosten: ['textbox', 'Total Costs', '0', 'Displays the Total Costs'],
            Berechnen: ['button', 'Calculate', '', 'Calculate Price with Amount of Ingots'],
            add: ['button', 'Add', '', 'Add Costs to Total Costs'],
            clear: ['button', 'Reset', '', 'Resets all Datafields'],
            About: ['button', 'About', '', 'Displays Information about the Program'],
        };
        const {scale, window} = await layout(page);
        for (const [id, [role, name, value, description]] of Object.entries(wanted)) {
            const seen = await accessible(page, id);
            expect(id, [seen.role, seen.name, seen.value, seen.description],
                   [role, name, value, description]);
            const [x, y, width, height] = controlRects[id];
            const want = [window.x + x * scale, window.y + y * scale, width * scale, height * scale];
            if (seen.box.some((v, i) => Math.abs(v - want[i]) > 2))
                throw new Error(`${id} lies at ${seen.box.map(Math.round)}, drawn at ${want.map(Math.round)}`);
        }
        const roles = (await treeRoles(page)).map(node => node.role);
        expect('text boxes and buttons in the tree', [roles.filter(r => r === 'textbox').length,
               roles.filter(r => r === 'button').length], [4, 4]);
        expect('focus at start', (await accessible(page, 'GPIngot')).focused, true);
    });

// The outline drawn round the control with the focus: its width in CSS pixels and its contrast
// with the page around it (WCAG 2.4.7 and 1.4.11).
const focusRing = page => page.evaluate(() => {
    const style = getComputedStyle(document.activeElement);
    const rgb = text => text.match(/[\d.]+/g).slice(0, 3).map(Number);
    const luminance = colour => rgb(colour).map(c => c / 255)
        .map(c => c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4)
        .reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
    const [a, b] = [luminance(style.outlineColor),
                    luminance(getComputedStyle(document.documentElement).backgroundColor)]
        .sort((p, q) => q - p);
    return {width: style.outlineStyle === 'none' ? 0 : parseFloat(style.outlineWidth),
            contrast: Math.round((a + 0.05) / (b + 0.05) * 10) / 10};
});

await step('Tab and Shift+Tab go the window\'s way round, the focus ring seen on each control',
    async () => {
    const order = [];
    const faint = [];
    for (let i = 0; i < 8; i++) {
        await keys(page, 'Tab');
        order.push(await focusedId(page));
        const ring = await focusRing(page);
        if (!(ring.width >= 2 && ring.contrast >= 3))
            faint.push(`${order.at(-1)}: ${JSON.stringify(ring)}`);
    }
    expect('controls without a focus ring of 2 px at 3:1', faint, []);
    expect('Tab', order, ['AnzIngots', 'Berechnen', 'add', 'clear', 'gkosten', 'KostenAusgabe',
                          'About', 'GPIngot']);
    await keys(page, 'Shift+Tab');
    expect('Shift+Tab', await focusedId(page), 'About');
    await keys(page, 'Tab');
    });

await step('12 × 100, Calculate, Add, Add, Reset: the boxes, each result said once, nothing ' +
           'stale', async () => {
    await listen(page);
    await keys(page, '12', 'Tab', '100', 'Tab', 'Space');
    await expectBoxes(page, {GPIngot: '', AnzIngots: '', KostenAusgabe: '1200 GP', gkosten: '0'});
    await afterSpeech(page);
    await keys(page, 'Tab', 'Space');
    await expectBoxes(page, {gkosten: '1200'});
    await afterSpeech(page);
    await keys(page, 'Space');
    await expectBoxes(page, {gkosten: '2400'});
    await afterSpeech(page);
    expect('said', await heard(page), ['1200 GP', '1200', '2400']);
    const region = await liveRegion(page);
    expect('the live region', [region.politeness, region.text], ['polite', '2400']);
    await keys(page, 'Tab', 'Space');
    await expectBoxes(page, {GPIngot: '', AnzIngots: '', KostenAusgabe: '0', gkosten: '0'});
    await afterSpeech(page);
    expect('said and held after Reset', [await heard(page), (await liveRegion(page)).text],
           [[], '']);
    for (let i = 0; i < 2; i++) {
        await page.focus('#GPIngot');
        await keys(page, '2', 'Tab', '3', 'Tab', 'Space');
        await expectBoxes(page, {KostenAusgabe: '6 GP'});
        await afterSpeech(page);
    }
    expect('the same result twice', await heard(page), ['6 GP', '6 GP']);
    await page.focus('#clear');
    await keys(page, 'Space');
});

await step('Enter in a box calculates nothing', async () => {
    await retypeBox(page, 'GPIngot', '5');
    await keys(page, 'Tab', '3', 'Enter');
    await settle(page, 200);
    expect('after Enter', await boxes(page),
           {GPIngot: '5', AnzIngots: '3', KostenAusgabe: '0', gkosten: '0'});
});

await step('the Error boxes: dialogs read with their words, modal, OK focused, entries kept',
    async () => {
        await listen(page);
        const cases = [['', '', 'Please enter Price and Amount of Ingots.'],
                       ['', '5', 'Please enter Price.'], ['3', '', 'Please enter Amount of Ingots.']];
        for (const [price, amount, prompt] of cases) {
            await retypeBox(page, 'GPIngot', price);
            await retypeBox(page, 'AnzIngots', amount);
            await page.focus('#Berechnen');
            await keys(page, 'Space');
            expect('box', await messageBox(page),
                   {title: 'Error', prompt, icon: false, focusOnOk: true});
            const box = await accessible(page, 'message');
            expect('read as', [box.role, box.name, box.description], ['dialog', 'Error', prompt]);
            expect('modal', box.modal, true);
            if (prompt === cases[0][2])
                await expectNoViolations(page);
            // Tab stays on OK.
            await keys(page, 'Tab');
            expect('Tab in the box', await focusedId(page), 'message-ok');
            // A click on the window behind it does nothing.
            await page.mouse.click(...(await centre(page, 'clear')));
            expect('still open', (await messageBox(page))?.prompt, prompt);
            await keys(page, 'Enter');
            expect('closed', await messageBox(page), null);
            expect('focus back', await focusedId(page), 'Berechnen');
            await afterSpeech(page);
            expect('said after the box', [await heard(page), (await liveRegion(page)).text],
                   [[], '']);
            expect('entries', await boxes(page),
                   {GPIngot: price, AnzIngots: amount, KostenAusgabe: '0', gkosten: '0'});
        }
    });

await step('a word and an overflow refused, the totals kept', async () => {
    await retypeBox(page, 'GPIngot', '4');
    await retypeBox(page, 'AnzIngots', '5');
    await page.click('#Berechnen');
    await page.click('#add');
    await expectBoxes(page, {KostenAusgabe: '20 GP', gkosten: '20'});
    for (const [price, amount, prompt] of [['ten', '5', 'Price is not a valid number.'],
                                           ['1e200', '1e200', 'The Costs are too large.']]) {
        await retypeBox(page, 'GPIngot', price);
        await retypeBox(page, 'AnzIngots', amount);
        await page.click('#Berechnen');
        expect('refused', (await messageBox(page))?.prompt, prompt);
        await keys(page, 'Enter');
        expect('kept', await boxes(page),
               {GPIngot: price, AnzIngots: amount, KostenAusgabe: '20 GP', gkosten: '20'});
    }
});

await step('About: its title, credits and icon, closed with Escape, then the window as it was, ' +
           'no earlier result said again', async () => {
    await retypeBox(page, 'GPIngot', '2');
    await retypeBox(page, 'AnzIngots', '3');
    await page.click('#Berechnen');
    await expectBoxes(page, {KostenAusgabe: '6 GP'});
    await afterSpeech(page);
    await listen(page);
    const before = await boxes(page);
    await page.focus('#About');
    await keys(page, 'Space');
    expect('held while it is open', (await liveRegion(page)).text, '');
    const box = await messageBox(page);
    const read = await accessible(page, 'message');
    if (box?.title !== 'Version 1.1' || !box.icon || !box.focusOnOk || read.role !== 'dialog'
        || read.name !== 'Version 1.1' || !/^Written by .+@.+ -- https?:\/\/.+/.test(box.prompt)
        || read.description !== box.prompt)
        throw new Error(`About box: ${JSON.stringify(box)}, read as ${JSON.stringify(read)}`);
    await shot(page, 'desktop-about');
    await keys(page, 'Escape');
    expect('closed', await messageBox(page), null);
    expect('after About', await boxes(page), before);
    expect('focus back', await focusedId(page), 'About');
    await afterSpeech(page);
    expect('said after the box', [await heard(page), (await liveRegion(page)).text], [[], '']);
    expect('problems', page.problems, []);
});

await step('installable: the manifest and the service worker meet Chromium\'s criteria', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    const {installabilityErrors} = await page.cdp.send('Page.getInstallabilityErrors');
    expect('installability errors', installabilityErrors.map(e => e.errorId), []);
});

await step('offline: the page opens again with its server gone, and calculates', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    const offline = await page.browserContext().newPage();
    await new Promise(done => server.close(done));
    server.closeAllConnections?.();
    await offline.goto(url, {waitUntil: 'load'});
    await windowShown(offline);
    await keys(offline, '2', 'Tab', '3');
    await offline.click('#Berechnen');
    await expectBoxes(offline, {KostenAusgabe: '6 GP'});
});
await close(browser);

const server2 = await serve(site);
const url2 = `http://127.0.0.1:${server2.address().port}/`;

// Phones and a tablet, as Chromium's mobile emulation makes them: touch, a device pixel ratio
// of 3 (2 for the tablet), the page's width as the device's.
const devices = [
    {name: 'phone 360 × 640', width: 360, height: 640, ratio: 3, least: 40},
    {name: 'phone 390 × 844', width: 390, height: 844, ratio: 3, least: 44},
    {name: 'phone 640 × 360 landscape', width: 640, height: 360, ratio: 3, least: 44},
    {name: 'phone 844 × 390 landscape', width: 844, height: 390, ratio: 3, least: 44},
    {name: 'tablet 820 × 1180', width: 820, height: 1180, ratio: 2, least: 44},
];
const touch = await launch();
for (const device of devices) {
    await step(`${device.name}: the window as large as fits, every target big enough, taps and ` +
               'typing', async () => {
        const viewport = {width: device.width, height: device.height,
                          deviceScaleFactor: device.ratio, isMobile: true, hasTouch: true,
                          isLandscape: device.width > device.height};
        const page = await open(touch, url2, {viewport});
        const seen = await layout(page);
        const inView = seen.window.x >= 0 && seen.window.y >= 0
            && seen.window.x + seen.window.width <= seen.viewport.width
            && seen.window.y + seen.window.height <= seen.viewport.height;
        expect('whole window in view', inView, true);
        if (seen.scale > 3.001)
            throw new Error(`the window at ${seen.scale} times its size, over the cap of 3`);
        if (device.width < device.height && device.width < 600) {
            expect('fills the width, margins of 8 at most', [seen.window.x <= 8,
                   seen.viewport.width - seen.window.x - seen.window.width <= 8], [true, true]);
        }
        for (const [id, box] of Object.entries(seen.controls)) {
            if (!/^(Label1|PreisIngot|Kosten|Ggesamt)$/.test(id))
                expectAtLeast(`${id}'s height`, Math.round(box.height * 10) / 10, device.least);
        }
        await expectLaidOut(page);
        await expectCaptionsWhole(page);
        await expectNoViolations(page);
        const boxesSeen = await page.evaluate(() => [...document.querySelectorAll('#window input')]
            .map(input => [input.inputMode, input.autocomplete, input.getAttribute('autocorrect'),
                           input.getAttribute('autocapitalize'), input.spellcheck,
                           parseFloat(getComputedStyle(input).fontSize) >= 16,
                           getComputedStyle(input).touchAction]));
        expect('boxes: keypad, no corrections, text of 16 px or more, no double-tap zoom',
               boxesSeen, Array(4).fill(['decimal', 'off', 'off', 'off', false, true,
                                         'manipulation']));
        expect('pinch zoom allowed', await page.evaluate(() =>
            /user-scalable=no|maximum-scale=1(\D|$)/.test(
                document.querySelector('meta[name=viewport]').content)), false);

        // Typed as an on-screen keyboard types, buttons tapped.
        const tap = async id => page.touchscreen.tap(...(await centre(page, id)));
        await tap('GPIngot');
        await page.cdp.send('Input.insertText', {text: '12'});
        await tap('AnzIngots');
        await page.cdp.send('Input.insertText', {text: '100'});
        await tap('Berechnen');
        await expectBoxes(page, {KostenAusgabe: '1200 GP'});
        await tap('add');
        await expectBoxes(page, {gkosten: '1200'});
        await shot(page, `${device.name.replace(/[^a-z0-9]+/g, '-')}`);
        await tap('clear');
        await expectBoxes(page, {KostenAusgabe: '0', gkosten: '0'});

        // The About box fits the screen and its OK is big enough; a tap on OK closes it.
        await tap('About');
        const dialog = await page.evaluate(() => {
            const box = document.getElementById('message').getBoundingClientRect();
            const ok = document.getElementById('message-ok').getBoundingClientRect();
            return {fits: box.left >= 0 && box.top >= 0 && box.right <= innerWidth
                          && box.bottom <= innerHeight, ok: ok.height,
                    okAt: [ok.x + ok.width / 2, ok.y + ok.height / 2]};
        });
        expect('About box fits the screen', dialog.fits, true);
        expectAtLeast('OK\'s height', dialog.ok, 44);
        await page.touchscreen.tap(...dialog.okAt);
        await settle(page);
        expect('closed by a tap', await messageBox(page), null);

        // Typed text is kept as the phone turns, and the box being typed in stays in view when
        // the on-screen keyboard takes 45 % of the screen.
        await tap('GPIngot');
        await page.cdp.send('Input.insertText', {text: '2,5'});
        await page.setViewport({...viewport, width: device.height, height: device.width,
                                isLandscape: !viewport.isLandscape});
        await settle(page, 200);
        const turned = await layout(page);
        expect('after turning: in view', turned.window.x + turned.window.width <= turned.viewport.width
               && turned.window.y + turned.window.height <= turned.viewport.height, true);
        await expectLaidOut(page);
        const keyboard = Math.round(device.width * 0.45);
        await page.setViewport({...viewport, width: device.height, height: device.width - keyboard,
                                isLandscape: !viewport.isLandscape});
        await settle(page, 200);
        const typing = await page.evaluate(() => {
            const box = document.activeElement.getBoundingClientRect();
            return {id: document.activeElement.id, inView: box.top >= 0 && box.bottom <= innerHeight,
                    text: document.activeElement.value};
        });
        expect('with the keyboard up', typing, {id: 'GPIngot', inView: true, text: '2,5'});
        expect('problems', page.problems, []);
        await page.browserContext().close();
    });
}
await close(touch);

const looks = await launch();
await step('dark mode: the page follows it, every caption and text 4.5:1 or more', async () => {
    const page = await open(looks, url2);
    await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'dark'}]);
    await settle(page);
    const seen = await contrasts(page);
    if (seen.page > 0.2)
        throw new Error(`the page stays light in dark mode: luminance ${seen.page}`);
    const low = Object.entries(seen.controls).filter(([, c]) => c.text < 4.5);
    if (low.length)
        throw new Error(`captions under 4.5:1: ${JSON.stringify(low)}`);
    await expectNoViolations(page);
    await keys(page, 'Tab', 'Tab');
    await keys(page, 'Space');
    await shot(page, 'dark-error');
    await keys(page, 'Enter');
    await shot(page, 'dark');
    await page.browserContext().close();
});

await step('forced colours: every control\'s border and caption still seen', async () => {
    const page = await open(looks, url2);
    await page.cdp.send('Emulation.setEmulatedMedia',
                        {features: [{name: 'forced-colors', value: 'active'}]});
    await settle(page);
    const seen = await contrasts(page);
    const faint = Object.entries(seen.controls).filter(([, c]) => c.text < 4.5 || c.border < 3
                                                                  || !c.borderShown);
    if (faint.length)
        throw new Error(`faint: ${JSON.stringify(faint)}`);
    await expectNoViolations(page);
    await shot(page, 'forced-colours');
    await page.browserContext().close();
});

// Contrast of each control's text and border against its background, and the page's luminance.
function contrasts(page) {
    return page.evaluate(() => {
        const rgb = text => text.match(/[\d.]+/g).slice(0, 3).map(Number);
        const luminance = colour => {
            const [r, g, b] = rgb(colour).map(c => c / 255)
                .map(c => c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
            return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        const ratio = (a, b) => {
            const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
            return Math.round((x + 0.05) / (y + 0.05) * 10) / 10;
        };
        const controls = {};
        for (const control of document.querySelectorAll('#window > *')) {
            const style = getComputedStyle(control);
            controls[control.id] = {text: ratio(style.color, style.backgroundColor),
                                    border: ratio(style.borderTopColor, getComputedStyle(
                                        document.documentElement).backgroundColor),
                                    borderShown: style.borderTopStyle === 'solid'
                                                 && parseFloat(style.borderTopWidth) >= 1};
        }
        return {page: luminance(getComputedStyle(document.documentElement).backgroundColor),
                controls};
    });
}

// The page's words in every language, as the site carries them.
const languages = await (async () => {
    const page = await open(looks, url2);
    const words = await page.evaluate(() => JSON.parse(document.getElementById('words').textContent));
    await page.browserContext().close();
    return words;
})();

await step('a German browser: German words and numbers, 1,5 × 3 = 4,5 GP, the Error box',
    async () => {
        const german = await launch('de-DE');
        const page = await open(german, url2);
        expect('language', await page.evaluate(() => document.documentElement.lang), 'de');
        expect('captions', await page.$$eval('#window > label, #window > button',
                                             controls => controls.map(c => c.textContent)),
               ['Preis', 'Anzahl Barren', 'Berechnen', 'Addieren', 'Löschen', 'Gesamtkosten',
                'Kosten', 'Info']);
        await keys(page, '1,5', 'Tab', '3');
        await page.click('#Berechnen');
        await expectBoxes(page, {KostenAusgabe: '4,5 GP'});
        await page.click('#Berechnen');
        expect('box', await messageBox(page), {title: 'Fehler', icon: false, focusOnOk: true,
               prompt: 'Bitte Preis und Anzahl der Barren eingeben.'});
        expect('its button', await page.$eval('#message-ok', ok => ok.textContent), 'OK');
        await expectNoViolations(page);
        await shot(page, 'german');
        await keys(page, 'Enter');
        await close(german);
    });

await step('every language: its words from the first frame on, every caption whole at 1x and ' +
           '2x, Arabic and Hebrew mirrored', async () => {
    for (const [language, contexts] of Object.entries(languages)) {
        for (const deviceScaleFactor of [1, 2]) {
            const context = await looks.createBrowserContext();
            const page = await context.newPage();
            await page.setViewport({width: 480, height: 360, deviceScaleFactor});
            // The browser's languages, and the Calculate caption in the first frame that has
            // the button.
            await page.evaluateOnNewDocument(language => {
                Object.defineProperty(navigator, 'languages', {get: () => [language]});
                const frame = () => {
                    const button = document.getElementById('Berechnen');
                    if (button)
                        window.firstDrawn = button.textContent;
                    else
                        requestAnimationFrame(frame);
                };
                requestAnimationFrame(frame);
            }, language);
            await page.goto(url2, {waitUntil: 'load'});
            await windowShown(page);
            const rightToLeft = ['ar', 'he'].includes(language);
            expect(`${language}: <html>`,
                   await page.evaluate(() => [document.documentElement.lang,
                                              document.documentElement.dir]),
                   [language, rightToLeft ? 'rtl' : 'ltr']);
            const words = contexts.FormIngot;
            expect(`${language}: first drawn`, await page.evaluate(() => window.firstDrawn),
                   words.Calculate);
            // In the page's order, which is the order Tab takes.
            const texts = await page.$$eval('#window > *', controls => controls.map(
                c => [c.localName, c.localName === 'input' ? '' : c.textContent, c.title]));
            expect(`${language}: captions`, texts.filter(([kind]) => kind !== 'input')
                .map(([, caption]) => caption), ['Price', 'Amount of Ingots', 'Calculate', 'Add',
                'Reset', 'Total Costs', 'Costs', 'About'].map(english => words[english]));
            expect(`${language}: tooltips`, texts.filter(([kind]) => kind !== 'label')
                .map(([, , tip]) => tip), ['Enter Price here.', 'Enter Amount of Ingots here.',
                'Calculate Price with Amount of Ingots', 'Add Costs to Total Costs',
                'Resets all Datafields', 'Displays the Total Costs', 'Displays the current Costs.',
                'Displays Information about the Program'].map(english => words[english]));
            await expectCaptionsWhole(page);
            await expectLaidOut(page);
            if (deviceScaleFactor === 1 && ['ja', 'ar', 'he'].includes(language))
                await shot(page, `language-${language}`);
            await context.close();
        }
    }
});

for (const [language, typed, shown] of [['ar', ['١٢', '١٠٠'], ['١٢٠٠ GP', '١٢٠٠', '٢٤٠٠']],
                                        ['he', ['12', '100'], ['1200 GP', '1200', '2400']]]) {
    await step(`a${language === 'ar' ? 'n Arabic' : ' Hebrew'} browser: the window mirrored, ` +
               `Tab the mirrored way round, ${shown[0]}, read back by Add`, async () => {
        const browser = await launch(language);
        const page = await open(browser, url2);
        await expectLaidOut(page);
        await keys(page, typed[0], 'Tab');
        expect('after Tab', await focusedId(page), 'AnzIngots');
        await keys(page, typed[1], 'Tab');
        expect('after Tab', await focusedId(page), 'Berechnen');
        await keys(page, 'Space');
        await expectBoxes(page, {KostenAusgabe: shown[0]});
        await page.click('#add');
        await expectBoxes(page, {gkosten: shown[1]});
        await page.click('#add');
        await expectBoxes(page, {gkosten: shown[2]});
        await expectNoViolations(page);
        await shot(page, `session-${language}`);
        await close(browser);
    });
}

for (const ratio of [1.25, 1.5, 1.75, 2]) {
    await step(`sharp at a device pixel ratio of ${ratio}: the window laid out to whole device pixels`,
        async () => {
            const page = await open(looks, url2, {viewport: {width: 480, height: 360,
                                                             deviceScaleFactor: ratio}});
            await expectLaidOut(page);
            await expectCaptionsWhole(page);
            // Within the layout's own precision, a 64th of a CSS pixel: the browser rounds the
            // rest away as it paints.
            const {controls} = await layout(page);
            const off = Object.entries(controls).filter(([, b]) => [b.x, b.y, b.width, b.height]
                .some(v => Math.abs(v * ratio - Math.round(v * ratio)) > 0.05));
            expect('controls off the device pixel grid', off.map(([id]) => id), []);
            await shot(page, `desktop-ratio-${ratio}`);
            await page.browserContext().close();
        });
}
await close(looks);
server2.close();

finish();
