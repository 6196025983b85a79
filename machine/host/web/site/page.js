// The page around a program (loaded before the program's own code): the canvas and its scale, the
// pointer and keys, the speaker through WebAudio, the program's folder kept in IndexedDB, the file
// list, and the end of the program. The web host reaches it through Module.page.
(function() {
  'use strict';
  const program = document.body.dataset.program;
  const folder = '/home/web_user/' + program;  // the program's current folder, kept in IndexedDB
  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const context = canvas.getContext('2d', {alpha: false});
  const statusLine = document.getElementById('status');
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
  const MAX_QUEUED = 4096;  // events beyond this are dropped (oldest first)

  function setStatus(text) {
    statusLine.textContent = text;
  }

  // ---- Waiting: one wait at a time, ended by its time, input or an animation frame.
  let waiter = null;
  const channel = new MessageChannel();  // a turn of the event loop without the timers' clamping
  channel.port1.onmessage = () => finishWait(waiter);

  function finishWait(w) {
    if (w === null || waiter !== w) return;
    waiter = null;
    if (w.timer) clearTimeout(w.timer);
    w.wakeUp();
  }

  // ---- Input: queued for the host, which takes it when the program looks.
  const events = [];
  let queuedButtons = 0;  // the buttons as the queued events leave them
  function post(type, a, b, c) {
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

  function postPointer(e) {
    const [x, y] = screenPosition(e);
    post(POINTER, x, y, e.buttons & 7);
  }

  canvas.addEventListener('pointerdown', e => {
    canvas.setPointerCapture(e.pointerId);
    canvas.focus();
    startAudio();
    postPointer(e);
    e.preventDefault();
  });
  canvas.addEventListener('pointermove', postPointer);
  canvas.addEventListener('pointerup', postPointer);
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

  // Keys the browser keeps: reload, fullscreen, its tools.
  const browserKeys = new Set(['F5', 'F11', 'F12']);

  let running = true;
  window.addEventListener('keydown', e => {
    if (!running || e.metaKey || browserKeys.has(e.code)) return;
    if (e.target === upload) return;
    e.preventDefault();
    startAudio();
    if (modifierBit[e.code]) heldModifiers |= modifierBit[e.code];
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
    if (!browserKeys.has(e.code) && !e.metaKey) e.preventDefault();
    post(MODIFIERS, modifiers(e), 0, 0);
  });
  window.addEventListener('blur', () => {
    heldModifiers = 0;
    post(MODIFIERS, modifiers(null), 0, 0);
  });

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
      if (audio.context.state !== 'running') audio.context.resume();
      audio.oscillator.frequency.setValueAtTime(tone, t);
      audio.gain.gain.setValueAtTime(toneGain, t);
    } else {
      audio.gain.gain.setValueAtTime(0, t);
      // A silent context still renders: let it rest until the next tone.
      audio.rest = setTimeout(() => audio.context.suspend(), 3000);
    }
  }

  // ---- The canvas: the mode's pixels at a whole-number scale of device pixels.
  function fit() {
    const w = canvas.width, h = canvas.height;
    const base = (w === 320 && h === 200) ? [320, 240] : [w, h];  // 320x200 is shown at 4:3
    const ratio = window.devicePixelRatio || 1;
    const full = document.fullscreenElement === stage;
    const top = full ? 0 : stage.getBoundingClientRect().top + window.scrollY;
    const areaW = (full ? window.innerWidth : stage.clientWidth) * ratio;
    const areaH = (window.innerHeight - top - (full ? 0 : 8)) * ratio;
    const scale = Math.max(1, Math.floor(Math.min(areaW / base[0], areaH / base[1])));
    canvas.style.width = (base[0] * scale / ratio) + 'px';
    canvas.style.height = (base[1] * scale / ratio) + 'px';
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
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

  // ---- Files: the program's folder in IndexedDB, written back after every save.
  let syncing = false, syncAgain = false;
  function saveFolder() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, err => {
      syncing = false;
      if (err) setStatus('the files could not be stored in the browser: ' + err);
      listFiles();
      if (syncAgain) {
        syncAgain = false;
        saveFolder();
      }
    });
  }

  let fileUrls = [];
  function listFiles() {
    fileUrls.forEach(url => URL.revokeObjectURL(url));
    fileUrls = [];
    fileList.textContent = '';
    // Names starting with a dot are not the user's (a save's temporary file).
    const names = FS.readdir(folder).filter(n => !n.startsWith('.')).sort();
    for (const name of names) {
      const path = folder + '/' + name;
      if (!FS.isFile(FS.stat(path).mode)) continue;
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

  upload.addEventListener('change', async () => {
    for (const file of Array.from(upload.files)) {
      if (file.name.startsWith('.')) {
        setStatus(file.name + ' was not taken: a name starting with a dot is hidden');
        continue;
      }
      FS.writeFile(folder + '/' + file.name, new Uint8Array(await file.arrayBuffer()));
    }
    upload.value = '';
    saveFolder();
    canvas.focus();
  });

  // Every change to the folder (a closed file that was written, a rename, a removal) is stored.
  function watchFolder() {
    const close = FS.close;
    FS.close = function(stream) {
      const written = (stream.flags & 3) !== 0;  // opened for writing
      const result = close(stream);
      if (written && stream.path && stream.path.startsWith(folder + '/')) saveFolder();
      return result;
    };
    for (const name of ['rename', 'unlink']) {
      const original = FS[name];
      FS[name] = function() {
        const result = original.apply(FS, arguments);
        saveFolder();
        return result;
      };
    }
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('saved-files');
    FS.syncfs(true, err => {
      if (err) setStatus('the stored files could not be read: ' + err);
      removeRunDependency('saved-files');
    });
  });
  Module.onRuntimeInitialized = () => {
    // The program's own files stay in the page's data package; the folder holds the user's.
    FS.chdir(folder);
    watchFolder();
    listFiles();
    setStatus(program + ' running');
  };
  Module.onAbort = what => setStatus(program + ' stopped: ' + what);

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
      running = false;
      setStatus(program + ' ended (status ' + status + ')');
      restartButton.hidden = false;
      screenshotButton.disabled = true;
      restartButton.focus();
    },
    requestScreenshot: requestScreenshot,
    listFiles: listFiles,
  };
  restartButton.addEventListener('click', () => location.reload());
  fit();
})();
