// SPDX-License-Identifier: MIT
// What every page of the site does first: keeps the site for use without the server (sw.js), and on
// a program's page says so when the program's script cannot be loaded at all.
(function() {
  'use strict';
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  const program = document.body.dataset.program;
  const status = document.getElementById('status');
  if (!program || !status) return;
  status.textContent = 'loading ' + program + '…';
  window.addEventListener('error', e => {
    const script = e.target;
    if (!(script instanceof HTMLScriptElement) || !script.src.endsWith('/' + program + '.js')) return;
    status.textContent = program + ' could not start: its script (' + program + '.js) could not be ' +
        'loaded. Reload the page; if this happens again, the site is missing some of its files.';
  }, true);
})();
