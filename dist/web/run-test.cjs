// Runs a test built for WebAssembly under Node.js, as CTest's emulator
// (CMAKE_CROSSCOMPILING_EMULATOR): each test is built as a module (tests/CMakeLists.txt),
// which this starts with the test's arguments, taking the status from the test's closing
// "Totals:" line.
// Usage: node run-test.cjs TEST.js [ARG...]
'use strict';
const path = require('node:path');

const [script, ...args] = process.argv.slice(2);
const name = path.basename(script, '.js');
const factory = require(path.resolve(script));
let totals = null;
const print = line => {
    console.log(line);
    const match = /^Totals: (\d+) passed, (\d+) failed/.exec(line);
    if (match)
        totals = {passed: Number(match[1]), failed: Number(match[2])};
};
const finish = () => {
    if (!totals) {
        console.error(`${name}: no Totals line: the test did not finish`);
        process.exit(1);
    }
    process.exit(totals.failed === 0 && totals.passed > 0 ? 0 : 1);
};
// Qt takes the system's locale from the browser's languages; Node.js 20 has no navigator.
globalThis.navigator ??= {language: 'en-US', languages: ['en-US']};

factory({noInitialRun: true, print, printErr: line => console.error(line), onExit: finish,
         quit: finish})
    .then(instance => {
        instance.callMain(args);
        setImmediate(finish);
    })
    .catch(error => {
        console.error(`${name}: ${error}`);
        process.exit(1);
    });
