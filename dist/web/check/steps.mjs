// What the checks of Tallwick's site share: a step that passes or fails with a line of its
// own, a comparison that says what was seen, the waits for the window and the page's next
// frames, and the window's captions as drawn.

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

// Each caption as drawn in the window's canvas: whether it has ink, and how far its ink stands
// off the centre of its control, in the window's pixels. The rectangles are the window's own.
const captionRects = {
    'Price': [0, 0, 49, 17], 'Amount of Ingots': [48, 0, 97, 17], 'Costs': [0, 32, 81, 17],
    'Total Costs': [0, 64, 81, 17], 'Calculate': [80, 32, 65, 25], 'Add': [80, 56, 65, 25],
    'Reset': [80, 80, 65, 25], 'About': [0, 104, 145, 17],
};

export async function captions(page) {
    return page.evaluate(rects => {
        const root = document.querySelector('#qt-shadow-container').shadowRoot;
        const canvas = root.querySelector('.qt-window canvas');
        const ratio = canvas.width / 145;
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        const dark = (x, y) => {
            const at = (y * canvas.width + x) * 4;
            return Math.max(pixels.data[at], pixels.data[at + 1], pixels.data[at + 2]) < 110;
        };
        const seen = {};
        for (const [caption, [x, y, width, height]] of Object.entries(rects)) {
            // Inside the frame: 3 pixels in on each side.
            const left = Math.round((x + 3) * ratio), right = Math.round((x + width - 3) * ratio);
            const top = Math.round((y + 3) * ratio), bottom = Math.round((y + height - 3) * ratio);
            let first = -1, last = -1;
            for (let column = left; column < right; column++) {
                for (let row = top; row < bottom; row++) {
                    if (dark(column, row)) {
                        if (first < 0)
                            first = column;
                        last = column;
                        break;
                    }
                }
            }
            seen[caption] = first < 0 ? 'no ink'
                : Math.round(Math.abs((first - left) - (right - 1 - last)) / 2 / ratio * 10) / 10;
        }
        return seen;
    }, captionRects);
}

// Throws unless every caption is drawn whole: with ink, centred in its control as the window
// centres it (a caption drawn whole stands at most a pixel off; one that lost a letter, 2 or
// more).
export async function expectCaptionsWhole(page) {
    const seen = await captions(page);
    const wrong = Object.entries(seen).filter(([, off]) => off === 'no ink' || off > 1.5);
    if (wrong.length)
        throw new Error(`captions not drawn whole (pixels off centre): ${JSON.stringify(seen)}`);
}
