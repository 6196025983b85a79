#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Mutation testing: plants one-line faults in the sources and tells which ones the tests miss.

    python3 scripts/mutation.py [options] FILE|FOLDER ...

Each mutant changes one line of one source file by one rule (a comparison shifted or negated, an
integer constant moved by one, + and - swapped, && and || swapped, a statement dropped, a condition
or a boolean negated), skipping comments, strings and preprocessor lines. Each worker keeps a copy
of the tree and a build folder of its own under the work folder (build-mutation/ by default); a
mutant is written into a copy, built incrementally, and the unit and scenario tests run on it
(ctest -LE e2e), plus the end-to-end tests of the labels that E2E_LABELS maps its path to. The copy
gets the original line back before the next mutant; the tree given on the command line is never
written. A mutant that does not build is left out of the figures.

The report gives, per file and per layer, the mutants that built, how many the tests killed and how
many survived, with each survivor as a diff.
"""

import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

SOURCE_SUFFIXES = (".cpp", ".h")

# Files only the end-to-end tests reach, by a pattern of their path, and the ctest labels (regexes
# for ctest -L) of the end-to-end tests that run them.
E2E_LABELS = [
    (r"(^|/)sdl/|run_in_window|real_host", "e2e-window"),
    (r"(^|/)record/|recorder|recording|run_in_window", "e2e-record"),
    (r"command_line|program_entry|(^|/)(entry|launch)/", "e2e-command-line"),
]

RELATIONAL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
NOT_STATEMENTS = re.compile(
    r"^(return|break|continue|case|default|using|typedef|namespace|template|class|struct|enum|union|"
    r"static_assert|goto|public|private|protected|friend|delete|co_return|else|do)\b")
STATEMENT = re.compile(
    r"^(\*?[A-Za-z_]\w*(\s*(::|\.|->)\s*~?[A-Za-z_]\w*|\[[^\]]*\])*)\s*"
    r"(\(|=(?!=)|[-+*/%|&^]=|<<=|>>=|\+\+|--)|^(\+\+|--)[A-Za-z_]")
INTEGER = re.compile(r"(?<![\w.])(0[xX][0-9a-fA-F]+|\d+)([uUlL]*)(?![\w.'])")


def code_masks(text):
    """Per line of text, the line with every character outside code (comments, string and character
    literals, preprocessor lines) replaced by a back quote, so patterns match code only."""
    out = []
    state = None  # None, "block", or ("raw", delimiter)
    for line in text.split("\n"):
        masked = list(line)
        i = 0
        n = len(line)
        if state is None and line.lstrip().startswith("#"):
            out.append("`" * n)
            continue
        while i < n:
            if state == "block":
                end = line.find("*/", i)
                stop = n if end < 0 else end + 2
                masked[i:stop] = "`" * (stop - i)
                i = stop
                if end >= 0:
                    state = None
                continue
            if isinstance(state, tuple):
                end = line.find(")" + state[1] + '"', i)
                stop = n if end < 0 else end + len(state[1]) + 2
                masked[i:stop] = "`" * (stop - i)
                i = stop
                if end >= 0:
                    state = None
                continue
            c = line[i]
            if line.startswith("//", i):
                masked[i:] = "`" * (n - i)
                break
            if line.startswith("/*", i):
                state = "block"
                continue
            raw = re.match(r'(u8|u|U|L)?R"([^(\s]*)\(', line[i:])
            if raw and (i == 0 or not (line[i - 1].isalnum() or line[i - 1] == "_")):
                state = ("raw", raw.group(2))
                masked[i:i + raw.end()] = "`" * raw.end()
                i += raw.end()
                continue
            if c in "\"'":
                j = i + 1
                while j < n and line[j] != c:
                    j += 2 if line[j] == "\\" else 1
                stop = min(j + 1, n)
                masked[i:stop] = "`" * (stop - i)
                i = stop
                continue
            i += 1
        out.append("".join(masked))
    return out


def matching_paren(code, start):
    depth = 0
    for k in range(start, len(code)):
        if code[k] == "(":
            depth += 1
        elif code[k] == ")":
            depth -= 1
            if depth == 0:
                return k
    return -1


def balanced(code):
    return code.count("(") == code.count(")") and code.count("{") == code.count("}")


def line_mutants(line, code, previous_code):
    """The mutants of one line: (start, end, replacement, rule) spans of the original line."""
    found = []
    for m in re.finditer(r"(?<=\s)(<=|>=|==|!=|<|>)(?=\s)", code):
        found.append((m.start(), m.end(), RELATIONAL[m.group(1)], "comparison"))
    for m in re.finditer(r"(?<=\s)([-+])(?=\s)", code):
        found.append((m.start(), m.end(), "-" if m.group(1) == "+" else "+", "arithmetic"))
    for m in re.finditer(r"(?<=[\w\s)\]])([-+])=(?=\s)", code):
        found.append((m.start(), m.end(), ("-" if m.group(1) == "+" else "+") + "=", "arithmetic"))
    for m in re.finditer(r"(\+\+|--)", code):
        found.append((m.start(), m.end(), "--" if m.group(1) == "++" else "++", "arithmetic"))
    for m in re.finditer(r"(?<=\s)(&&|\|\|)(?=\s)", code):
        found.append((m.start(), m.end(), "||" if m.group(1) == "&&" else "&&", "logical"))
    for m in INTEGER.finditer(code):
        text, suffix = m.group(1), m.group(2)
        value = int(text, 16) if text[:2] in ("0x", "0X") else int(text)
        for moved in (value + 1, value - 1):
            if moved < 0:
                continue
            if text[:2] in ("0x", "0X"):
                digits = f"{moved:0{len(text) - 2}x}"
                shown = text[:2] + (digits.upper() if text[2:].isupper() or text[2:].isdigit() else digits)
            else:
                shown = str(moved)
            found.append((m.start(), m.end(), shown + suffix, "constant"))
    for m in re.finditer(r"\b(true|false)\b", code):
        found.append((m.start(), m.end(), "false" if m.group(1) == "true" else "true", "boolean"))
    for m in re.finditer(r"\b(if|while) \(", code):
        close = matching_paren(code, m.end() - 1)
        if close > 0:
            inner = line[m.end():close]
            found.append((m.end(), close, "!(" + inner + ")", "negation"))
    for m in re.finditer(r"(?<![\w!=])!(?!=)", code):
        found.append((m.start(), m.end(), "", "negation"))
    stripped = code.strip()
    prev = previous_code.rstrip()
    if (stripped.endswith(";") and balanced(stripped) and not NOT_STATEMENTS.match(stripped)
            and STATEMENT.match(stripped) and (prev == "" or prev[-1] in ";{}):")):
        start = len(line) - len(line.lstrip())
        found.append((start, len(line.rstrip()), ";", "dropped statement"))
    return found


def file_mutants(path, root):
    """Every mutant of a file, as dicts with the path (relative to root), the line number (1-based),
    the original line and the mutated one."""
    with open(os.path.join(root, path), encoding="utf-8") as f:
        text = f.read()
    lines = text.split("\n")
    masks = code_masks(text)
    mutants = []
    previous = ""
    for number, (line, code) in enumerate(zip(lines, masks), start=1):
        for start, end, replacement, rule in line_mutants(line, code, previous):
            mutated = line[:start] + replacement + line[end:]
            if mutated != line:
                mutants.append({"path": path, "line": number, "old": line, "new": mutated, "rule": rule})
        if code.strip().strip("`"):
            previous = code
    return mutants


def layer_of(path):
    parts = path.split("/")
    if parts[0] == "machine" and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0] if len(parts) > 1 else "."


def extra_labels(path):
    return [label for pattern, label in E2E_LABELS if re.search(pattern, path)]


def source_files(root, args):
    files = []
    for given in args:
        full = os.path.abspath(given)
        rel = os.path.relpath(full, root)
        if rel.startswith(".."):
            sys.exit(f"mutation.py: {given} is outside the repository")
        if os.path.isdir(full):
            for folder, dirs, names in os.walk(full):
                dirs.sort()
                for name in sorted(names):
                    if name.endswith(SOURCE_SUFFIXES):
                        files.append(os.path.relpath(os.path.join(folder, name), root))
        elif os.path.isfile(full):
            files.append(rel)
        else:
            sys.exit(f"mutation.py: {given}: no such file or folder")
    return list(dict.fromkeys(files))


def tree_files(root):
    out = subprocess.run(["git", "-C", root, "ls-files", "-co", "--exclude-standard", "-z"],
                         check=True, capture_output=True).stdout.decode()
    return [f for f in out.split("\0") if f and os.path.isfile(os.path.join(root, f))]


def sync_tree(root, dest, files):
    """Makes dest hold the tree's files; files whose content is unchanged keep their time, so the
    next build stays incremental. A changed file gets the time of now, not its own: an older time
    than the objects built from the copy's last content would leave them stale."""
    wanted = set(files)
    for rel in files:
        src, dst = os.path.join(root, rel), os.path.join(dest, rel)
        with open(src, "rb") as f:
            data = f.read()
        if os.path.isfile(dst):
            with open(dst, "rb") as f:
                if f.read() == data:
                    continue
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        with open(dst, "wb") as f:
            f.write(data)
        shutil.copymode(src, dst)
    for folder, _, names in os.walk(dest):
        for name in names:
            rel = os.path.relpath(os.path.join(folder, name), dest)
            if rel not in wanted:
                os.remove(os.path.join(folder, name))


