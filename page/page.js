'use strict';
// What the window does in the page. Its controls are the page's own elements, shown and typed
// into from the first frame; Calculate, Add and Reset run in the cost sheet (tallwick.wasm,
// started by tallwick.js), which reads and writes the page's boxes and asks for its message box
// as the desktop's cost sheet does the window's. A press made before the cost sheet has arrived
// waits, in order, and runs when it has. About belongs to the page alone.
//
// This script runs as the page's head is read, before the window is there, so that no press is
// missed however slowly the rest arrives: it listens on the document, asks for the cost sheet's
// code once the window has been drawn, and starts it once the page has been read too.

const element = id => document.getElementById(id);
const boxes = () => [...document.querySelectorAll('#window input')];
const message = () => element('message');

// The page's words in the visitor's language: the first of the browser's languages that the
// site has words for, else English, the language the page is written in. A language matches
// as the desktop program matches it: by language and script, so that Portuguese from Portugal
// reads the Brazilian words and Chinese in traditional characters does not read the simplified.
const allWords = JSON.parse(element('words')?.textContent || '{}');

function languageAndScript(tag) {
    try {
        const {language, script} = new Intl.Locale(tag).maximize();
        return {language, script};
    } catch {
        return null; // not a language tag
    }
}

function chosenLanguage(wanted, offered) {
    for (const tag of wanted) {
        // English needs no lookup: the first one takes 10 to 20 ms on a phone before the first
        // paint.
        if (/^en(-|$)/i.test(tag))
            return 'en';
        const want = languageAndScript(tag);
        const match = want && offered.find(name => {
            const offer = languageAndScript(name);
            return offer.language === want.language && offer.script === want.script;
        });
        if (match)
            return match;
    }
    return 'en';
}

const language = chosenLanguage(navigator.languages ?? [navigator.language],
                                Object.keys(allWords));
const words = allWords[language] ?? {};
// A text in the visitor's language, the English text where there is no translation, with %1,
// %2 filled in as Qt fills them.
const tr = (context, english, ...args) => (words[context]?.[english] ?? english)
    .replace(/%(\d)/g, (marker, n) => args[n - 1] ?? marker);

// The window's captions, tooltips and OK are put in the visitor's language as the page is
// read, each as soon as the page has been read past it (its words are all there) and before the
// browser draws it: an observer's calls come before the browser next draws. Arabic and Hebrew
// lay the page, and so the window, out right to left.
if (language !== 'en') {
    document.documentElement.lang = language;
    const {script} = languageAndScript(language);
    document.documentElement.dir = script === 'Arab' || script === 'Hebr' ? 'rtl' : 'ltr';
    const done = new WeakSet();
    const translate = () => {
        for (const control of document.querySelectorAll(
                 '#window > label, #window > button, #window > [title], #message-ok')) {
            if (done.has(control) || (!control.nextSibling && document.readyState === 'loading'))
                continue;
            done.add(control);
            if (control.id === 'message-ok')
                control.textContent = tr('Page', control.textContent);
            else if (control.matches('label, button'))
                control.textContent = tr('FormIngot', control.textContent);
            if (control.title)
                control.title = tr('FormIngot', control.title);
        }
    };
    const observer = new MutationObserver(translate);
    observer.observe(document.documentElement, {childList: true, subtree: true});
    document.addEventListener('DOMContentLoaded', () => {
        observer.disconnect();
        translate();
    });
}

// Each button's command, and the box whose new text is its result, spoken as it appears.
const commands = {
    Berechnen: {run: sheet => sheet.calculate(), result: 'KostenAusgabe'},
    add: {run: sheet => sheet.add(), result: 'gkosten'},
    clear: {run: sheet => sheet.clear()},
};

let sheet = null;
let resultBox = null;

// What the cost sheet reads and writes. A page cannot wait for a box to be closed inside a
// call: showMessage opens it and returns, and no further press runs until it is closed.
const page = {
    text: name => element(name).value,
    setText(name, text) {
        element(name).value = text;
        if (name === resultBox)
            speak(text);
    },
    // The cost sheet's words arrive in English.
    showMessage(prompt, title, information) {
        showBox(tr('IngotKosten', prompt), tr('IngotKosten', title), information);
    },
};

function showBox(prompt, title, information) {
    element('message-title').textContent = title;
    element('message-prompt').textContent = prompt;
    element('message-icon').hidden = !information;
    openMessage();
}

// The live region says each result as it is given. It holds only the result just given, so
// that nothing reads out a total that a later command has replaced: every command and every box
// empties it. A result the same as the last one said gets a no-break space after it, which is
// not heard: a region given the text it already holds says nothing, and Orca (43) keeps quiet
// about any text that a live region was given before.
let lastSaid = '';

function speak(text) {
    const said = text && text === lastSaid ? `${text}\u00a0` : text;
    element('spoken').textContent = said;
    if (said)
        lastSaid = said;
}

// The message box keeps the focus, and the window behind it takes no press, until it is closed;
// the focus then goes back where it was. It is opened as a plain dialog marked modal rather
// than as the browser's modal one: Chromium and Firefox, making the rest of the page inert
// under a modal dialog, hand a screen reader the box without its words and the page's last
// result again as it closes. And it is a dialog, not an alert, for Error boxes too: an alert is
// read as it appears and again as the focus enters it (Orca 43, Chromium 156, Firefox ESR 153).
let focusBefore = null;

function openMessage() {
    speak('');
    focusBefore = document.activeElement;
    message().show();
    element('message-ok').focus();
}

function closeMessage() {
    message().close();
    focusBefore?.focus();
    focusBefore = null;
}

