# SPDX-License-Identifier: MIT
"""The site in headless Chromium: paintbox, cutedit and the tour driven with real mouse and key events.

    browser_test.py SITE_DIR NATIVE_BUILD_DIR

The screens the programs start with are compared with the native replay tool's pictures of them."""

import base64
import functools
import json
import os
import shutil
import subprocess
import sys
import tempfile

from browser import Browser, Site, decode_png, wait_until

SITE, NATIVE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
WHITE, BLACK, GREY, BLUE = (255, 255, 255), (0, 0, 0), (170, 170, 170), (0, 0, 170)


class Picture:
    """RGB pixels of a screen."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def count(self, x1, y1, x2, y2, colour):
        return sum(self.at(x, y) == colour for y in range(y1, y2 + 1) for x in range(x1, x2 + 1))

    def differences(self, other):
        """Positions where the two differ (all of them when the sizes differ)."""
        if (self.width, self.height) != (other.width, other.height):
            return [(x, y) for y in range(self.height) for x in range(self.width)]
        return [(i // 3 % self.width, i // 3 // self.width) for i in range(0, len(self.rgb), 3)
                if self.rgb[i:i + 3] != other.rgb[i:i + 3]]


def from_png(data):
    width, height, rows, channels = decode_png(data)
    rgb = bytearray()
    for row in rows:
        for x in range(width):
            rgb += row[x * channels:x * channels + 3]
    return Picture(width, height, bytes(rgb))


def replay(program, scenario, result):
    """The bytes of file `result` after the native build has run `program` through `scenario`."""
    work = tempfile.mkdtemp(prefix="uikit-web-replay-")
    try:
        shutil.copytree(os.path.join(NATIVE, "run"), work, dirs_exist_ok=True)
        with open(os.path.join(work, "web.scn"), "w") as f:
            f.write(scenario)
        subprocess.run([os.path.join(NATIVE, "bin", "replay"), program, "web.scn"], cwd=work, check=True,
                       stdout=subprocess.DEVNULL)
        with open(os.path.join(work, result), "rb") as f:
            return f.read()
    finally:
        shutil.rmtree(work, ignore_errors=True)


@functools.cache
def replay_shot(program):
    """What the native build shows of `program` once started, cursor included."""
    return from_png(replay(program, "wait 2000\nshot start.png\n", "start.png"))


class Program:
    """A program's page: its canvas, and input at screen pixels of the program's mode."""

    def __init__(self, page, name):
        self.page, self.name = page, name

    def canvas(self):
        data = self.page.evaluate("""(() => {
            const c = document.getElementById('screen');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
            return [c.width, c.height, btoa(s)];
        })()""")
        return Picture(data[0], data[1], base64.b64decode(data[2]))

    def screenshot(self):
        data = self.page.evaluate("""Module.page.requestScreenshot().then(b => b.arrayBuffer()).then(a => {
            const u = new Uint8Array(a);
            let s = '';
            for (let i = 0; i < u.length; ++i) s += String.fromCharCode(u[i]);
            return btoa(s);
        })""")
        return from_png(base64.b64decode(data))

    def status(self):
        return self.page.evaluate("document.getElementById('status').textContent")

    def files(self):
        return self.page.evaluate("Array.from(document.querySelectorAll('#file-list a'), a => a.download)")

    def message(self):
        return self.page.evaluate("document.getElementById('message').textContent")

    def download(self, name):
        """The bytes behind the file list's link of `name`."""
        return base64.b64decode(self.page.evaluate(f"""(() => {{
            const a = Array.from(document.querySelectorAll('#file-list a')).find(a => a.download === {json.dumps(name)});
            return fetch(a.href).then(r => r.arrayBuffer()).then(b => {{
                const u = new Uint8Array(b); let s = '';
                for (let i = 0; i < u.length; ++i) s += String.fromCharCode(u[i]);
                return btoa(s); }});
        }})()"""))

    def upload(self, files):
        """Puts files (name, bytes) on the upload button as a user's choice of files does; names are
        taken as given, as a browser hands them on."""
        batch = json.dumps([[name, base64.b64encode(data).decode()] for name, data in files])
        self.page.evaluate(f"""(() => {{
            const t = new DataTransfer();
            for (const [name, data] of {batch})
                t.items.add(new File([Uint8Array.from(atob(data), c => c.charCodeAt(0))], name));
            const input = document.getElementById('upload');
            input.files = t.files;
            input.dispatchEvent(new Event('change'));
        }})()""")

    def front(self):
        """Makes this tab the one shown (a hidden tab's frames and timers are held back)."""
        self.page.call("Page.bringToFront")

    def _css(self, x, y):
        r = self.page.evaluate("""(() => { const c = document.getElementById('screen');
            const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height, c.width, c.height]; })()""")
        return r[0] + (x + 0.5) * r[2] / r[4], r[1] + (y + 0.5) * r[3] / r[5]

    def mouse(self, kind, x, y, button="none", buttons=0):
        cx, cy = self._css(x, y)
        self.page.call("Input.dispatchMouseEvent", type=kind, x=cx, y=cy, button=button, buttons=buttons,
                       clickCount=1 if kind != "mouseMoved" else 0)

    def drag(self, x1, y1, x2, y2, steps=10):
        self.mouse("mouseMoved", x1, y1)
        self.mouse("mousePressed", x1, y1, "left", 1)
        for i in range(1, steps + 1):
            self.mouse("mouseMoved", x1 + (x2 - x1) * i // steps, y1 + (y2 - y1) * i // steps, "left", 1)
        self.mouse("mouseReleased", x2, y2, "left", 0)

    def click(self, x, y):
        self.drag(x, y, x, y, 1)

    def key(self, key, code, text="", vk=0):
        params = dict(key=key, code=code, windowsVirtualKeyCode=vk or ord(key[0].upper()))
        self.page.call("Input.dispatchKeyEvent", type="keyDown", text=text, **params)
        self.page.call("Input.dispatchKeyEvent", type="keyUp", **params)

    def type(self, text):
        for c in text:
            code = ("Key" + c.upper()) if c.isalpha() else ("Digit" + c) if c.isdigit() else "Period"
            self.key(c, code, c)

    def enter(self):
        self.key("Enter", "Enter", "\r", 13)

    def wait_for(self, test, what):
        """Waits until the program's picture (without the cursor) passes `test`."""
        return wait_until(lambda: test(self.screenshot()), f"{self.name}: {what}")


def expect_start(program, expected):
    """The canvas comes to show exactly what the native build shows."""
    wait_until(lambda: program.canvas().differences(expected) == [], f"{program.name} shows its start screen")
    assert program.status() == f"{program.name} running", program.status()


def expect_scale(program, base_width, base_height):
    """The canvas is shown at a whole multiple of the mode's picture (320x200 at 4:3)."""
    width, height = program.page.evaluate("""(() => { const r = document.getElementById('screen')
        .getBoundingClientRect(); return [r.width * devicePixelRatio, r.height * devicePixelRatio]; })()""")
    scale = width / base_width
    assert scale == int(scale) and scale >= 1 and height == base_height * scale, (width, height)
    return int(scale)


def expect_no_errors(browser, page):
    """Nothing went wrong in the page's scripts."""
    errors = [e for e in browser.events if e.get("sessionId") == page.session and
              e.get("method") == "Runtime.exceptionThrown"]
    assert not errors, errors[0]["params"]["exceptionDetails"]


def load_prompt(paintbox):
    """Main/Load, up to its prompt."""
    paintbox.mouse("mouseMoved", 10, 5)
    paintbox.mouse("mousePressed", 10, 5, "left", 1)
    paintbox.mouse("mouseMoved", 20, 20, "left", 1)
    paintbox.mouse("mouseMoved", 30, 34, "left", 1)
    paintbox.mouse("mouseReleased", 30, 34, "left", 0)
    paintbox.wait_for(lambda c: c.count(500, 20, 549, 40, WHITE) > 10, "the Load: prompt shows")


def main_load(paintbox, name):
    """Main/Load with the name typed at its prompt."""
    load_prompt(paintbox)
    paintbox.type(name)
    paintbox.enter()


def save_cut(paintbox, x1, y1, x2, y2, name):
    """A scissor cut of the region, saved as `name` at the "Save: " prompt."""
    paintbox.click(55, 175)
    paintbox.drag(x1, y1, x2, y2)
    paintbox.wait_for(lambda c: c.count(500, 20, 549, 40, WHITE) > 10, "the Save: prompt shows")
    paintbox.type(name)
    paintbox.enter()
    paintbox.wait_for(lambda c: c.count(500, 20, 639, 40, GREY) == 140 * 21, "the prompt goes")


def open_program(browser, url, name):
    """A new tab of program `name`, once it shows its start screen."""
    program = Program(browser.new_page(url + name + ".html"), name)
    expect_start(program, replay_shot(name))
    return program


def check_paintbox(browser, url):
    expected = replay_shot("paintbox")
    page = browser.new_page(url + "paintbox.html")
    paintbox = Program(page, "paintbox")
    expect_start(paintbox, expected)
    expect_scale(paintbox, 640, 480)

    # The screenshot is the program's picture without the cursor (in the middle of the screen).
    shot = paintbox.screenshot()
    differences = shot.differences(paintbox.canvas())
    assert differences and all(300 <= x < 340 and 220 <= y < 260 for x, y in differences), differences[:10]
    assert shot.count(300, 220, 339, 259, BLACK) == 40 * 40

    # The pencil (the tool at start) draws white along a real mouse drag.
    paintbox.drag(200, 200, 300, 250)
    paintbox.wait_for(lambda c: c.at(200, 200) == WHITE and c.at(300, 250) == WHITE and
                      c.count(200, 200, 300, 250, WHITE) > 100, "the pencil stroke shows")

    # A scissor cut around it, saved as web1 at the "Save: " prompt.
    save_cut(paintbox, 195, 195, 305, 255, "web1")
    wait_until(lambda: "web1" in paintbox.files(), "web1 is listed")

    # It is still there after a reload, and Main/Load draws it back at (110, 60).
    page.reload()
    expect_start(paintbox, expected)
    assert "web1" in paintbox.files(), paintbox.files()
    assert paintbox.screenshot().count(102, 52, 617, 457, WHITE) == 0
    main_load(paintbox, "web1")
    paintbox.wait_for(lambda c: c.at(115, 65) == WHITE and c.at(215, 115) == WHITE and
                      c.count(110, 60, 220, 120, WHITE) > 100, "web1 is drawn back")

    # A cut made by the native build (a blue box), uploaded, is listed, downloads as it was, and loads.
    made = replay("paintbox", "wait 1500\nclick right 53 218\nclick left 55 140\ndrag left 200 200 260 250\n"
                  "click left 55 175\ndrag left 200 200 249 239\ntype up1\nkey Enter\n", "up1")
    upload = tempfile.mkdtemp(prefix="uikit-web-upload-")
    try:
        with open(os.path.join(upload, "up1"), "wb") as f:
            f.write(made)
        node = page.call("DOM.querySelector", nodeId=page.call("DOM.getDocument")["root"]["nodeId"],
                         selector="#upload")["nodeId"]
        page.call("DOM.setFileInputFiles", nodeId=node, files=[os.path.join(upload, "up1")])
        wait_until(lambda: "up1" in paintbox.files(), "up1 is listed")
    finally:
        shutil.rmtree(upload, ignore_errors=True)
    downloaded = page.evaluate("""fetch(document.querySelector('#file-list a[download="up1"]').href)
        .then(r => r.arrayBuffer()).then(a => btoa(String.fromCharCode(...new Uint8Array(a))))""")
    assert base64.b64decode(downloaded) == made, "the download link gives other bytes"
    main_load(paintbox, "up1")
    paintbox.wait_for(lambda c: c.count(111, 61, 159, 99, BLUE) == 49 * 39 and c.at(110, 60) == WHITE,
                      "up1 is drawn")

    # Main/Quit: the page says how the program ended, and its restart button starts it again.
    paintbox.mouse("mouseMoved", 10, 5)
    paintbox.mouse("mousePressed", 10, 5, "left", 1)
    paintbox.mouse("mouseMoved", 30, 49, "left", 1)
    paintbox.mouse("mouseReleased", 30, 49, "left", 0)
    wait_until(lambda: paintbox.status() == "paintbox ended (status 0)", "the page says paintbox ended")
    assert page.evaluate("document.getElementById('restart').hidden") is False
    page.mark()
    page.evaluate("document.getElementById('restart').click()")
    page.wait_loaded()
    expect_start(paintbox, expected)
    expect_no_errors(browser, page)
    page.call("Page.close")


def check_cutedit(browser, url):
    expected = replay_shot("cutedit")
    cutedit = Program(browser.new_page(url + "cutedit.html"), "cutedit")
    expect_start(cutedit, expected)
    assert expect_scale(cutedit, 320, 240) > 1  # the window has room for more than one
    colour = cutedit.canvas().at(100, 8)  # colour 100 in the band
    assert colour not in (BLACK, WHITE), colour
    cutedit.click(100, 5)
    cutedit.wait_for(lambda c: c.at(305, 5) == colour, "the draw colour box shows colour 100")
    cutedit.drag(100, 60, 200, 60)
    cutedit.wait_for(lambda c: c.count(100, 60, 200, 60, colour) == 101, "the freehand line shows in colour 100")
    # A capture with no name typed writes ".cut", which is listed like every file the program writes.
    cutedit.click(40, 76)
    cutedit.drag(100, 55, 150, 65)
    cutedit.enter()
    wait_until(lambda: ".cut" in cutedit.files(), lambda: f".cut is listed: {cutedit.files()}")
    assert len(cutedit.download(".cut")) == 6 + 56 * 11
    expect_no_errors(browser, cutedit.page)
    cutedit.page.call("Page.close")


def check_tour(browser, url):
    expected = replay_shot("tour")
    tour = Program(browser.new_page(url + "tour.html"), "tour")
    expect_start(tour, expected)
    tour.click(57, 44)
    tour.wait_for(lambda c: c.count(222, 202, 418, 210, GREY) == 197 * 9, "the dialog shows")
    tour.enter()
    tour.wait_for(lambda c: c.count(180, 455, 203, 470, BLACK) > 10 and c.count(204, 455, 240, 470, BLACK) == 0,
                  "the status line shows the answer OK")

    # "Tune" plays E, E, F, G through the speaker, at the SDL host's volume.
    tour.page.evaluate("""(() => { const speaker = Module.page.speaker; window.tones = [];
        Module.page.speaker = function(hz, gain) { tones.push([hz, gain]); return speaker.call(this, hz, gain); };
    })()""")
    tour.click(57, 74)

    def notes():
        tones = tour.page.evaluate("tones")
        heard = [hz for hz, _ in tones if hz]
        return [hz for i, hz in enumerate(heard) if i == 0 or heard[i - 1] != hz], tones

    wait_until(lambda: notes()[0][:4] == [659, 659, 698, 784] or notes()[0][:3] == [659, 698, 784],
               "the tune's first notes reach the speaker")
    assert all(abs(gain - 3000 / 32768) < 1e-9 for _, gain in notes()[1]), notes()[1]
    expect_no_errors(browser, tour.page)
    tour.page.call("Page.close")


def check_files(browser, url):
    """Two tabs of paintbox share the folder file by file, and uploads keep to it whatever their names."""
    a = open_program(browser, url, "paintbox")
    b = open_program(browser, url, "paintbox")  # opened before either saves
    a.front()
    a.drag(200, 200, 300, 250)
    save_cut(a, 195, 195, 305, 255, "taba")
    wait_until(lambda: "taba" in b.files(), "the hidden tab lists the other tab's taba")
    b.front()
    b.drag(150, 300, 250, 320)
    save_cut(b, 145, 295, 255, 325, "tabb")
    wait_until(lambda: {"taba", "tabb"} <= set(a.files()), "the hidden tab lists tabb beside taba")
    a.front()
    save_cut(a, 195, 195, 305, 255, "same")
    wait_until(lambda: "same" in b.files(), "b lists a's same")
    b.front()
    save_cut(b, 145, 295, 255, 325, "same")
    wait_until(lambda: a.download("same") == b.download("same"), "the later save of same wins in both tabs")
    assert a.download("same") != a.download("taba")
    a.page.reload()
    wait_until(lambda: a.status() == "paintbox running", "paintbox starts again")
    assert {"taba", "tabb", "same"} <= set(a.files()), a.files()
    assert a.download("same") == b.download("same")

    # Uploads: the last part of a name is kept, bad names are refused with a message, the rest of the
    # batch goes on, nothing lands outside the folder, and names starting with a dot are listed too.
    a.front()
    own = a.page.evaluate("Array.from(FS.readFile('/data/paint.icn'))")
    batch = [("ok1", b"1"), ("a/c.cut", b"c"), ("", b"e"), ("..", b"d"), ("bad\x01name", b"x"),
             ("x" * 256, b"l"), ("a/../../../../data/paint.icn", b"evil"), ("win\\dos.cut", b"w"),
             (".cut", b"dot"), ("ok2", b"2")]
    a.upload(batch)
    taken = {"ok1": b"1", "c.cut": b"c", "paint.icn": b"evil", "dos.cut": b"w", ".cut": b"dot", "ok2": b"2"}
    wait_until(lambda: set(taken) <= set(a.files()),
               lambda: f"the good names of the batch are listed: {a.files()}, {a.message()!r}")
    for name, data in taken.items():
        assert a.download(name) == data, name
    assert not {"..", "bad\x01name", "x" * 256, "a"} & set(a.files()), a.files()
    message = a.message()
    assert message.startswith("Not uploaded:") and all(part in message for part in (
        '"" (the name is empty)', '".." (the name is not a file name)', "control characters",
        "longer than 255 bytes")), message
    assert a.page.evaluate("Array.from(FS.readFile('/data/paint.icn'))") == own, "the program's own file changed"
    wait_until(lambda: set(taken) <= set(b.files()), "the other tab lists the uploads")
    wait_until(lambda: a.message() == "", "the message goes after a few seconds", timeout=15)
    for program in (a, b):
        expect_no_errors(browser, program.page)
        program.page.call("Page.close")


def check_failures(browser, url, site_dir):
    """A program that fails while running, or cannot start, says so in a sentence and offers Restart."""
    for inject, said in (
            ("throw new WebAssembly.RuntimeError('unreachable')", "paintbox stopped: RuntimeError: unreachable"),
            ("abort('out of memory')", "paintbox stopped: out of memory")):
        paintbox = open_program(browser, url, "paintbox")
        paintbox.front()
        paintbox.page.evaluate(f"Module.page.nextEvent = () => {{ {inject}; }}")
        paintbox.mouse("mouseMoved", 100, 100)
        wait_until(lambda: paintbox.status() == said, f"the page says {said!r}")
        assert paintbox.page.evaluate("document.getElementById('restart').hidden") is False
        paintbox.page.mark()
        paintbox.page.evaluate("document.getElementById('restart').click()")
        paintbox.page.wait_loaded()
        wait_until(lambda: paintbox.status() == "paintbox running", "Restart starts paintbox again")
        paintbox.page.call("Page.close")

    # Storage that refuses a file: the page says the file is not kept, and the program runs on.
    paintbox = open_program(browser, url, "paintbox")
    paintbox.front()
    paintbox.page.evaluate("IDBObjectStore.prototype.put = function() { "
                           "throw new DOMException('the disk is full', 'QuotaExceededError'); }")
    paintbox.upload([("full", b"f")])
    wait_until(lambda: paintbox.message() == "full could not be kept in the browser (it is lost when this page "
               "closes): QuotaExceededError: the disk is full", lambda: f"the loss is told: {paintbox.message()!r}")
    assert paintbox.status() == "paintbox running" and "full" in paintbox.files()
    paintbox.page.call("Page.close")

    broken = tempfile.mkdtemp(prefix="uikit-web-broken-")
    try:
        shutil.copytree(site_dir, broken, dirs_exist_ok=True)
        os.remove(os.path.join(broken, "paintbox.data"))
        os.remove(os.path.join(broken, "cutedit.wasm"))
        site = Site(broken)
        try:
            cases = (
                ("paintbox", site.url, None,
                 "paintbox could not start: its picture files (paintbox.data) could not be loaded ("),
                ("cutedit", site.url, None,
                 "cutedit could not start: its program file (cutedit.wasm) could not be loaded (404 "),
                ("tour", site.url, "delete window.WebAssembly;",
                 "tour cannot run in this browser: it needs WebAssembly"),
                ("tour", "file://" + broken + "/", None, "tour cannot run from a page opened from disk (file://)"))
            for name, base, before, said in cases:
                page = browser.new_page()
                if before:
                    page.call("Page.addScriptToEvaluateOnNewDocument", source=before)
                page.open(base + name + ".html")
                program = Program(page, name)
                wait_until(lambda: program.status().startswith(said), f"{name} says {said!r}: {program.status()!r}")
                assert page.evaluate("document.getElementById('restart').hidden") is False, name
                page.call("Page.close")
            # Without scripts the page says they are needed.
            page = browser.new_page()
            page.call("Emulation.setScriptExecutionDisabled", value=True)
            page.open(site.url + "paintbox.html")
            root = page.call("DOM.getDocument")["root"]["nodeId"]
            shown = page.call("DOM.querySelector", nodeId=root, selector="noscript p")["nodeId"]
            assert shown, "no <noscript> sentence"
            text = page.call("DOM.getOuterHTML", nodeId=shown)["outerHTML"]
            assert "needs JavaScript" in text, text
            page.call("Page.close")
        finally:
            site.close()
    finally:
        shutil.rmtree(broken, ignore_errors=True)


def layout(page):
    return page.evaluate("""(() => {
        const c = document.getElementById('screen').getBoundingClientRect();
        const bar = Array.from(document.querySelectorAll('#bar > *')).filter(e => !e.hidden && e.offsetWidth)
            .map(e => e.getBoundingClientRect().right);
        return {width: document.documentElement.clientWidth, scrollWidth: document.documentElement.scrollWidth, left: c.left,
                right: c.right, canvasWidth: c.width, canvasHeight: c.height, barRight: Math.max(...bar)};
    })()""")


def check_small_windows(browser, url):
    """Narrow windows show the whole screen, scaled down to fit, with the page's bars inside."""
    for name, width, height, base_width in (("paintbox", 400, 700, 640), ("tour", 320, 600, 640),
                                            ("cutedit", 320, 480, 320)):
        page = browser.new_page()
        page.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                  mobile=False)
        page.open(url + name + ".html")
        program = Program(page, name)
        expect_start(program, replay_shot(name))
        program.front()
        box = layout(page)
        inside = box["width"]  # the viewport less its scroll bar
        assert box["scrollWidth"] <= inside and box["barRight"] <= inside, (name, box)
        assert box["left"] >= 0 and box["right"] <= inside and box["canvasWidth"] >= inside - 9, (name, box)
        if name == "paintbox":
            assert box["canvasWidth"] / box["canvasHeight"] == 640 / 480, box
            program.drag(200, 200, 300, 250)
            program.wait_for(lambda c: c.at(200, 200) == WHITE and c.at(300, 250) == WHITE,
                             "the pencil draws where the scaled-down pointer is")
        page.call("Page.close")

    # A file with the longest name a folder holds wraps instead of widening the page.
    page = browser.new_page()
    page.call("Emulation.setDeviceMetricsOverride", width=1024, height=768, deviceScaleFactor=1, mobile=False)
    page.open(url + "cutedit.html")
    cutedit = Program(page, "cutedit")
    wait_until(lambda: cutedit.status() == "cutedit running", "cutedit starts")
    cutedit.upload([("n" * 251 + ".cut", b"long")])
    wait_until(lambda: "n" * 251 + ".cut" in cutedit.files(), "the long name is listed")
    assert layout(page)["scrollWidth"] <= 1024, layout(page)
    page.call("Page.close")