RUNNING = set()


def run(command, cwd, timeout, log, env=None):
    """Runs a command in a process group of its own; returns its status, or None on a timeout
    (then the whole group is stopped)."""
    with open(log, "ab") as out:
        proc = subprocess.Popen(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT,
                                start_new_session=True, env=env)
        RUNNING.add(proc)
        try:
            return proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()
            return None
        finally:
            RUNNING.discard(proc)


def stop_running():
    for proc in list(RUNNING):
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


class Worker:
    def __init__(self, index, root, work, options):
        self.folder = os.path.join(work, f"w{index}")
        self.src = os.path.join(self.folder, "src")
        self.build = os.path.join(self.folder, "build")
        self.log = os.path.join(self.folder, "log.txt")
        # The tests' temporary files: emptied before each run, so what a mutant leaves there (a
        # file saved beside its scratch folder) cannot fail the next one.
        self.tmp = os.path.join(self.folder, "tmp")
        self.root = root
        self.options = options

    def prepare(self, files):
        os.makedirs(self.src, exist_ok=True)
        open(self.log, "w").close()
        sync_tree(self.root, self.src, files)
        configure = ["cmake", "-S", self.src, "-B", self.build, "-DCMAKE_BUILD_TYPE=Release",
                     "-DUIKIT_BENCHMARKS=OFF", "-DUIKIT_TESTS=ON"]
        if shutil.which("ninja") and not os.path.exists(os.path.join(self.build, "Makefile")):
            configure += ["-G", "Ninja"]
        # A fresh cache each run: one left by an older tree can hold settings this one computes
        # otherwise (the install folders, for one). The objects are kept, so the build stays short.
        cache = os.path.join(self.build, "CMakeCache.txt")
        if os.path.exists(cache):
            os.remove(cache)
        if run(configure, self.folder, None, self.log) != 0:
            return "configuring failed"
        if self.build_tree(None) != 0:
            return "the unchanged tree does not build"
        if not self.tests_pass(extra=[]):
            return "the tests fail on the unchanged tree"
        return None

    def build_tree(self, timeout):
        """The build's status, or None when it ran past the timeout."""
        return run(["cmake", "--build", self.build, "-j", str(self.options.build_jobs)],
                   self.folder, timeout, self.log)

    def compiles(self, path):
        """Whether this build compiles the file: a source it builds, or a header one of them
        includes (from ninja's record of dependencies). The browser host's files, for one, it
        does not."""
        if not hasattr(self, "_built_files"):
            self._built_files = None
            try:
                with open(os.path.join(self.build, "compile_commands.json")) as f:
                    sources = {os.path.realpath(os.path.join(e["directory"], e["file"])) for e in json.load(f)}
                deps = subprocess.run(["ninja", "-C", self.build, "-t", "deps"], capture_output=True,
                                      text=True).stdout
                headers = {os.path.realpath(line.strip()) for line in deps.splitlines()
                           if line.startswith(" ")}
                self._built_files = sources | headers
            except (OSError, ValueError, KeyError):
                pass  # not known: every file counts as compiled
        full = os.path.realpath(os.path.join(self.src, path))
        return self._built_files is None or full in self._built_files

    def tests_pass(self, extra):
        shutil.rmtree(self.tmp, ignore_errors=True)
        os.makedirs(self.tmp)
        env = dict(os.environ, TMPDIR=self.tmp)
        base = ["ctest", "--test-dir", self.build, "-j", str(self.options.test_jobs),
                "--stop-on-failure", "--output-on-failure"]
        if run(base + ["-LE", "e2e"], self.folder, self.options.timeout, self.log, env) != 0:
            return False
        for label in extra:
            if run(base + ["-L", label], self.folder, self.options.timeout, self.log, env) != 0:
                return False
        return True

    def try_mutant(self, mutant):
        """'killed', 'survived', 'no build', 'not compiled' or 'line gone'."""
        target = os.path.join(self.src, mutant["path"])
        if not os.path.isfile(target):
            return "line gone"
        if not self.compiles(mutant["path"]):
            return "not compiled"
        with open(target, encoding="utf-8") as f:
            original = f.read()
        lines = original.split("\n")
        index = mutant["line"] - 1
        if index >= len(lines) or lines[index] != mutant["old"]:
            # The file changed since the mutant was drawn: find its line again, if it is unique.
            where = [i for i, line in enumerate(lines) if line == mutant["old"]]
            if len(where) != 1:
                return "line gone"
            index = where[0]
        lines[index] = mutant["new"]
        try:
            with open(target, "w", encoding="utf-8") as f:
                f.write("\n".join(lines))
            with open(self.log, "a") as log:
                log.write(f"\n=== {mutant['path']}:{mutant['line']}: {mutant['new'].strip()}\n")
            # The build runs programs too (its screenshots): one that hangs there is a fault caught.
            status = self.build_tree(self.options.build_timeout)
            if status is None:
                return "killed"
            if status != 0:
                return "no build"
            return "survived" if self.tests_pass(extra_labels(mutant["path"])) else "killed"
        finally:
            with open(target, "w", encoding="utf-8") as f:
                f.write(original)


