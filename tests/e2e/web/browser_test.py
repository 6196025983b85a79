"""The site in headless Chromium: paintbox, cutedit and the tour driven with real mouse and key events.

    browser_test.py SITE_DIR NATIVE_BUILD_DIR

The screens the programs start with are compared with the native replay tool's pictures of them."""

import base64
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


def main_load(paintbox, name):
    """Main/Load with the name typed at its prompt."""
    paintbox.mouse("mouseMoved", 10, 5)
    paintbox.mouse("mousePressed", 10, 5, "left", 1)
    paintbox.mouse("mouseMoved", 20, 20, "left", 1)
    paintbox.mouse("mouseMoved", 30, 34, "left", 1)
    paintbox.mouse("mouseReleased", 30, 34, "left", 0)
    paintbox.wait_for(lambda c: c.count(500, 20, 549, 40, WHITE) > 10, "the Load: prompt shows")
    paintbox.type(name)
    paintbox.enter()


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
    paintbox.click(55, 175)
    paintbox.drag(195, 195, 305, 255)
    paintbox.wait_for(lambda c: c.count(500, 20, 549, 40, WHITE) > 10, "the Save: prompt shows")
    paintbox.type("web1")
    paintbox.enter()
    paintbox.wait_for(lambda c: c.count(500, 20, 639, 40, GREY) == 140 * 21, "the prompt goes")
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


def main():
    site = Site(SITE)
    browser = Browser()
    failed = 0
    try:
        for check in (check_paintbox, check_cutedit, check_tour):
            try:
                check(browser, site.url)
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