// The presses not yet run, each with what the boxes held when it was made.
const waiting = [];
let lastPressedWith = null;
let typedSince = null;

const boxTexts = () => boxes().map(box => box.value);
const setBoxTexts = texts => boxes().forEach((box, i) => {
    if (box.value !== texts[i])
        box.value = texts[i];
});

// A box that was typed into while a press waited did not yet show that press's effect: what
// was typed onto the text as it stood then is typed again onto the text the press left.
const retype = (after, before, now) => after.map((text, i) =>
    now[i] === before[i] ? text
        : now[i].startsWith(before[i]) ? text + now[i].slice(before[i].length) : now[i]);

function runWaiting() {
    while (waiting.length && sheet && !message().open) {
        const press = waiting.shift();
        if (lastPressedWith) {
            setBoxTexts(retype(boxTexts(), lastPressedWith, press.pressedWith));
        } else {
            typedSince = boxTexts();
            setBoxTexts(press.pressedWith);
        }
        lastPressedWith = press.pressedWith;
        resultBox = commands[press.name].result ?? null;
        speak('');
        try {
            commands[press.name].run(sheet);
        } finally {
            resultBox = null;
        }
    }
    if (!waiting.length && lastPressedWith) {
        setBoxTexts(retype(boxTexts(), lastPressedWith, typedSince));
        lastPressedWith = typedSince = null;
    }
}

document.addEventListener('click', event => {
    const button = event.target.closest?.('button');
    if (button?.id === 'message-ok') {
        closeMessage();
    } else if (button && !message().open) {
        if (button.id in commands) {
            waiting.push({name: button.id, pressedWith: boxTexts()});
            runWaiting();
        } else if (button.id === 'About') {
            const {version, author, website} = button.dataset;
            showBox(tr('FormIngot', 'Written by %1 -- %2', author, website),
                    tr('FormIngot', 'Version %1', version), true);
        }
    }
});

// A press anywhere but on OK while a box is open, the window behind it included, leaves the
// focus on OK.
document.addEventListener('mousedown', event => {
    if (message()?.open && event.target.id !== 'message-ok')
        event.preventDefault();
});

// While a box is open, Tab stays on its OK and Escape closes it. Otherwise Tab goes round the
// window, from About back to the price box and the other way, as on the desktop.
document.addEventListener('keydown', event => {
    if (message()?.open) {
        if (event.key === 'Escape' || event.key === 'Tab') {
            event.preventDefault();
            if (event.key === 'Escape')
                closeMessage();
            else
                element('message-ok').focus();
        }
        return;
    }
    const window = element('window');
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey
        || !window?.contains(event.target))
        return;
    const stops = [...window.querySelectorAll('input, button')];
    const [first, last] = [stops[0], stops[stops.length - 1]];
    const to = event.shiftKey ? (event.target === first ? last : null)
                              : (event.target === last ? first : null);
    if (to) {
        event.preventDefault();
        to.focus();
    }
});

// The largest caption size, not above the page's own, at which every heading's and button's
// caption fits inside its control, as the desktop window chooses its caption font.
function fitCaptions() {
    const window = element('window');
    const captions = [...window.querySelectorAll('label, button')];
    const fits = () => captions.every(control => control.scrollWidth <= control.clientWidth);
    window.style.removeProperty('--caption');
    for (let size = 10; size > 6 && !fits(); size -= 0.25)
        window.style.setProperty('--caption', size - 0.25);
}

// Once the window has first been drawn (at once where the page is not shown, and so draws
// nothing). Lighthouse counts every file asked for before the first paint in that paint's time:
// the cost sheet's code asked for as the page's head was read put a window drawn in 0.7 s at
// 3.5 s. So the code is asked for as soon as the window is there, and started when the page has
// been read too.
const firstPaint = new Promise(resolve => {
    if (document.visibilityState === 'hidden'
        || !PerformanceObserver.supportedEntryTypes?.includes('paint')) {
        resolve();
        return;
    }
    new PerformanceObserver((list, observer) => {
        if (list.getEntriesByName('first-contentful-paint').length) {
            observer.disconnect();
            resolve();
        }
    }).observe({type: 'paint', buffered: true});
});

const pageRead = new Promise(resolve => document.addEventListener('DOMContentLoaded', resolve));

// The cost sheet, with the presses that waited for it; tallwick.js has run once the page has
// been read. Its code is taken whole and then compiled, rather than compiled as it arrives:
// the browser compiles a whole module away from the page, where compiling it as it arrives
// takes the page's own thread in turns that hold up a press (up to 40 ms with the code at
// hand; on Lighthouse's phone, four times slower, up to 170 ms of blocking time).
firstPaint
    .then(() => fetch('tallwick.wasm'))
    .then(response => response.ok ? response.arrayBuffer()
                                  : Promise.reject(new Error(`tallwick.wasm: ${response.status}`)))
    .then(wasmBinary => pageRead.then(() => createTallwick({wasmBinary})))
    .then(module => {
        sheet = new module.CostSheet(page);
        performance.mark('tallwick-ready');
        runWaiting();
        // The copy for offline use is made once the code is here, so that on a slow network
        // it does not share the line with the code.
        if ('serviceWorker' in navigator)
            navigator.serviceWorker.register('sw.js').catch(() => {});
    })
    .catch(error => pageRead.then(() => {
        element('status').textContent =
            tr('Page', 'Tallwick\'s calculations could not start in this browser: %1', error);
    }));

pageRead.then(() => {
    message().addEventListener('close', runWaiting);
    fitCaptions();
    document.fonts?.ready.then(fitCaptions);
    matchMedia('(pointer: coarse)').addEventListener('change', fitCaptions);
});
