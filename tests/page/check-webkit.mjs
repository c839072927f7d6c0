// Tallwick's site in WebKit, the engine of Safari and of every browser on an iPhone: Debian's
// WebKitGTK, its MiniBrowser driven through WebKitWebDriver (WebDriver), with a brand-new
// profile on the X display it is given (with-desktop.sh gives one), served from 127.0.0.1.
// The window laid out against the control table, the focus and Tab, a session, the Error and
// About boxes, dark mode and a German browser (which needs the locale de_DE.UTF-8 made). Prints
// a line a step and closes with "N passed, N failed".
// Usage: node check-webkit.mjs SITE_FOLDER [SCREENSHOT_FOLDER]
import {spawn} from 'node:child_process';
import {writeFile} from 'node:fs/promises';
import {createServer} from 'node:net';
import {join} from 'node:path';
import {serve} from './serve.mjs';
import {boxes, expect, expectBoxes, expectCaptionsWhole, expectLaidOut, finish, focusedId,
        layout, messageBox, settle, spoken, step, windowShown} from './steps.mjs';

const site = process.argv[2];
const shots = process.argv[3];
const miniBrowser = process.env.MINIBROWSER
    ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

const freePort = () => new Promise(done => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
        const {port} = probe.address();
        probe.close(() => done(port));
    });
});

// A browser of its own, with its language and GTK theme, and the few commands the checks use,
// shaped as puppeteer's page so that the steps the other checks share serve here too.
async function launch({language = 'en_US', theme} = {}) {
    const port = await freePort();
    const env = {...process.env, LANG: `${language}.UTF-8`, LANGUAGE: language};
    if (theme)
        env.GTK_THEME = theme;
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], {env, stdio: 'ignore'});
    const call = async (method, path, body) => {
        for (let tries = 0; ; tries++) {
            try {
                const response = await fetch(`http://127.0.0.1:${port}${path}`, {
                    method, headers: {'Content-Type': 'application/json'},
                    body: body && JSON.stringify(body)});
                const {value} = await response.json();
                if (!response.ok)
                    throw new Error(`${path}: ${value.error}: ${value.message}`);
                return value;
            } catch (error) {
                if (error.cause?.code !== 'ECONNREFUSED' || tries === 50)
                    throw error;
                await new Promise(done => setTimeout(done, 100));
            }
        }
    };
    const {sessionId} = await call('POST', '/session', {capabilities: {alwaysMatch: {
        'webkitgtk:browserOptions': {binary: miniBrowser, args: ['--automation']}}}});
    const session = `/session/${sessionId}`;
    const script = (fn, args) => call('POST', `${session}/execute/sync`,
                                      {script: `return (${fn}).apply(null, arguments);`, args});
    const keyValues = {Tab: '\uE004', Enter: '\uE007', Escape: '\uE00C', Space: ' '};
    const page = {
        goto: url => call('POST', `${session}/url`, {url}),
        evaluate: (fn, ...args) => script(fn, args),
        async waitForFunction(fn, {timeout = 20000} = {}, ...args) {
            for (const end = Date.now() + timeout; ;) {
                if (await script(fn, args))
                    return;
                if (Date.now() > end)
                    throw new Error(`Waiting failed: ${timeout}ms exceeded`);
                await new Promise(done => setTimeout(done, 50));
            }
        },
        // Each press is typed text, a key's name (Tab, Enter, Escape, Space) or Shift+Tab.
        async keys(...presses) {
            for (const press of presses) {
                const [shift, key] = press === 'Shift+Tab' ? [true, 'Tab'] : [false, press];
                const values = keyValues[key] ? [keyValues[key]] : [...key];
                const actions = values.flatMap(value => [{type: 'keyDown', value},
                                                         {type: 'keyUp', value}]);
                if (shift)
                    actions.unshift({type: 'keyDown', value: '\uE008'});
                if (shift)
                    actions.push({type: 'keyUp', value: '\uE008'});
                await call('POST', `${session}/actions`,
                           {actions: [{type: 'key', id: 'keyboard', actions}]});
                await call('DELETE', `${session}/actions`);
                await settle(page);
            }
        },
        async click(id) {
            const element = await call('POST', `${session}/element`,
                                       {using: 'css selector', value: `#${id}`});
            await call('POST', `${session}/element/${Object.values(element)[0]}/click`, {});
            await settle(page);
        },
        focus: id => script(id => document.getElementById(id).focus(), [id]),
        async shot(name) {
            if (shots)
                await writeFile(join(shots, `webkit-${name}.png`), Buffer.from(
                    await call('GET', `${session}/screenshot`), 'base64'));
        },
        async close() {
            await call('DELETE', session).catch(() => {});
            driver.kill();
        },
    };
    return page;
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const page = await launch();
await page.goto(url);
console.log(`site served at ${url} to ${await page.evaluate(() => navigator.userAgent)}`);

