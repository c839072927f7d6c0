// What the checks of Tallwick's site share: a step that passes or fails with a line of its
// own, a comparison that says what was seen, waits for the page, the window's controls as laid
// out, its captions as drawn, and axe-core's judgement of the page.
import {readFile} from 'node:fs/promises';
import {createRequire} from 'node:module';

let passed = 0, failed = 0;

// Objects compare whatever the order of their keys, which a browser's driver may change.
const canonical = value => JSON.stringify(value, (key, v) => v && typeof v === 'object'
    && !Array.isArray(v) ? Object.fromEntries(Object.entries(v).sort(([a], [b]) => a < b ? -1 : 1))
    : v);

export function expect(what, seen, wanted) {
    const a = canonical(seen), b = canonical(wanted);
    if (a !== b)
        throw new Error(`${what}: ${a}, expected ${b}`);
}

export function expectAtLeast(what, seen, least) {
    if (!(seen >= least))
        throw new Error(`${what}: ${seen}, expected at least ${least}`);
}

export async function step(name, body) {
    try {
        await body();
        passed++;
        console.log(`PASS  ${name}`);
    } catch (error) {
        failed++;
        console.log(`FAIL  ${name}: ${error.message}`);
    }
}

// Prints "N passed, N failed" and ends the check, failed if a step did.
export function finish() {
    console.log(`${passed} passed, ${failed} failed`);
    process.exit(failed ? 1 : 0);
}

// Until the page has drawn two more frames and had a moment after them.
export const settle = (page, moment = 50) => page.evaluate(moment => new Promise(done =>
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, moment)))), moment);

// Each control of the window in its own pixels, as the window was drawn: left, top, width,
// height.
export const controlRects = {
    PreisIngot: [0, 0, 49, 17], Label1: [48, 0, 97, 17], GPIngot: [0, 16, 49, 19],
    AnzIngots: [48, 16, 97, 19], Kosten: [0, 32, 81, 17], Berechnen: [80, 32, 65, 25],
    KostenAusgabe: [0, 48, 81, 19], add: [80, 56, 65, 25], Ggesamt: [0, 64, 81, 17],
    gkosten: [0, 80, 81, 19], clear: [80, 80, 65, 25], About: [0, 104, 145, 17],
};

// The window as laid out: its box in CSS pixels, its scale (CSS pixels to a window pixel), the
// viewport, and each control's box in CSS pixels.
export const layout = page => page.evaluate(() => {
    const box = element => {
        const {x, y, width, height} = element.getBoundingClientRect();
        return {x, y, width, height};
    };
    const window = document.getElementById('window');
    const controls = {};
    for (const control of window.children)
        controls[control.id] = box(control);
    return {window: box(window), scale: box(window).width / 145, controls,
            viewport: {width: innerWidth, height: innerHeight}};
});

// The same rectangles in the window mirrored, as it is laid out right to left.
export const mirroredRects = Object.fromEntries(Object.entries(controlRects)
    .map(([id, [x, y, width, height]]) => [id, [145 - x - width, y, width, height]]));

// Throws unless every control lies where the window has it, at the window's scale, within a
// CSS pixel, and the controls that lie over others are on top of them where they meet; the
// window mirrored where the page is written right to left.
export async function expectLaidOut(page) {
    const mirrored = await page.evaluate(() => document.documentElement.dir === 'rtl');
    const rects = mirrored ? mirroredRects : controlRects;
    const seen = await layout(page);
    const wrong = [];
    for (const [id, [x, y, width, height]] of Object.entries(rects)) {
        const box = seen.controls[id];
        const want = [seen.window.x + x * seen.scale, seen.window.y + y * seen.scale,
                      width * seen.scale, height * seen.scale];
        const got = [box.x, box.y, box.width, box.height];
        if (got.some((value, i) => Math.abs(value - want[i]) > 1))
            wrong.push(`${id} at ${got.map(Math.round)}, not ${want.map(Math.round)}`);
    }
    if (wrong.length)
        throw new Error(wrong.join('; '));
    // Where the window's overlapping controls meet, the one on top is hit.
    const onTop = await page.evaluate(mirrored => {
        const at = (x, y) => {
            const window = document.getElementById('window').getBoundingClientRect();
            const scale = window.width / 145;
            return document.elementFromPoint(window.x + (mirrored ? 145 - x : x) * scale,
                                             window.y + y * scale)?.id;
        };
        return {priceOverCostsHeading: at(40, 34), calculateOverAmount: at(100, 34),
                costOverTotalHeading: at(40, 66), priceOverAmount: at(48.5, 20)};
    }, mirrored);
    expect('on top where controls meet', onTop, {priceOverCostsHeading: 'GPIngot',
        calculateOverAmount: 'Berechnen', costOverTotalHeading: 'KostenAusgabe',
        priceOverAmount: 'GPIngot'});
}

