'use strict';
// Starts Tallwick in the page as soon as the page is read (this script is deferred), without
// waiting for its icons, and keeps a copy of the site for opening it again offline.

(async () => {
    const screen = document.getElementById('screen');
    const status = document.getElementById('status');
    status.textContent = 'Loading Tallwick…';
    try {
        await qtLoad({
            qt: {
                containerElements: [screen],
                entryFunction: window[`${document.documentElement.dataset.program}_entry`],
                onLoaded: () => { status.textContent = ''; },
                onExit: exit => {
                    status.textContent = exit.crashed ? `Tallwick stopped: ${exit.text}` : '';
                },
            },
        });
    } catch (error) {
        status.textContent = `Tallwick could not start in this browser: ${error}`;
    }
    if ('serviceWorker' in navigator)
        navigator.serviceWorker.register('sw.js').catch(() => {});
})();