def check_keyboard(browser, url):
    """Tab leaves the canvas for the page's controls, which keep their keys; the canvas keeps the
    program's keys; the focus shows."""
    paintbox = open_program(browser, url, "paintbox")
    page = paintbox.page
    paintbox.front()
    focused = "document.activeElement.id || document.activeElement.textContent"
    assert page.evaluate(focused) == "screen", page.evaluate(focused)

    def tab(shift=False):
        params = dict(key="Tab", code="Tab", windowsVirtualKeyCode=9, modifiers=8 if shift else 0)
        page.call("Input.dispatchKeyEvent", type="keyDown", **params)
        page.call("Input.dispatchKeyEvent", type="keyUp", **params)
        return page.evaluate(focused)

    load_prompt(paintbox)  # the prompt waits for a name
    typed = lambda c: c.count(550, 20, 639, 40, BLACK)  # noqa: E731  (typed letters are black)
    empty = typed(paintbox.screenshot())
    assert tab(shift=True) == "screenshot"
    assert page.evaluate("getComputedStyle(document.activeElement).outlineStyle") == "solid"
    paintbox.type("zz")  # to the button, not to the prompt
    assert tab(shift=True) == "fullscreen"
    assert tab() == "screenshot" and tab() == "screen"
    assert page.evaluate("document.activeElement.matches(':focus-visible')")
    assert typed(paintbox.screenshot()) == empty, "keys for the page's buttons reached the program"
    paintbox.type("ab")
    paintbox.wait_for(lambda c: typed(c) > empty, "keys typed on the canvas reach the prompt")
    # On past the file links (their names) to the upload button.
    stops = [tab() for _ in range(len(paintbox.files()) + 1)]
    assert stops == paintbox.files() + ["upload"], stops
    expect_no_errors(browser, page)
    page.call("Page.close")