await step('the window at twice its size, laid out, every caption whole, the focus in the price box',
    async () => {
        await windowShown(page);
        const {window} = await layout(page);
        expect('window', [window.x, window.y, window.width, window.height], [4, 4, 290, 242]);
        await expectLaidOut(page);
        await expectCaptionsWhole(page);
        await page.shot('desktop');
    });

await step('Tab and Shift+Tab go the window\'s way round', async () => {
    const order = [];
    for (let i = 0; i < 8; i++) {
        await page.keys('Tab');
        order.push(await focusedId(page));
    }
    expect('Tab', order, ['AnzIngots', 'Berechnen', 'add', 'clear', 'gkosten', 'KostenAusgabe',
                          'About', 'GPIngot']);
    await page.keys('Shift+Tab');
    expect('Shift+Tab', await focusedId(page), 'About');
    await page.keys('Tab');
});

await step('12 × 100, Calculate, Add, Add, Reset: the boxes and what is spoken', async () => {
    await page.keys('12', 'Tab', '100', 'Tab', 'Space');
    await expectBoxes(page, {GPIngot: '', AnzIngots: '', KostenAusgabe: '1200 GP', gkosten: '0'});
    await page.keys('Tab', 'Space', 'Space');
    await expectBoxes(page, {gkosten: '2400'});
    await settle(page, 150);
    expect('spoken', await spoken(page), '2400');
    await page.keys('Tab', 'Space');
    await expectBoxes(page, {GPIngot: '', AnzIngots: '', KostenAusgabe: '0', gkosten: '0'});
});

await step('the Error box: words, OK focused, Tab kept on OK, closed with Enter, the focus back, ' +
           'entries kept', async () => {
    await page.focus('AnzIngots');
    await page.keys('5');
    await page.focus('Berechnen');
    await page.keys('Space');
    expect('box', await messageBox(page),
           {title: 'Error', prompt: 'Please enter Price.', icon: false, focusOnOk: true});
    await page.keys('Tab');
    expect('Tab in the box', await focusedId(page), 'message-ok');
    await page.shot('error');
    await page.keys('Enter');
    expect('closed', await messageBox(page), null);
    expect('focus back', await focusedId(page), 'Berechnen');
    expect('entries', await boxes(page),
           {GPIngot: '', AnzIngots: '5', KostenAusgabe: '0', gkosten: '0'});
});

await step('About: its title and icon, closed with Escape, the focus back', async () => {
    await page.click('About');
    const box = await messageBox(page);
    expect('box', [box?.title, box?.icon, box?.focusOnOk], ['Version 1.1', true, true]);
    await page.keys('Escape');
    expect('closed', await messageBox(page), null);
    expect('focus back', await focusedId(page), 'About');
});
await page.close();

// Runs the body on a browser of its own, opened on the site, and closes it.
async function inBrowser(options, body) {
    const browser = await launch(options);
    try {
        await browser.goto(url);
        await windowShown(browser);
        await body(browser);
    } finally {
        await browser.close();
    }
}

await step('dark mode: the page follows the desktop\'s dark theme', () =>
    inBrowser({theme: 'Adwaita:dark'}, async dark => {
        const seen = await dark.evaluate(() => [matchMedia('(prefers-color-scheme: dark)').matches,
            getComputedStyle(document.documentElement).backgroundColor,
            getComputedStyle(document.getElementById('PreisIngot')).color]);
        expect('dark, its face, the headings\' text', seen,
               [true, 'rgb(43, 43, 43)', 'rgb(0, 0, 0)']);
        await dark.shot('dark');
    }));

await step('a German browser: German words, 1,5 × 3 = 4,5 GP', () =>
    inBrowser({language: 'de_DE'}, async german => {
        // WebKitGTK takes the language from the C library's locale, which must be made.
        expect('the browser\'s language (needs the locale de_DE.UTF-8)',
               await german.evaluate(() => navigator.language), 'de-DE');
        expect('words', await german.evaluate(() => [document.documentElement.lang,
            document.getElementById('Berechnen').textContent]), ['de', 'Berechnen']);
        await german.keys('1,5', 'Tab', '3', 'Tab', 'Space');
        await expectBoxes(german, {KostenAusgabe: '4,5 GP'});
    }));
server.close();

finish();
