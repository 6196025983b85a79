// SPDX-License-Identifier: MIT
// The page around a program (loaded before the program's own code): the canvas and its scale, the
// pointer, touch and keys, the speaker through WebAudio, the program's folder kept in the browser's
// storage file by file, the file list and uploads, and how the program starts, fails and ends. The
// web host reaches it through Module.page.
(function() {
  'use strict';
  const program = document.body.dataset.program;
  const folder = '/home/web_user/' + program;  // the program's current folder, kept in IndexedDB
  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const context = canvas.getContext('2d', {alpha: false});
  const statusLine = document.getElementById('status');
  const messageLine = document.getElementById('message');
  const restartButton = document.getElementById('restart');
  const screenshotButton = document.getElementById('screenshot');
  const fullscreenButton = document.getElementById('fullscreen');
  const fileList = document.getElementById('file-list');
  const upload = document.getElementById('upload');
  const output = document.getElementById('output');

  // The event kinds and wake flags the web host reads: PageEvent and kWakeOn... in
  // machine/host/web/page_bridge.h. Change both together.
  const POINTER = 1, KEY_DOWN = 2, TEXT = 3, MODIFIERS = 4, SCREENSHOT = 5;
  const WAKE_ON_INPUT = 1, WAKE_ON_FRAME = 2;
  const MAX_QUEUED = 4096;       // events beyond this are dropped (oldest first)
  const MESSAGE_MS = 6000;       // how long a message stays beside the status
  const TWO_FINGER_MS = 120;     // a second finger this soon after the first makes a right click
  const TOUCH_SLOP_PX = 6;       // a finger moving this far (CSS pixels) presses at once

  function setStatus(text) {
    statusLine.textContent = text;
  }

  // A message beside the status (a refused upload) that goes again after a while; one about files
  // the browser did not keep stays until a later file is kept.
  let messageTimer = 0, lossShown = false;
  function say(text, loss) {
    messageLine.textContent = text;
    clearTimeout(messageTimer);
    lossShown = !!loss;
    if (!loss) {
      messageTimer = setTimeout(() => {
        messageLine.textContent = '';
      }, MESSAGE_MS);
    }
  }
  function kept() {
    if (lossShown) say('');
  }

  // ---- Starting, failing and ending: 'loading', 'running', then 'ended' or 'stopped'.
  let state = 'loading';
  function running() {
    return state === 'running';
  }

  function reasonOf(what) {
    let text = what instanceof Error ? what.name + ': ' + what.message : String(what);
    const aborted = /^(?:\w+: )?Aborted\((.*)\)(?:\. Build with.*)?$/s.exec(text);
    if (aborted) text = aborted[1] || 'aborted';
    return text.replace(/\s+/g, ' ').trim() || 'unknown error';
  }

  function offerRestart() {
    restartButton.hidden = false;
    screenshotButton.disabled = true;
    restartButton.focus();
  }

  // The program cannot go on (`reason` is an error or a sentence): say so once and offer a restart.
  function stop(reason, sentence) {
    if (state === 'ended' || state === 'stopped') return;
    const starting = state === 'loading';
    state = 'stopped';
    waiter = null;
    tone = 0;
    applyTone();
    if (sentence) setStatus(sentence);
    else if (starting) setStatus(program + ' could not start: ' + reasonOf(reason) + '. Reload the page.');
    else setStatus(program + ' stopped: ' + reasonOf(reason));
    offerRestart();
  }

  const advice = ' Reload the page; if this happens again, the site is missing some of its files.';
  window.addEventListener('error', e => {
    const message = e.error !== undefined && e.error !== null ? reasonOf(e.error) : String(e.message);
    if (state === 'loading' && message.includes(program + '.data'))
      stop(e.error, program + ' could not start: its picture files (' + program + '.data) could not be ' +
           'loaded (' + message.replace(/^(?:Uncaught )?Error: /, '') + ').' + advice);
    else
      stop(e.error !== undefined && e.error !== null ? e.error : message);
  });
  window.addEventListener('unhandledrejection', e => stop(e.reason));

  // The program's code, fetched and compiled here so that a missing or damaged file is named.
  Module.instantiateWasm = (imports, receiveInstance) => {
    const file = program + '.wasm';
    fetch(file, {credentials: 'same-origin'})
        .then(response => {
          if (!response.ok) {
            throw program + ' could not start: its program file (' + file + ') could not be loaded (' +
                response.status + ' ' + response.statusText + ').' + advice;
          }
          return response.arrayBuffer();
        }, () => {
          throw program + ' could not start: its program file (' + file + ') could not be fetched (the ' +
              'server did not answer).' + advice;
        })
        .then(bytes => WebAssembly.instantiate(bytes, imports).catch(error => {
          throw program + ' could not start: its program file (' + file + ') is damaged (' +
              reasonOf(error) + ').' + advice;
        }))
        .then(result => receiveInstance(result.instance, result.module))
        .catch(error => stop(error, typeof error === 'string' ? error : undefined));
    return {};
  };

  // ---- Waiting: one wait at a time, ended by its time, input or an animation frame.
  let waiter = null;
  const channel = new MessageChannel();  // a turn of the event loop without the timers' clamping
  channel.port1.onmessage = () => finishWait(waiter);

  function finishWait(w) {
    if (w === null || waiter !== w) return;
    waiter = null;
    if (w.timer) clearTimeout(w.timer);
    // The program runs on from here until its next wait; what it throws ends it.
    try {
      w.wakeUp();
    } catch (error) {
      stop(error);
    }
  }

  // ---- Input: queued for the host, which takes it when the program looks.
  const events = [];
  let queuedButtons = 0;  // the buttons as the queued events leave them
  function post(type, a, b, c) {
    if (!running()) return;
    const last = events[events.length - 1];
    if (type === POINTER && c === queuedButtons && last && last.move) {
      last[1] = a;  // a move replaces a move queued just before it
      last[2] = b;
    } else {
      const event = [type, a | 0, b | 0, c | 0];
      event.move = type === POINTER && c === queuedButtons;
      if (type === POINTER) queuedButtons = c;
      events.push(event);
      if (events.length > MAX_QUEUED) events.shift();
    }
    if (waiter && (waiter.flags & WAKE_ON_INPUT)) finishWait(waiter);
  }

  function screenPosition(e) {
    const r = canvas.getBoundingClientRect();
    const clamp = (v, n) => Math.min(n - 1, Math.max(0, v));
    const x = Math.floor((e.clientX - r.left) * canvas.width / r.width);
    const y = Math.floor((e.clientY - r.top) * canvas.height / r.height);
    return [clamp(x, canvas.width), clamp(y, canvas.height)];
  }

  function postPointer(e, buttons) {
    const [x, y] = screenPosition(e);
    post(POINTER, x, y, buttons);
  }

  // A finger is the mouse: down, move and up are the left button at the touched pixel, and a second
  // finger coming down at once (a two-finger tap) makes it the right button. The first finger's press
  // waits a moment for that second finger, unless it moves first.
  let touch = null;  // {id, first and last (events), buttons (0 until pressed), timer}
  const fingers = new Set();
  function pressTouch(buttons) {
    if (!touch || touch.buttons) return;
    clearTimeout(touch.timer);
    touch.buttons = buttons;
    postPointer(touch.first, buttons);  // where the finger came down
  }
  function touchDown(e) {
    fingers.add(e.pointerId);
    if (fingers.size === 1) {
      touch = {id: e.pointerId, first: e, last: e, buttons: 0, timer: 0};
      postPointer(e, 0);
      touch.timer = setTimeout(() => pressTouch(1), TWO_FINGER_MS);
    } else if (touch && !touch.buttons) {
      pressTouch(2);
    }
  }
  function touchMove(e) {
    if (!touch || e.pointerId !== touch.id) return;
    touch.last = e;
    const moved = Math.hypot(e.clientX - touch.first.clientX, e.clientY - touch.first.clientY);
    if (!touch.buttons && moved < TOUCH_SLOP_PX) return;
    pressTouch(1);
    postPointer(e, touch.buttons);
  }
  function touchUp(e) {
    fingers.delete(e.pointerId);
    if (!touch) return;
    if (e.pointerId === touch.id) touch.last = e;
    if (fingers.size > 0) return;
    pressTouch(1);  // a quick tap is a click
    postPointer(touch.last, 0);
    touch = null;
  }

  canvas.addEventListener('pointerdown', e => {
    canvas.setPointerCapture(e.pointerId);
    canvas.focus();
    startAudio();
    e.preventDefault();
    if (e.pointerType === 'touch') touchDown(e);
    else postPointer(e, e.buttons & 7);
  });
  canvas.addEventListener('pointermove', e => {
    if (e.pointerType === 'touch') touchMove(e);
    else postPointer(e, e.buttons & 7);
  });
  for (const type of ['pointerup', 'pointercancel']) {
    canvas.addEventListener(type, e => {
      if (e.pointerType === 'touch') touchUp(e);
      else postPointer(e, e.buttons & 7);
    });
  }
  canvas.addEventListener('contextmenu', e => e.preventDefault());

  // KeyboardEvent.code to USB key usages (the numbers of SDL's scan codes).
  const usage = {
    Enter: 40, Escape: 41, Backspace: 42, Tab: 43, Space: 44, Minus: 45, Equal: 46, BracketLeft: 47,
    BracketRight: 48, Backslash: 49, Semicolon: 51, Quote: 52, Backquote: 53, Comma: 54, Period: 55,
    Slash: 56, CapsLock: 57, PrintScreen: 70, ScrollLock: 71, Pause: 72, Insert: 73, Home: 74,
    PageUp: 75, Delete: 76, End: 77, PageDown: 78, ArrowRight: 79, ArrowLeft: 80, ArrowDown: 81,
    ArrowUp: 82, NumLock: 83, NumpadDivide: 84, NumpadMultiply: 85, NumpadSubtract: 86, NumpadAdd: 87,
    NumpadEnter: 88, Numpad0: 98, NumpadDecimal: 99, IntlBackslash: 100, ControlLeft: 224,
    ShiftLeft: 225, AltLeft: 226, MetaLeft: 227, ControlRight: 228, ShiftRight: 229, AltRight: 230,
  };
  for (let i = 0; i < 26; ++i) usage['Key' + String.fromCharCode(65 + i)] = 4 + i;
  for (let i = 1; i <= 9; ++i) usage['Digit' + i] = 29 + i;
  usage.Digit0 = 39;
  for (let i = 1; i <= 12; ++i) usage['F' + i] = 57 + i;
  for (let i = 1; i <= 9; ++i) usage['Numpad' + i] = 88 + i;

  // SDL's modifier bits, which the host's key mapping reads.
  const modifierBit = {ShiftLeft: 0x1, ShiftRight: 0x2, ControlLeft: 0x40, ControlRight: 0x80,
                       AltLeft: 0x100, AltRight: 0x200};
  let heldModifiers = 0;
  function modifiers(e) {
    let bits = heldModifiers;
    if (e && e.getModifierState) {
      if (e.getModifierState('NumLock')) bits |= 0x1000;
      if (e.getModifierState('CapsLock')) bits |= 0x2000;
    }
    return bits;
  }

  // Keys the browser keeps while the canvas has focus: reload, fullscreen, its tools, and Tab, which
  // moves the focus on to the page's controls (the programs have no use for it).
  const browserKeys = new Set(['F5', 'F11', 'F12']);
  function browserKeeps(e) {
    return e.metaKey || browserKeys.has(e.code) || (e.code === 'Tab' && !e.ctrlKey && !e.altKey);
  }

  // Modifiers are followed everywhere; keys go to the program only while the canvas has focus.
  window.addEventListener('keydown', e => {
    if (modifierBit[e.code]) heldModifiers |= modifierBit[e.code];
  }, true);
  canvas.addEventListener('keydown', e => {
    if (!running() || browserKeeps(e)) return;
    e.preventDefault();
    startAudio();
    if (e.code === 'Enter' && e.altKey) {
      if (!e.repeat) toggleFullscreen();
      return;
    }
    const mods = modifiers(e);
    const key = usage[e.code] || 0;
    post(KEY_DOWN, key, mods, e.repeat ? 1 : 0);
    const chars = Array.from(e.key);
    if (chars.length === 1) post(TEXT, chars[0].codePointAt(0), mods, 0);
  });
  window.addEventListener('keyup', e => {
    if (modifierBit[e.code]) heldModifiers &= ~modifierBit[e.code];
    if (e.target === canvas && !browserKeeps(e)) e.preventDefault();
    post(MODIFIERS, modifiers(e), 0, 0);
  });
  for (const [target, type] of [[window, 'blur'], [canvas, 'blur']]) {
    target.addEventListener(type, () => {
      if (type === 'blur' && target === window) heldModifiers = 0;
      post(MODIFIERS, target === window ? 0 : modifiers(null), 0, 0);
    });
  }

  // ---- Sound: a square wave, started by the first gesture as browsers require.
  let audio = null;
  let tone = 0, toneGain = 0;
  function startAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (audio || !Context) return;
    const ctx = new Context();
    const oscillator = ctx.createOscillator();
    oscillator.type = 'square';
    const gain = ctx.createGain();
    gain.gain.value = 0;
    oscillator.connect(gain).connect(ctx.destination);
    oscillator.start();
    audio = {context: ctx, oscillator: oscillator, gain: gain, rest: 0};
    applyTone();
  }
  function applyTone() {
    if (!audio) return;
    const t = audio.context.currentTime;
    clearTimeout(audio.rest);
    if (tone > 0) {
      if (audio.context.state !== 'running') audio.context.resume().catch(() => {});
      audio.oscillator.frequency.setValueAtTime(tone, t);
      audio.gain.gain.setValueAtTime(toneGain, t);
    } else {
      audio.gain.gain.setValueAtTime(0, t);
      // A silent context still renders: let it rest until the next tone.
      audio.rest = setTimeout(() => audio.context.suspend().catch(() => {}), 3000);
    }
  }

  // ---- The canvas: the mode's pixels at the largest whole-number scale of device pixels that fits,
  // or, where even one device pixel per pixel does not fit, at the largest scale below one.
  function fit() {
    const w = canvas.width, h = canvas.height;
    const base = (w === 320 && h === 200) ? [320, 240] : [w, h];  // 320x200 is shown at 4:3
    const ratio = window.devicePixelRatio || 1;
    const full = document.fullscreenElement === stage;
    const pad = 8;  // the stage's padding on both sides, where the focus ring goes
    const top = full ? 0 : stage.getBoundingClientRect().top + window.scrollY;
    const areaW = ((full ? window.innerWidth : stage.clientWidth) - pad) * ratio;
    const areaH = (window.innerHeight - top - pad - (full ? 0 : 8)) * ratio;
    const fits = Math.min(areaW / base[0], areaH / base[1]);
    const scale = fits >= 1 ? Math.floor(fits) : Math.max(fits, 0.1);
    canvas.style.width = (base[0] * scale / ratio) + 'px';
    canvas.style.height = (base[1] * scale / ratio) + 'px';
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => {});
  }
  fullscreenButton.addEventListener('click', () => {
    toggleFullscreen();
    canvas.focus();
  });

  let image = null;  // what the canvas shows, as the host last sent it

  // ---- Screenshots: the program's picture without the cursor, as PNG.
  const screenshotWaiters = [];
  function requestScreenshot() {
    return new Promise(resolve => {
      screenshotWaiters.push(resolve);
      post(SCREENSHOT, 0, 0, 0);
    });
  }
  function download(blob, name) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }
  screenshotButton.addEventListener('click', () => {
    requestScreenshot().then(blob => download(blob, program + '.png'));
    canvas.focus();
  });

  // ---- Files: the folder in memory is the program's; the store keeps each file that changes in it,
  // and what other tabs change in the store comes into the folder.
  const store = openFileStore(folder, name => fetchStored(name));
  const changed = new Set();  // names changed by this tab and not yet handed to the store
  const unstored = new Map();  // name: how many of this tab's changes the store has still to take
  let storing = Promise.resolve();
  let fromStore = false;      // the folder is being brought up to the store's state

  function isFile(path) {
    try {
      return FS.isFile(FS.stat(path).mode);
    } catch (e) {
      return false;
    }
  }

  function storeChanged() {
    const names = Array.from(changed);
    changed.clear();
    for (const name of names) {
      const path = folder + '/' + name;
      unstored.set(name, (unstored.get(name) || 0) + 1);
      storing = storing.then(() => {
        // What the folder holds when the store's turn comes: the file, or nothing.
        if (isFile(path)) return store.write(name, FS.readFile(path), FS.stat(path).mode);
        return store.remove(name);
      }).then(kept, error => {
        say(name + ' could not be kept in the browser (it is lost when this page closes): ' +
            reasonOf(error), true);
      }).then(() => {
        if (unstored.get(name) > 1) unstored.set(name, unstored.get(name) - 1);
        else unstored.delete(name);
        listFiles();
      });
    }
  }

  // Called for every change a program or an upload makes in the folder; stored once the program
  // waits (a save's temporary file is renamed by then, and only the file it became is written).
  function folderChanged(path) {
    if (fromStore || typeof path !== 'string' || !path.startsWith(folder + '/')) return;
    const name = path.slice(folder.length + 1);
    if (name.includes('/')) return;
    if (changed.size === 0) Promise.resolve().then(storeChanged);
    changed.add(name);
  }

  function watchFolder() {
    const close = FS.close;
    FS.close = function(stream) {
      const written = (stream.flags & 3) !== 0;  // opened for writing
      const result = close(stream);
      if (written) folderChanged(stream.path);
      return result;
    };
    const rename = FS.rename;
    FS.rename = function(from, to) {
      const result = rename(from, to);
      folderChanged(resolved(from));
      folderChanged(resolved(to));
      return result;
    };
    const unlink = FS.unlink;
    FS.unlink = function(path) {
      const result = unlink(path);
      folderChanged(resolved(path));
      return result;
    };
  }
  function resolved(path) {
    const parts = [];
    for (const part of ((path.startsWith('/') ? '' : FS.cwd() + '/') + path).split('/')) {
      if (part === '..') parts.pop();
      else if (part !== '' && part !== '.') parts.push(part);
    }
    return '/' + parts.join('/');
  }

  // Puts the stored state of `name` into the folder (another tab changed it).
  function takeStored(name, record) {
    if (changed.has(name) || unstored.has(name)) return;  // this tab's own change comes later and wins
    const path = folder + '/' + name;
    fromStore = true;
    try {
      if (record) FS.writeFile(path, record.contents);
      else if (isFile(path)) FS.unlink(path);
    } finally {
      fromStore = false;
    }
  }

  function fetchStored(name) {
    if (state === 'loading') return;
    storing = storing.then(() => store.read(name)).then(record => {
      takeStored(name, record);
    }).catch(error => say('the stored files could not be read: ' + reasonOf(error))).then(listFiles);
  }

  // Brings the whole folder to the store's state (at start, and when the tab is shown again).
  function readStore() {
    return store.readAll().then(files => {
      for (const [name, record] of files) takeStored(name, record);
      for (const name of FS.readdir(folder)) {
        if (!files.has(name) && isFile(folder + '/' + name)) takeStored(name, undefined);
      }
    });
  }
  function catchUp() {
    if (state === 'loading' || document.visibilityState !== 'visible') return;
    storing = storing.then(readStore).catch(error => say('the stored files could not be read: ' +
                                                         reasonOf(error))).then(listFiles);
  }
  document.addEventListener('visibilitychange', catchUp);
  window.addEventListener('focus', catchUp);  // windows side by side are both visible all along
  window.addEventListener('pageshow', e => {
    if (e.persisted) catchUp();
  });

  let fileUrls = [];
  function listFiles() {
    if (state === 'loading') return;
    fileUrls.forEach(url => URL.revokeObjectURL(url));
    fileUrls = [];
    fileList.textContent = '';
    for (const name of FS.readdir(folder).sort()) {
      const path = folder + '/' + name;
      if (!isFile(path)) continue;
      const bytes = FS.readFile(path);
      const li = document.createElement('li');
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
      fileUrls.push(a.href);
      a.download = name;
      a.textContent = name;
      li.appendChild(a);
      li.appendChild(document.createTextNode(' ' + bytes.length + ' bytes'));
      fileList.appendChild(li);
    }
    if (fileList.children.length === 0) fileList.textContent = 'none yet';
  }

  // The name an uploaded file is kept under (its last path part), or the reason it is refused.
  function uploadName(raw) {
    const name = String(raw).split(/[\\/]/).pop();
    if (name === '') return {refused: 'the name is empty'};
    if (name === '.' || name === '..') return {refused: 'the name is not a file name'};
    if (/[\u0000-\u001f\u007f-\u009f]/.test(name)) return {refused: 'the name has control characters'};
    if (new TextEncoder().encode(name).length > 255) return {refused: 'the name is longer than 255 bytes'};
    return {name: name};
  }
  function shown(name) {
    const text = String(name).replace(/[\u0000-\u001f\u007f-\u009f]/g, '?');
    return '"' + (text.length > 40 ? text.slice(0, 39) + '…' : text) + '"';
  }

  async function takeUploads(files) {
    const refused = [];
    for (const file of files) {
      const taken = uploadName(file.name);
      if (taken.refused) {
        refused.push(shown(file.name) + ' (' + taken.refused + ')');
        continue;
      }
      try {
        FS.writeFile(folder + '/' + taken.name, new Uint8Array(await file.arrayBuffer()));
      } catch (error) {
        refused.push(shown(file.name) + ' (' + reasonOf(error) + ')');
      }
    }
    if (refused.length > 0) say('Not uploaded: ' + refused.join(', ') + '.');
  }
  upload.addEventListener('change', () => {
    const files = Array.from(upload.files);
    upload.value = '';
    takeUploads(files);
  });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir(folder);
    addRunDependency('saved-files');
    readStore().catch(error => say('the stored files could not be read: ' + reasonOf(error)))
        .then(() => removeRunDependency('saved-files'));
  });
  Module.onRuntimeInitialized = () => {
    if (state !== 'loading') return;
    // The program's own files stay in the page's data package; the folder holds the user's.
    FS.chdir(folder);
    watchFolder();
    state = 'running';
    listFiles();
    setStatus(program + ' running');
    canvas.focus();
  };
  Module.onAbort = what => stop(what);

  // ---- What the web host calls.
  Module.page = {
    frameAllowed: true,
    nextEvent(out) {
      const e = events.shift();
      if (!e) return 0;
      HEAP32.set(e, out >> 2);
      return 1;
    },
    wait(ms, flags, wakeUp) {
      if (!running()) return;  // a stopped program is never woken again
      if ((flags & WAKE_ON_INPUT) && events.length > 0) return wakeUp();
      if ((flags & WAKE_ON_FRAME) && this.frameAllowed) return wakeUp();
      const w = {flags: flags, wakeUp: wakeUp, timer: 0};
      waiter = w;
      if (ms === 0) channel.port2.postMessage(0);
      else if (ms > 0) w.timer = setTimeout(() => finishWait(w), ms);
    },
    present(rgba, width, height, rects) {
      if (!image || image.width !== width || image.height !== height) image = new ImageData(width, height);
      for (let i = 0; i < rects.length; i += 4) {
        const x = rects[i], y = rects[i + 1], w = rects[i + 2], h = rects[i + 3];
        for (let row = y; row < y + h; ++row) {
          const at = (row * width + x) * 4;
          image.data.set(HEAPU8.subarray(rgba + at, rgba + at + w * 4), at);
        }
        context.putImageData(image, 0, 0, x, y, w, h);
      }
      this.frameAllowed = false;
      requestAnimationFrame(() => {
        this.frameAllowed = true;
        if (waiter && (waiter.flags & WAKE_ON_FRAME)) finishWait(waiter);
      });
    },
    displayOpened(width, height) {
      canvas.width = width;
      canvas.height = height;
      fit();
    },
    displayClosed() {
      context.fillStyle = '#000';
      context.fillRect(0, 0, canvas.width, canvas.height);
    },
    speaker(hz, gain) {
      tone = hz;
      toneGain = gain;
      applyTone();
    },
    output(bytes) {
      output.hidden = false;
      output.textContent += Array.from(bytes, b => b === 7 ? '' : String.fromCharCode(b)).join('');
    },
    screenshot(rgba, width, height) {
      const shot = document.createElement('canvas');
      shot.width = width;
      shot.height = height;
      const picture = new ImageData(width, height);
      picture.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
      shot.getContext('2d').putImageData(picture, 0, 0);
      const resolve = screenshotWaiters.splice(0);
      shot.toBlob(blob => resolve.forEach(r => r(blob)), 'image/png');
    },
    ended(status) {
      if (state !== 'running') return;
      state = 'ended';
      setStatus(program + ' ended (status ' + status + ')');
      offerRestart();
    },
    requestScreenshot: requestScreenshot,
    listFiles: listFiles,
  };
  restartButton.addEventListener('click', () => location.reload());
  fit();
  // What stops a page before the program can run: a page opened from disk, no WebAssembly.
  if (location.protocol === 'file:') {
    stop(null, program + ' cannot run from a page opened from disk (file://): browsers do not let such a ' +
         'page read its program files. Serve this folder with a web server (for example "python3 -m ' +
         'http.server" in it) and open the page through http://.');
  } else if (typeof WebAssembly !== 'object') {
    stop(null, program + ' cannot run in this browser: it needs WebAssembly, which this browser lacks or ' +
         'has turned off. Turn WebAssembly on, or use a current browser.');
  }
})();

