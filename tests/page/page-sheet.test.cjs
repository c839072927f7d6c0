// The cost sheet's module as the page uses it, under Node.js: the page's object of boxes and
// message box handed to CostSheet, and what the sheet reads, writes and asks for through it,
// in the browser's language. The module is TALLWICK_MODULE (tallwick.js of the build).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');

const createTallwick = require(process.env.TALLWICK_MODULE);

// A page of four boxes as the window starts them, and the message boxes asked for.
function fakePage(texts = {}) {
    const page = {
        texts: {GPIngot: '', AnzIngots: '', KostenAusgabe: '0 GP', gkosten: '0', ...texts},
        messages: [],
        text: name => page.texts[name],
        setText: (name, text) => { page.texts[name] = text; },
        showMessage: (prompt, title, information) => page.messages.push({prompt, title, information}),
    };
    return page;
}

// A cost sheet in a module of its own, whose Qt takes the locale from this browser language.
async function sheetIn(language, page) {
    globalThis.navigator = {language, languages: [language]};
    const module = await createTallwick();
    return new module.CostSheet(page);
}

test('a session: Calculate, Add, Add, Reset, Add', async () => {
    const page = fakePage({GPIngot: '12', AnzIngots: '100'});
    const sheet = await sheetIn('en-US', page);
    sheet.calculate();
    assert.deepEqual(page.texts, {GPIngot: '', AnzIngots: '', KostenAusgabe: '1200 GP', gkosten: '0'});
    sheet.add();
    sheet.add();
    assert.equal(page.texts.gkosten, '2400');
    sheet.clear();
    assert.deepEqual(page.texts, {GPIngot: '', AnzIngots: '', KostenAusgabe: '0', gkosten: '0'});
    sheet.add();
    assert.equal(page.texts.gkosten, '1200');
    assert.deepEqual(page.messages, []);
});

test('an Error box: its words and title, no icon, and nothing changed', async () => {
    const cases = [
        [{}, 'Please enter Price and Amount of Ingots.'],
        [{AnzIngots: '5'}, 'Please enter Price.'],
        [{GPIngot: 'ten', AnzIngots: '5'}, 'Price is not a valid number.'],
    ];
    for (const [texts, prompt] of cases) {
        const page = fakePage(texts);
        const sheet = await sheetIn('en-US', page);
        const before = {...page.texts};
        sheet.calculate();
        assert.deepEqual(page.messages, [{prompt, title: 'Error', information: false}]);
        assert.deepEqual(page.texts, before);
    }
});

test('numbers in the browser\'s language, and text beyond ASCII both ways', async () => {
    const cases = [
        ['de-DE', '1,5', '3', '4,5 GP'],
        ['ar-EG', '١٫٥', '٣', '٤٫٥ GP'],
    ];
    for (const [language, price, amount, cost] of cases) {
        const page = fakePage({GPIngot: price, AnzIngots: amount});
        const sheet = await sheetIn(language, page);
        sheet.calculate();
        assert.equal(page.texts.KostenAusgabe, cost, language);
        assert.deepEqual(page.messages, [], language);
    }
});
