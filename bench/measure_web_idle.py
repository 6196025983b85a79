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


def main():
    site = Site(os.path.abspath(SITE))
    results = {}
    try:
        for name in ("blank", "timer", "paintbox", "cutedit", "tour"):
            browser = Browser()  # a browser of its own for each page, so nothing else runs beside it
            try:
                if name == "blank":
                    page = browser.new_page("about:blank")
                elif name == "timer":
                    # The least an idle program page can cost: a script woken at every BIOS clock tick.
                    page = browser.new_page(TIMER_PAGE)
                else:
                    page = browser.new_page(site.url + name + ".html")
                    wait_until(lambda: page.evaluate("document.getElementById('status').textContent")
                               == name + " running", name + " starts")
                results[name] = idle_cpu(browser, page)
            finally:
                browser.close()
            print(f"{name:9} {results[name]:5.2f} % of a core")
    finally:
        site.close()
    for name in ("timer", "paintbox", "cutedit", "tour"):
        goal = {"paintbox": "   (goal <= +0.5 %)", "cutedit": "   (goal <= +0.5 %)",
                "tour": f"   (goal: {results[name]:.2f} % <= 2.5 % with the wheel turning)"}.get(name, "")
        print(f"{name} idle above the blank page: {results[name] - results['blank']:+.2f} % of a core{goal}")


if __name__ == "__main__":
    main()