// Throws unless every heading's and button's caption is drawn whole: nothing cut off, and
// centred in its control within a pixel of the window.
export async function expectCaptionsWhole(page) {
    const seen = await page.evaluate(() => {
        const window = document.getElementById('window');
        const scale = window.getBoundingClientRect().width / 145;
        const result = {};
        for (const control of window.querySelectorAll('label, button')) {
            const box = control.getBoundingClientRect();
            const range = document.createRange();
            range.selectNodeContents(control);
            const text = range.getBoundingClientRect();
            const off = Math.abs((text.left - box.left) - (box.right - text.right)) / 2 / scale;
            result[control.textContent] = control.scrollWidth > control.clientWidth ? 'cut off'
                : text.left < box.left || text.right > box.right ? 'outside'
                : Math.round(off * 10) / 10;
        }
        return result;
    });
    const wrong = Object.values(seen).filter(off => typeof off !== 'number' || off > 1);
    if (wrong.length || Object.keys(seen).length !== 8)
        throw new Error(`captions not drawn whole (window pixels off centre): ${JSON.stringify(seen)}`);
}

// The texts of the four boxes.
export const boxes = page => page.evaluate(() => Object.fromEntries(
    ['GPIngot', 'AnzIngots', 'KostenAusgabe', 'gkosten']
        .map(id => [id, document.getElementById(id).value])));

// Until the boxes hold these texts (a press may wait for the cost sheet to arrive); throws with
// what they hold if they do not within the time.
export async function expectBoxes(page, wanted, what = 'boxes', timeout = 20000) {
    try {
        await page.waitForFunction(wanted => Object.entries(wanted).every(
            ([id, text]) => document.getElementById(id).value === text), {timeout}, wanted);
    } catch {
        const seen = await boxes(page);
        expect(what, Object.fromEntries(Object.keys(wanted).map(id => [id, seen[id]])), wanted);
    }
}

// What the page's live region holds, to be spoken, found as a browser finds it: by its
// politeness. (Chromium's check reads it from the accessibility tree instead.)
export const spoken = page => page.evaluate(() =>
    document.querySelector('[aria-live=polite]')?.textContent ?? 'no live region');

// The element with the keyboard's focus, by its id.
export const focusedId = page => page.evaluate(() => document.activeElement?.id);

// The message box, if one is open: its title, words, whether it has an icon, and whether its
// OK has the focus.
export const messageBox = page => page.evaluate(() => {
    const box = document.getElementById('message');
    if (!box.open)
        return null;
    return {title: document.getElementById('message-title').textContent,
            prompt: document.getElementById('message-prompt').textContent,
            icon: !document.getElementById('message-icon').hidden,
            focusOnOk: document.activeElement?.id === 'message-ok'};
});

// Until the window is in the page with the keyboard's focus in the price box.
export const windowShown = page => page.waitForFunction(
    () => document.activeElement?.id === 'GPIngot', {timeout: 30000});

// Throws with every rule broken, as axe-core judges the page as it stands against WCAG 2.0,
// 2.1 and 2.2 A and AA and its own best practices.
const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
                                 'utf8');
export async function expectNoViolations(page) {
    // Evaluated as the driver's own script: the page's policy forbids it to the page.
    if (!await page.evaluate(() => 'axe' in window))
        await page.evaluate(axeSource);
    const violations = await page.evaluate(() => window.axe.run(document, {
        runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa',
                                        'best-practice']},
        resultTypes: ['violations'],
    }).then(result => result.violations.map(rule =>
        `${rule.id} (${rule.impact}) at ${rule.nodes.map(node => node.target.join(' ')).join(', ')}`)));
    if (violations.length)
        throw new Error(`axe-core: ${violations.join('; ')}`);
}
