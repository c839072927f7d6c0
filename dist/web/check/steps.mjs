// What the checks of Tallwick's site share: a step that passes or fails with a line of its
// own, a comparison that says what was seen, and the wait for the page's next frames.

let passed = 0, failed = 0;

export function expect(what, seen, wanted) {
    const a = JSON.stringify(seen), b = JSON.stringify(wanted);
    if (a !== b)
        throw new Error(`${what}: ${a}, expected ${b}`);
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

// Until the page has drawn two more frames and the program has had a moment after them.
export const settle = (page, moment = 50) => page.evaluate(moment => new Promise(done =>
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, moment)))), moment);

// Until the window has drawn itself and the page's focus names a control of it.
export const windowShown = page => page.waitForFunction(() => {
    const root = document.querySelector('#qt-shadow-container')?.shadowRoot;
    const canvas = root?.querySelector('.qt-window canvas');
    return canvas && canvas.width > 0 && document.activeElement?.getAttribute('aria-label');
}, {timeout: 60000});
