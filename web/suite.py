"""The frame of the page's tests: checks, the tools they need, and what
they compare with.

A check is a function of one argument, the run (Run below), registered for
a suite with @check(SUITE); it reports each fault it finds with
run.compare() or run.fail() and goes on. run_tests.py runs the checks of
one suite in the order they are defined; a suite whose tools are not given
is skipped, by name, with the reason.

    run.module.call(NAME, ARGS...)   one of the module's calls (module_calls.js)
                                     under node, as the page makes it
    run.module.calls([[NAME, ARGS...], ...])   many of them at once
    run.module.card(TEXTS, CHOICES)  the five texts read as the page reads
                                     them, and the card searched where all
                                     of them read (Card below)
    run.native(CARDS)                the native program's lines and count line
                                     for each card of five texts
"""

import difflib
import json
import math
import os
import subprocess
import threading

HERE = os.path.dirname(os.path.abspath(__file__))

# suite name -> [(check name, function)], in the order they are defined.
SUITES = {}
# suite name -> the tools it needs, as run_tests.py names its options.
NEEDS = {}


def suite(name, needs):
    NEEDS[name] = needs
    SUITES.setdefault(name, [])


def check(name):
    def register(function):
        SUITES[name].append((function.__name__, function))
        return function
    return register


def _decode(value):
    special = {"Infinity": float("inf"), "-Infinity": float("-inf"), "NaN": float("nan"),
               "-0": -0.0}
    if set(value) == {"double"}:
        return special[value["double"]]
    return value


def _encode(value):
    if isinstance(value, float) and not math.isfinite(value):
        return {"double": "NaN" if math.isnan(value) else "%sInfinity" % ("-" if value < 0 else "")}
    if isinstance(value, (list, tuple)):
        return [_encode(item) for item in value]
    if isinstance(value, dict):
        return {key: _encode(item) for key, item in value.items()}
    return value


class Card:
    """What the page makes of five texts: messages, the numbers read, and
    where all five read, the module's result for the choices (a set of
    "pairs" and "ways") and, without the pairing form among them, its
    count of the pairing form's lines, which the page's note offers."""

    def __init__(self, texts, messages, numbers, result, offer):
        self.texts = texts
        self.messages = messages
        self.numbers = numbers
        self.result = result
        self.offer = offer

    @property
    def reads(self):
        return not any(self.messages)


class Module:
    """The page's module under node (module_runner.js), one process for
    the whole run."""

    def __init__(self, node, page):
        self.process = subprocess.Popen(
            [node, os.path.join(HERE, "module_runner.js"), page], stdin=subprocess.PIPE,
            stdout=subprocess.PIPE, encoding="utf-8")

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)

    def calls(self, calls):
        # Written from a thread of its own: the runner answers each line as
        # it comes, and a pipe holds only so much.
        text = "".join(json.dumps(_encode(list(call))) + "\n" for call in calls)

        def write():
            self.process.stdin.write(text)
            self.process.stdin.flush()
        writer = threading.Thread(target=write)
        writer.start()
        results = []
        for _ in calls:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("the module's runner ended early (exit %s)"
                                   % self.process.wait(timeout=30))
            results.append(json.loads(line, object_hook=_decode))
        writer.join()
        return results

    def call(self, name, *arguments):
        return self.calls([[name] + list(arguments)])[0]

    def cards(self, cards, choices=()):
        """Card for each of cards (five texts each)."""
        fields = self.calls([["readField", text] for texts in cards for text in texts])
        searches = []
        for i, texts in enumerate(cards):
            read = fields[5 * i:5 * i + 5]
            if not any(field["message"] for field in read):
                numbers = [field["value"] for field in read]
                options = {"pairs": "pairs" in choices, "ways": "ways" in choices}
                searches.append(["searchCard", numbers, options])
                if "pairs" not in choices:
                    searches.append(["searchCard", numbers, {"pairs": True}])
        found = iter(self.calls(searches))
        out = []
        for i, texts in enumerate(cards):
            read = fields[5 * i:5 * i + 5]
            messages = [field["message"] for field in read]
            numbers = [field["value"] for field in read]
            result = offer = None
            if not any(messages):
                result = next(found)
                offer = result["pairCount"] if "pairs" in choices else next(found)["pairCount"]
            out.append(Card(list(texts), messages, numbers, result, offer))
        return out

    def card(self, texts, choices=()):
        return self.cards([texts], choices)[0]


def native_lines(program, cards):
    """For each card (five texts that read), the native program's solution
    lines, each with its line end, and its count line: one run for all."""
    answers = "".join("%s\n%s\n" % (" ".join(texts), "y" if i < len(cards) - 1 else "n")
                      for i, texts in enumerate(cards))
    out = subprocess.run([program], input=answers.encode(), stdout=subprocess.PIPE,
                         check=True, timeout=120).stdout.decode()
    results = []
    lines = None
    rows = out.split("\n")
    i = 0
    while i < len(rows):
        row = rows[i]
        if row == "Enter a margin of error: ":
            lines = ""
        elif lines is not None and row == "":
            results.append((lines, rows[i + 1]))
            lines = None
            i += 1
        elif lines is not None:
            lines += row + "\n"
        i += 1
    if len(results) != len(cards):
        raise RuntimeError("the native program answered %d cards of %d"
                           % (len(results), len(cards)))
    return results


class Run:
    """One run of a suite: its tools, and the faults found so far."""

    def __init__(self, options):
        self.options = options
        self.page = options.page
        self.outdir = options.outdir
        self.faults = 0
        self.check = ""
        self._module = None
        # What a suite adds: run after each check, where a check stops on
        # an error, and at the end.
        self.after_each = []
        self.on_error = []
        self.closing = []

    @property
    def module(self):
        if self._module is None:
            self._module = Module(self.options.node, self.page)
        return self._module

    def native(self, cards):
        return native_lines(self.options.native, cards)

    def fail(self, what, detail=""):
        self.faults += 1
        print("FAULT in %s: %s" % (self.check, what))
        if detail:
            print(detail.rstrip("\n"))

    def compare(self, what, expected, shown):
        """A fault where shown is not expected: texts, or anything else
        that compares."""
        if expected == shown:
            return True
        if isinstance(expected, str) and isinstance(shown, str):
            diff = difflib.unified_diff(expected.splitlines(True), shown.splitlines(True),
                                        "expected", "shown")
            self.fail(what, "".join(list(diff)[:40]))
        else:
            self.fail(what, "expected %r\n   shown %r" % (expected, shown))
        return False

    def close(self):
        for close in reversed(self.closing):
            close()
        if self._module is not None:
            self._module.close()
