# SPDX-License-Identifier: MIT
"""CPU use of an idle program page in headless Chromium beside a blank page's, in % of one core
(and beside a page that only runs a timer at the BIOS clock's rate, 18.2 Hz), with the goals: an
idle program page at most 0.5 % above the blank page, the tour's page with its wheel turning at most
2.5 %.

    python3 bench/measure_web_idle.py [SITE_DIR [SECONDS]]

Counts the user and system time of all the browser's processes while the page sits untouched."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e", "web"))
from browser import Browser, Site, wait_until  # noqa: E402

SITE = sys.argv[1] if len(sys.argv) > 1 else "build-web/site"
SECONDS = float(sys.argv[2]) if len(sys.argv) > 2 else 20.0
TIMER_PAGE = "data:text/html,<script>(function tick() { setTimeout(tick, 55); })()</script>"


def idle_cpu(browser, page):
    time.sleep(3)  # let start-up work settle
    cpu, wall = browser.cpu_seconds(), time.monotonic()
    time.sleep(SECONDS)
    return 100.0 * (browser.cpu_seconds() - cpu) / (time.monotonic() - wall)


def click(page, x, y):
    """A click on the page's screen at screen pixel (x, y)."""
    r = page.evaluate("""(() => { const c = document.getElementById('screen');
        const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height, c.width, c.height]; })()""")
    cx, cy = r[0] + (x + 0.5) * r[2] / r[4], r[1] + (y + 0.5) * r[3] / r[5]
    for kind, buttons in (("mouseMoved", 0), ("mousePressed", 1), ("mouseReleased", 0)):
        page.call("Input.dispatchMouseEvent", type=kind, x=cx, y=cy, button="left" if kind != "mouseMoved" else "none",
                  buttons=buttons, clickCount=0 if kind == "mouseMoved" else 1)
    # The pointer off the controls.
    page.call("Input.dispatchMouseEvent", type="mouseMoved", x=1, y=1, button="none", buttons=0, clickCount=0)


def main():
    site = Site(os.path.abspath(SITE))
    results = {}
    try:
        for name in ("blank", "timer", "paintbox", "cutedit", "tour", "tour, Animate off"):
            browser = Browser()  # a browser of its own for each page, so nothing else runs beside it
            try:
                if name == "blank":
                    page = browser.new_page("about:blank")
                elif name == "timer":
                    # The least an idle program page can cost: a script woken at every BIOS clock tick.
                    page = browser.new_page(TIMER_PAGE)
                else:
                    program = name.split(",")[0]
                    page = browser.new_page(site.url + program + ".html")
                    wait_until(lambda: page.evaluate("document.getElementById('status').textContent")
                               == program + " running", program + " starts")
                    if name != program:
                        time.sleep(2)
                        click(page, 60, 205)  # the "Animate" box stops the wheel
                results[name] = idle_cpu(browser, page)
            finally:
                browser.close()
            print(f"{name:17} {results[name]:5.2f} % of a core")
    finally:
        site.close()
    for name in ("timer", "paintbox", "cutedit", "tour", "tour, Animate off"):
        goal = {"paintbox": "   (goal <= +0.5 %)", "cutedit": "   (goal <= +0.5 %)",
                "tour": f"   (goal: {results[name]:.2f} % <= 2.5 % with the wheel turning)",
                "tour, Animate off": "   (goal <= +0.5 %)"}.get(name, "")
        print(f"{name} idle above the blank page: {results[name] - results['blank']:+.2f} % of a core{goal}")


if __name__ == "__main__":
    main()