class Schedule:
    """Hands out mutants: per file in a seeded order, until --sample of them have built."""

    def __init__(self, per_file, sample):
        self.queues = per_file
        self.sample = sample
        self.built = {path: 0 for path in per_file}
        self.in_flight = {path: 0 for path in per_file}
        self.lock = threading.Lock()

    def next(self):
        with self.lock:
            for path, queue in self.queues.items():
                if queue and (self.sample is None or self.built[path] + self.in_flight[path] < self.sample):
                    self.in_flight[path] += 1
                    return queue.pop(0)
            return None

    def done(self, mutant, outcome):
        with self.lock:
            self.in_flight[mutant["path"]] -= 1
            if outcome in ("killed", "survived"):
                self.built[mutant["path"]] += 1
            elif outcome == "not compiled":
                self.queues[mutant["path"]] = []  # this build leaves the file out


def diff_of(m):
    return (f"--- a/{m['path']}\n+++ b/{m['path']}\n@@ -{m['line']} +{m['line']} @@ {m['rule']}\n"
            f"-{m['old']}\n+{m['new']}")


def survivors_in(report_file):
    """The survivors of a report, read back from their diffs."""
    with open(report_file, encoding="utf-8") as f:
        lines = f.read().split("\n")
    found = []
    for i, line in enumerate(lines):
        head = re.match(r"@@ -(\d+) \+\d+ @@ (.*)", line)
        if head and i >= 2 and lines[i - 2].startswith("--- a/") and i + 2 < len(lines):
            found.append({"path": lines[i - 2][6:], "line": int(head.group(1)), "rule": head.group(2),
                          "old": lines[i + 1][1:], "new": lines[i + 2][1:]})
    return found


