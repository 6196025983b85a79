# SPDX-License-Identifier: MIT
"""CPU use of an idle program page in headless Chromium beside a blank page's, in % of one core
(and beside a page that only runs a timer at the BIOS clock's rate, 18.2 Hz), with the goals: an
idle program page at most 0.5 % above the blank page, the tour's page with its wheel turning at most
2.5 %.

    python3 bench/measure_web_idle.py [SITE_DIR [SECONDS]]
    python3 bench/measure_web_idle.py --repeat 3 --pages "blank,tour,tour, Animate off" SITE_A SITE_B

Counts the user and system time of all the browser's processes while the page sits untouched, and
how often the program was suspended (each a browser task and an unwind and rewind of its stack).
Given several sites (a build before and after a change), measures them in turns, page by page, and
with --repeat N each page N times, then prints the median of each (its lowest and highest beside it):
the figures of one run on a shared machine then compare fairly."""

import argparse
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e", "web"))
from browser import Browser, Site, wait_until  # noqa: E402

TIMER_PAGE = "data:text/html,<script>(function tick() { setTimeout(tick, 55); })()</script>"
PAGES = ("blank", "timer", "paintbox", "cutedit", "tour", "tour, Animate off")
GOALS = {"paintbox": "goal <= +0.5 % above blank", "cutedit": "goal <= +0.5 % above blank",
         "tour": "goal <= 2.5 % in all", "tour, Animate off": "goal <= +0.5 % above blank"}
# Counts the program's waits from here on (the page calls Module.page.wait at each).
COUNT_WAITS = """(() => { const p = Module.page, wait = p.wait; window.waits = 0;
    p.wait = function() { ++window.waits; return wait.apply(this, arguments); }; })()"""


def idle_cpu(browser, page, seconds, program):
    """% of a core used by all the browser's processes, and the program's waits a second."""
    time.sleep(3)  # let start-up work settle
    if program:
        page.evaluate(COUNT_WAITS)
    cpu, wall = browser.cpu_seconds(), time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - wall
    waits = page.evaluate("window.waits") / elapsed if program else None
    return 100.0 * (browser.cpu_seconds() - cpu) / elapsed, waits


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


def measure(site, name, seconds):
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
        return idle_cpu(browser, page, seconds, name not in ("blank", "timer"))
    finally:
        browser.close()


def summary(values):
    if len(values) == 1:
        return f"{values[0]:5.2f}"
    return f"{statistics.median(values):5.2f} ({min(values):.2f}-{max(values):.2f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sites", nargs="*", default=["build-web/site"], metavar="SITE_DIR",
                        help="site folders to compare (default build-web/site); a lone number after one "
                             "site is the seconds, as before")
    parser.add_argument("--seconds", type=float, default=20.0, help="seconds each page is measured (20)")
    parser.add_argument("--repeat", type=int, default=1, help="times each page is measured (1)")
    parser.add_argument("--pages", default=",".join(PAGES),
                        help="pages to measure, comma-separated, from: " + ", ".join(PAGES))
    args = parser.parse_args()
    if len(args.sites) == 2 and args.sites[1].replace(".", "", 1).isdigit():
        args.seconds = float(args.sites.pop())
    names = []
    for part in args.pages.split(","):
        part = part.strip()
        if names and names[-1] == "tour" and part == "Animate off":
            names[-1] = "tour, Animate off"  # the page's own name has a comma
        elif part:
            names.append(part)
    unknown = [n for n in names if n not in PAGES]
    if unknown:
        parser.error("no such page: " + ", ".join(unknown))
    if "blank" not in names:
        names.insert(0, "blank")

    sites = [Site(os.path.abspath(s)) for s in args.sites]
    cpu = {(s, n): [] for s in range(len(sites)) for n in names}
    waits = {(s, n): [] for s in range(len(sites)) for n in names}
    try:
        for repetition in range(args.repeat):
            for name in names:
                for s, site in enumerate(sites):
                    # Blank and timer pages do not depend on the site: measured once a turn.
                    if s > 0 and name in ("blank", "timer"):
                        continue
                    c, w = measure(site, name, args.seconds)
                    cpu[(s, name)].append(c)
                    if w is not None:
                        waits[(s, name)].append(w)
                    label = f" [{args.sites[s]}]" if len(sites) > 1 else ""
                    rate = f", {w:5.1f} waits/s" if w is not None else ""
                    print(f"{repetition + 1}: {name:17} {c:5.2f} % of a core{rate}{label}", flush=True)
    finally:
        for site in sites:
            site.close()

    blank = statistics.median(cpu[(0, "blank")])
    print(f"\nmedians of {args.repeat} run(s) of {args.seconds:g} s; blank page {summary(cpu[(0, 'blank')])} %")
    for s in range(len(sites)):
        if len(sites) > 1:
            print(args.sites[s])
        for name in names:
            values = cpu[(s, name)] or cpu[(0, name)]
            if name == "blank":
                continue
            above = [v - blank for v in values]
            rate = f", {summary(waits[(s, name)])} waits/s" if waits[(s, name)] else ""
            goal = f"   ({GOALS[name]})" if name in GOALS else ""
            print(f"  {name:17} {summary(values)} %, above blank {summary(above)} %{rate}{goal}")


if __name__ == "__main__":
    main()
