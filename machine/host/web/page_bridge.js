// SPDX-License-Identifier: MIT
// The web host's calls into the page: each forwards to the page object of page.js.
mergeInto(LibraryManager.library, {
  page_nextEvent: function(out) {
    return Module.page.nextEvent(out);
  },
  page_wait__deps: ['$Asyncify'],
  page_wait: function(ms, wakeFlags) {
    return Asyncify.handleSleep(function(wakeUp) {
      Module.page.wait(ms, wakeFlags, wakeUp);
    });
  },
  page_frameAllowed: function() {
    return Module.page.frameAllowed ? 1 : 0;
  },
  page_present: function(rgba, width, height, rects, count) {
    Module.page.present(rgba, width, height, HEAP32.subarray(rects >> 2, (rects >> 2) + 4 * count));
  },
  page_displayOpened: function(width, height) {
    Module.page.displayOpened(width, height);
  },
  page_displayClosed: function() {
    Module.page.displayClosed();
  },
  page_speaker: function(hz, gain) {
    Module.page.speaker(hz, gain);
  },
  page_output: function(data, size) {
    Module.page.output(HEAPU8.slice(data, data + size));
  },
  page_screenshot: function(rgba, width, height) {
    Module.page.screenshot(rgba, width, height);
  },
  page_ended: function(status) {
    Module.page.ended(status);
  },
});