def report(results, files, seed, sample):
    lines = [f"mutation report (seed {seed}, sample {sample if sample else 'all'})", ""]
    survivors = []
    by_file = {}
    for m, outcome in results:
        by_file.setdefault(m["path"], []).append((m, outcome))
    layers = {}
    lines.append(f"{'file':52} {'mutants':>8} {'killed':>7} {'survived':>9} {'left out':>9}")
    for path in files:
        rows = by_file.get(path, [])
        counts = {k: sum(1 for _, o in rows if o == k) for k in ("killed", "survived")}
        counts["no build"] = len(rows) - counts["killed"] - counts["survived"]
        built = counts["killed"] + counts["survived"]
        lines.append(f"{path:52} {built:8} {counts['killed']:7} {counts['survived']:9} {counts['no build']:9}")
        layer = layers.setdefault(layer_of(path), [0, 0, 0])
        layer[0] += built
        layer[1] += counts["killed"]
        layer[2] += counts["survived"]
        survivors += [m for m, o in sorted(rows, key=lambda r: r[0]["line"]) if o == "survived"]
    lines += ["", f"{'layer':20} {'mutants':>8} {'killed':>7} {'survived':>9} {'killed %':>9}"]
    total = [0, 0, 0]
    for layer in sorted(layers):
        built, killed, survived = layers[layer]
        total = [a + b for a, b in zip(total, layers[layer])]
        share = f"{100 * killed / built:.0f}" if built else "-"
        lines.append(f"{layer:20} {built:8} {killed:7} {survived:9} {share:>9}")
    share = f"{100 * total[1] / total[0]:.0f}" if total[0] else "-"
    lines.append(f"{'all':20} {total[0]:8} {total[1]:7} {total[2]:9} {share:>9}")
    if survivors:
        lines += ["", f"survivors ({len(survivors)}):", ""]
        for m in survivors:
            lines += [diff_of(m), ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(
        description="Plants one-line faults in source files and reports those the tests miss.")
    parser.add_argument("paths", nargs="*", metavar="FILE|FOLDER",
                        help="source files, or folders whose .cpp and .h files are mutated")
    parser.add_argument("--sample", type=int, metavar="N",
                        help="per file, mutants drawn at random until N of them have built")
    parser.add_argument("--seed", type=int, default=1, help="seed of the draw (default 1)")
    parser.add_argument("-j", "--jobs", type=int, default=1, metavar="N",
                        help="build folders (and mutants) at work at once (default 1)")
    parser.add_argument("--work", metavar="FOLDER",
                        help="where the copies and build folders live (default build-mutation/)")
    parser.add_argument("--build-jobs", type=int, default=1, help="jobs of each build (default 1)")
    parser.add_argument("--test-jobs", type=int, default=2, help="jobs of each ctest run (default 2)")
    parser.add_argument("--timeout", type=int, default=300,
                        help="seconds a mutant's test run may take before it counts as killed")
    parser.add_argument("--build-timeout", type=int, default=1800,
                        help="seconds a mutant's build may take before it counts as killed (a program"
                        " the build runs hangs)")
    parser.add_argument("--rerun", metavar="REPORT",
                        help="run again the survivors listed in an earlier report (after adding tests)")
    parser.add_argument("--list", action="store_true", help="only print the mutants that would run")
    parser.add_argument("--output", metavar="FILE", help="also write the report to FILE")
    options = parser.parse_args()

    # The tree this script belongs to: its copies in build-mutation/ are trees of their own.
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    per_file = {}
    if options.rerun:
        for m in survivors_in(options.rerun):
            per_file.setdefault(m["path"], []).append(m)
        options.sample = None
        files = list(per_file)
    else:
        files = source_files(root, options.paths)
        for path in files:
            mutants = file_mutants(path, root)
            random.Random(f"{options.seed}/{path}").shuffle(mutants)
            per_file[path] = mutants
    if not files:
        sys.exit("mutation.py: no .cpp or .h file in what was given")
    if options.list:
        for path, mutants in per_file.items():
            shown = mutants[:options.sample] if options.sample else mutants
            for m in sorted(shown, key=lambda m: m["line"]):
                print(diff_of(m))
        return 0

    work = os.path.abspath(options.work or os.path.join(root, "build-mutation"))
    tree = tree_files(root)
    workers = [Worker(i, root, work, options) for i in range(max(1, options.jobs))]
    print(f"preparing {len(workers)} build folder(s) in {work}", file=sys.stderr)
    problems = [None] * len(workers)

    def prepare(i):
        problems[i] = workers[i].prepare(tree)

    threads = [threading.Thread(target=prepare, args=(i,)) for i in range(len(workers))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for worker, problem in zip(workers, problems):
        if problem:
            sys.exit(f"mutation.py: {problem} (see {worker.log})")

    schedule = Schedule(per_file, options.sample)
    results = []
    lock = threading.Lock()
    started = time.time()

    def work_on(worker):
        while True:
            mutant = schedule.next()
            if mutant is None:
                return
            outcome = worker.try_mutant(mutant)
            schedule.done(mutant, outcome)
            with lock:
                results.append((mutant, outcome))
                print(f"[{len(results)}, {time.time() - started:.0f}s] {outcome:8} "
                      f"{mutant['path']}:{mutant['line']} {mutant['rule']}", file=sys.stderr)

    threads = [threading.Thread(target=work_on, args=(w,)) for w in workers]
    for t in threads:
        t.start()
    try:
        for t in threads:
            while t.is_alive():
                t.join(0.5)
    except KeyboardInterrupt:
        print("interrupted: the report covers the mutants finished so far", file=sys.stderr)
        schedule.queues = {path: [] for path in schedule.queues}
        stop_running()
        for t in threads:
            t.join()
        # The threads have put the lines back; the copies match the tree again.
        for worker in workers:
            sync_tree(root, worker.src, tree)
    text = report(results, files, options.seed, options.sample)
    print(text)
    if options.output:
        with open(options.output, "w") as f:
            f.write(text + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