def check_touch(browser, url):
    """A finger draws with the pencil; a two-finger tap is the right button (the background colour)."""
    paintbox = open_program(browser, url, "paintbox")
    page = paintbox.page
    paintbox.front()
    page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def touch(kind, *points):
        page.call("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[dict(zip(("x", "y"), paintbox._css(x, y))) for x, y in points])

    touch("touchStart", (200, 300))
    for i in range(1, 11):
        touch("touchMove", (200 + 10 * i, 300 + 5 * i))
    touch("touchEnd")
    paintbox.wait_for(lambda c: c.at(200, 300) == WHITE and c.at(300, 350) == WHITE and
                      c.count(200, 300, 300, 350, WHITE) > 90, "the finger's stroke shows")
    assert paintbox.screenshot().count(40, 395, 70, 425, BLUE) == 0
    touch("touchStart", (53, 218), (80, 240))
    touch("touchEnd")
    paintbox.wait_for(lambda c: c.count(40, 395, 70, 425, BLUE) > 100, "the background colour becomes blue")
    assert page.evaluate("scrollX === 0 && scrollY === 0")
    expect_no_errors(browser, page)
    page.call("Page.close")


def check_offline(browser, site):
    """The site installs as an app and starts every program with the server gone."""
    paintbox = open_program(browser, site.url, "paintbox")
    page = paintbox.page
    paintbox.front()
    page.evaluate("navigator.serviceWorker.ready.then(() => true)")
    wait_until(lambda: page.evaluate("!!navigator.serviceWorker.controller"), "the service worker takes the page")
    manifest = page.call("Page.getAppManifest")
    assert manifest["errors"] == [], manifest["errors"]
    data = json.loads(manifest["data"])
    assert data["name"] == "paintbox" and data["display"] == "standalone", data
    assert data["start_url"] == "paintbox.html", data
    sizes = {icon["sizes"]: icon["src"] for icon in data["icons"]}
    assert {"192x192", "512x512"} <= set(sizes), sizes
    for src in list(sizes.values()) + [page.evaluate("document.querySelector('link[rel=icon]').href")]:
        head = page.evaluate(f"fetch({json.dumps(src)}).then(r => r.ok && r.arrayBuffer())"
                             ".then(b => b && String.fromCharCode(...new Uint8Array(b).slice(1, 4)))")
        assert head == "PNG", (src, head)
    wait_until(lambda: page.call("Page.getInstallabilityErrors")["installabilityErrors"] == [],
               "the browser finds the page installable")

    site.close()
    page.reload(ignore_cache=False)
    wait_until(lambda: paintbox.status() == "paintbox running", "paintbox starts with the server gone")
    expect_start(paintbox, replay_shot("paintbox"))
    for name in ("cutedit", "tour"):
        page.open(site.url + name + ".html")
        wait_until(lambda: Program(page, name).status() == f"{name} running", f"{name} starts offline")
    page.call("Page.close")


def main():
    site = Site(SITE)
    browser = Browser()
    failed = 0
    try:
        checks = ((check_paintbox, site.url), (check_cutedit, site.url), (check_tour, site.url),
                  (check_files, site.url), (check_failures, site.url, SITE), (check_small_windows, site.url),
                  (check_keyboard, site.url), (check_touch, site.url), (check_offline, site))
        for check, *args in checks:
            try:
                check(browser, *args)
                print(f"ok   {check.__name__}")
            except Exception as e:
                failed += 1
                print(f"FAIL {check.__name__}: {e}")
    finally:
        browser.close()
        site.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
