"""The page's play: Try first, the player's answer and the hints.

    play  in headless Chromium (page_test.page()), as a player uses the
          page: Try first from its link, and its solutions shown by one
          press of #reveal; answers typed into #answer and checked by Enter
          or #check, each verdict read from the page; a typed answer
          written back as text; the hints of a card, step by step; a card
          without a way, in every view; "Show them", "each line once"
          beside the ways, the forms unbroken on a phone, and dealing; the
          names and the live regions that assistive technology gets; and,
          with none of the play's controls on, the console's lines
    module  under node, the judge's sentences for answers as typed, and
          every solution of every card of the numbers 1 to 13, in the four
          forms and the pairing form, right as an answer
"""

import json
import os

import expected
from page_test import CONTRAST, fill_fields
from page_test import page as page_driver
from suite import check, suite

suite("play", needs=["chromium", "node"])

THREE_THREE_EIGHT_EIGHT = "8 / (3 - (8 / 3)) = 24\n" * 4

# What a text of #answer gets for a card: its verdict, and what its sentence
# must say; the answer itself is written back before it.
ANSWERS = [
    ("3 3 8 8", "0.001", "8/(3-8/3)", "right", "Right: it makes 24."),
    ("3 3 8 8", "0", "8/(3-8/3)", "wrong", "23.99999999999999"),
    ("5 5 5 5", "0.001", "(5*5)-(5/5)", "right", "Right: it makes 24."),
    ("3 3 8 8", "0.001", "8/(3-8/3)+0", "wrong", "0 is not on the card"),
    ("3 3 8 8", "0.001", "33-8-8", "wrong", "33 is not on the card"),
    ("3 3 8 8", "0.001", "8*3*3", "wrong", "8 is left out"),
    ("3 3 8 8", "0.001", "8*3-8+3", "wrong", "It makes 19,"),
    ("3 3 8 8", "0.001", "8/(3-8/3", "wrong", "Not an expression: the reading stops at character 9"),
    ("3 3 8 8", "0.001", "3/(8-8)*3", "wrong", "divides 3 by zero"),
]

NO_WAY = expected.NO_WAY % "1 1 1 1"

SHOWN = """(() => {
  const text = (id) => document.getElementById(id).textContent;
  return { solutions: text('solutions'), count: text('count'), note: text('note'),
           ways: text('ways-count'), verdict: text('verdict'), hints: text('hints'),
           judged: document.getElementById('verdict').getAttribute('data-verdict'),
           reveal: !document.getElementById('reveal').hidden,
           focus: document.activeElement.id, search: location.search };
})()"""


class Checks:
    """The checks below in the run's terms."""

    def __init__(self, run):
        self.run = run

    def equal(self, what, got, want):
        self.run.compare(what, want, got)

    def true(self, what, holds, detail=""):
        if not holds:
            self.run.fail(what, "" if detail == "" else repr(detail))


def in_the_page(steps):
    """A check of the play suite: steps(browser, page, check) in the page
    that the run has open, checked in the run's terms."""
    def in_the_run(run):
        driver = page_driver(run)
        steps(driver.browser, driver.page, Checks(run))
    in_the_run.__name__ = steps.__name__
    return check("play")(in_the_run)


def link(browser, page, query):
    browser.navigate("file://%s?%s" % (page, query))
    return browser.evaluate(SHOWN)


def fill(browser, card, margin):
    fill_fields(browser, card.split() + [margin])


def type_into(browser, element_id, text):
    browser.evaluate("document.getElementById(%s).focus(); document.activeElement.select()"
                     % json.dumps(element_id))
    browser.call("Input.insertText", text=text)


def press(browser, element_id):
    """A press as a keyboard gives it: the focus on the button, then Enter."""
    browser.evaluate("document.getElementById(%s).focus()" % json.dumps(element_id))
    browser.key("Enter", "Enter", 13, "\r")


@in_the_page
def try_first(browser, page, check):
    shown = link(browser, page, "card=3+3+8+8&margin=0.001&hide=1")
    check.equal("Try first: the lines", shown["solutions"], "")
    check.equal("Try first: the count", shown["count"], "")
    check.equal("Try first: what it says", shown["note"],
                expected.HIDDEN[1] % "3 3 8 8")
    check.true("Try first: no #reveal", shown["reveal"])
    press(browser, "reveal")
    shown = browser.evaluate(SHOWN)
    check.equal("#reveal: the lines", shown["solutions"], THREE_THREE_EIGHT_EIGHT)
    check.equal("#reveal: the count", shown["count"], "4 solutions were found.")
    check.equal("#reveal: the focus", shown["focus"], "solutions")
    check.equal("#reveal: the address", shown["search"], "?card=3+3+8+8&margin=0.001&hide=1")
    # Solved again, the card is hidden again.
    browser.evaluate("document.getElementById('card').requestSubmit()")
    check.equal("Try first, solved again: the lines", browser.evaluate(SHOWN)["solutions"], "")


@in_the_page
def answers(browser, page, check):
    link(browser, page, "")
    for i, (card, margin, text, verdict, says) in enumerate(ANSWERS):
        fill(browser, card, margin)
        type_into(browser, "answer", text)
        # The first by the button, the rest by Enter in the field.
        if i == 0:
            browser.evaluate("document.getElementById('check').click()")
        else:
            browser.key("Enter", "Enter", 13, "\r")
        shown = browser.evaluate(SHOWN)
        what = "%s for %s at %s" % (text, card, margin)
        check.equal(what, shown["judged"], verdict)
        check.true(what + " says " + says, shown["verdict"].startswith(text + " \u2014 ") and
                   says in shown["verdict"], shown["verdict"])
    # What was typed is text: markup typed stays as it was typed.
    fill(browser, "3 3 8 8", "0.001")
    type_into(browser, "answer", "<b>8</b>/(3-8/3)")
    browser.key("Enter", "Enter", 13, "\r")
    verdict = browser.evaluate("""[document.querySelectorAll('#verdict *:not(.typed)').length,
        document.querySelector('#verdict .typed').textContent]""")
    check.equal("markup typed as an answer", verdict, [0, "<b>8</b>/(3-8/3)"])
    # A field that does not read: its message, as Solve shows it, and no
    # verdict.
    fill(browser, "3 3 8 x", "0.001")
    type_into(browser, "answer", "8/(3-8/3)")
    browser.key("Enter", "Enter", 13, "\r")
    shown = browser.evaluate(SHOWN)
    check.equal("an answer for a field that does not read",
                [shown["judged"], browser.evaluate(
                    "document.getElementById('fourth-error').textContent"), shown["focus"]],
                [None, "not a number", "fourth"])


@in_the_page
def wrong_reasons_differ(browser, page, check):
    link(browser, page, "")
    fill(browser, "3 3 8 8", "0.001")
    reasons = []
    for card, margin, text, verdict, _ in ANSWERS:
        if card == "3 3 8 8" and margin == "0.001" and verdict == "wrong":
            type_into(browser, "answer", text)
            browser.key("Enter", "Enter", 13, "\r")
            reasons.append(browser.evaluate(SHOWN)["verdict"].split(" \u2014 ", 1)[1])
    check.equal("the wrong answers' reasons, each its own", len(set(reasons)), len(reasons))


@in_the_page
def hints(browser, page, check):
    link(browser, page, "card=3+3+8+8&margin=0.001")
    steps = ["8 / 3 = 2.66667\n", "3 - 2.66667 = 0.333333\n", "8 / (3 - (8 / 3)) = 24\n"]
    for n in range(1, 4):
        press(browser, "hint")
        check.equal("hint %d of 3 3 8 8" % n, browser.evaluate(SHOWN)["hints"],
                    "".join(steps[:n]))
    press(browser, "hint")
    check.equal("a hint after the whole line", browser.evaluate(SHOWN)["hints"], "".join(steps))
    # Another card in the fields starts its own steps.
    fill(browser, "1 1 1 11", "0.001")
    press(browser, "hint")
    check.equal("the first hint of 1 1 1 11", browser.evaluate(SHOWN)["hints"], "1 + 1 = 2\n")
    fill(browser, "1 1 1 1", "0.001")
    press(browser, "hint")
    check.equal("the hint of 1 1 1 1", browser.evaluate(SHOWN)["hints"], NO_WAY + "\n")
    # Where the margin lets nothing count, the hint says so, not that no way
    # makes 24.
    fill(browser, "3 3 8 8", "0")
    press(browser, "hint")
    check.equal("the hint of 3 3 8 8 at the margin 0", browser.evaluate(SHOWN)["hints"],
                expected.NOTE_NOT_POSITIVE + "\n")


@in_the_page
def no_way(browser, page, check):
    for choices in ["", "&once=1", "&pairs=1", "&ways=1", "&pairs=1&ways=1", "&hide=1"]:
        shown = link(browser, page, "card=1+1+1+1&margin=0.001" + choices)
        check.equal("1 1 1 1 with " + (choices or "no choice"), [shown["note"], shown["ways"]],
                    [NO_WAY, ""])
        check.true("1 1 1 1 with %s: no #reveal" % choices, not shown["reveal"])


@in_the_page
def stumbles(browser, page, check):
    # "Show them" shows the pairing form's solutions and leaves the focus on them.
    link(browser, page, "card=1+1+1+11&margin=0.001")
    check.equal("1 1 1 11: the offer of the pairing form's solutions",
                browser.evaluate(SHOWN)["note"], expected.NOTE_OFFER % "24 solutions")
    press(browser, "show-pairs")
    shown = browser.evaluate(SHOWN)
    check.equal("Show them: the focus", shown["focus"], "solutions")
    check.equal("Show them: the first solution", shown["solutions"].split("\n")[0],
                "(1 + 1) * (1 + 11) = 24")
    # Each line once is off, and says why, while each way once is on.
    off = """[document.getElementById('once').disabled,
              !document.getElementById('once-why').hidden,
              !document.getElementById('ways-meaning').hidden]"""
    browser.evaluate("document.getElementById('ways').click()")
    check.equal("each way once on: each line once off, why, and what a way is",
                browser.evaluate(off), [True, True, True])
    browser.evaluate("document.getElementById('ways').click()")
    check.equal("each way once off", browser.evaluate(off), [False, False, False])
    # On a phone, no bracketed form breaks across lines.
    browser.call("Emulation.setDeviceMetricsOverride", width=320, height=700,
                 deviceScaleFactor=1, mobile=True)
    for query in ["card=1+1+1+11&margin=0.001", "card=5+5+5+5&margin=0.001&pairs=1"]:
        link(browser, page, query)
        broken = browser.evaluate("""[...document.querySelectorAll('.form')]
          .filter((form) => form.getClientRects().length > 1 ||
                            form.getBoundingClientRect().height > 40)
          .map((form) => form.textContent)""")
        check.equal("forms broken across lines at 320 pixels, " + query, broken, [])
    browser.call("Emulation.clearDeviceMetricsOverride")


@in_the_page
def dealing(browser, page, check):
    # The first card that a dealer draws is 1 1 1 11, which only the pairing
    # form solves, then 3 3 8 8.
    draws = """(() => {
      const draws = [0, 0, 0, 10.5 / 13, 2.5 / 13, 2.5 / 13, 7.5 / 13, 7.5 / 13];
      let next = 0;
      Math.random = () => draws[next++ %% draws.length];
      %s
      document.getElementById('deal').click();
      return ['first', 'second', 'third', 'fourth'].map(
        (name) => document.getElementById(name).value).join(' ');
    })()"""
    link(browser, page, "")
    check.equal("a card dealt", browser.evaluate(draws % ""), "3 3 8 8")
    check.equal("a card dealt with the pairing form",
                browser.evaluate(draws % "document.getElementById('pairs').checked = true;"),
                "1 1 1 11")
    # With Try first, a round to play: the card's solutions hidden, the
    # focus on the answer.
    link(browser, page, "hide=1")
    check.equal("a card dealt with Try first", browser.evaluate(draws % ""), "3 3 8 8")
    shown = browser.evaluate(SHOWN)
    check.equal("a card dealt with Try first: what is shown",
                [shown["solutions"], shown["note"], shown["focus"]],
                ["", expected.HIDDEN[1] % "3 3 8 8", "answer"])


@in_the_page
def names(browser, page, check):
    link(browser, page, "card=3+3+8+8&margin=0.001&hide=1")
    press(browser, "hint")
    type_into(browser, "answer", "8/(3-8/3)")
    browser.key("Enter", "Enter", 13, "\r")
    want = {
        "hide": "checkbox try first",
        "reveal": "button Show the solutions",
        "answer": "textbox Your answer",
        "check": "button Check",
        "hint": "button Hint",
        "hints": "log Hints",
    }
    for element_id, name in want.items():
        check.equal("the name of #" + element_id, browser.accessible(element_id), name)
    # The verdict and the hints are read out as they come.
    check.equal("the live regions", [live(browser, "verdict"), live(browser, "hints")],
                ["status polite", "log polite"])
    check.true("#answer is described", browser.evaluate(
        "document.getElementById('answer').getAttribute('aria-describedby')") == "answer-why")


def live(browser, element_id):
    """The role of the element in the accessibility tree, and how it is
    read out as it changes."""
    root = browser.call("DOM.getDocument", depth=0)["root"]["nodeId"]
    node = browser.call("DOM.querySelector", nodeId=root, selector="#" + element_id)["nodeId"]
    ax = browser.call("Accessibility.getPartialAXTree", nodeId=node,
                      fetchRelatives=False)["nodes"][0]
    properties = {p["name"]: p["value"].get("value") for p in ax.get("properties", [])}
    return "%s %s" % (ax.get("role", {}).get("value"), properties.get("live", "off"))


@in_the_page
def console_lines(browser, page, check):
    # None of the play's controls on: the console's lines, after the play
    # has been used on the card.
    shown = link(browser, page, "card=3+3+8+8&margin=0.001")
    check.equal("3 3 8 8 as the console gives it", [shown["solutions"], shown["count"]],
                [THREE_THREE_EIGHT_EIGHT, "4 solutions were found."])
    press(browser, "hint")
    type_into(browser, "answer", "8/(3-8/3)")
    browser.key("Enter", "Enter", 13, "\r")
    browser.evaluate("document.getElementById('hide').click()")
    browser.evaluate("document.getElementById('hide').click()")
    shown = browser.evaluate(SHOWN)
    check.equal("3 3 8 8 after the play", [shown["solutions"], shown["count"], shown["search"]],
                [THREE_THREE_EIGHT_EIGHT, "4 solutions were found.",
                 "?card=3+3+8+8&margin=0.001"])


# The text of each of the play's elements against the colour it is seen on,
# its own background or the first one from its parent up that is not
# transparent: at least 4.5:1 (WCAG's relative luminance).
TEXT_CONTRAST = """(() => {
  const channels = (color) => color.match(/[0-9.]+/g).map(Number);
  const linear = (c) => (c /= 255) <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
  const luminance = (c) => 0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2]);
  const seen = (c) => c.length < 4 || c[3] > 0;
  const behind = (element) => {
    for (let e = element; e !== null; e = e.parentElement) {
      const c = channels(getComputedStyle(e).backgroundColor);
      if (seen(c)) {
        return c;
      }
    }
    return [255, 255, 255];
  };
  const wrong = [];
  for (const id of %s) {
    const element = document.getElementById(id);
    const [light, dark] = [luminance(channels(getComputedStyle(element).color)),
                           luminance(behind(element))].sort((a, b) => b - a);
    const ratio = (light + 0.05) / (dark + 0.05);
    if (element.textContent === '' || element.getClientRects().length === 0) {
      wrong.push(id + ' not shown');
    } else if (ratio < 4.5) {
      wrong.push(id + ' ' + ratio.toFixed(2) + ':1');
    }
  }
  return wrong;
})()"""


@check("play")
def contrast_and_width_in_both_colour_schemes(run):
    driver = page_driver(run)
    browser = driver.browser
    # Everything the play shows at once: a hidden card and its offer, a
    # verdict, hints; then a right verdict, the ways view and its words.
    states = [
        ("card=3+3+8+8&margin=0.001&hide=1", "8*3*3", ["note", "reveal", "verdict", "hint",
                                                        "hints", "check", "answer-why"]),
        ("card=4+7+8+8&margin=0.001&ways=1&once=1", "(4+7-8)*8", ["verdict", "once-why",
                                                                  "ways-meaning", "ways-count"]),
    ]
    for width, scheme in [(1280, "light"), (390, "dark"), (390, "light"), (1280, "dark")]:
        driver.view(width, 900, scheme)
        for query, answer, ids in states:
            link(browser, driver.page, query)
            press(browser, "hint")
            type_into(browser, "answer", answer)
            browser.key("Enter", "Enter", 13, "\r")
            what = "%s at %d, %s" % (query, width, scheme)
            run.compare(what + ": the text", [], browser.evaluate(TEXT_CONTRAST % json.dumps(ids)))
            run.compare(what + ": the boundaries", "at least 3:1", browser.evaluate(CONTRAST))
            run.compare(what + ": no sideways scrolling", True, driver.fits())
            if run.outdir:
                os.makedirs(run.outdir, exist_ok=True)
                driver.shot(os.path.join(run.outdir, "play-%s-%d-%s.png"
                                         % (query.split("&")[-1].split("=")[0], width, scheme)))
    browser.call("Emulation.clearDeviceMetricsOverride")


@check("module")
def answers_as_typed(run):
    # The text goes in with its byte length: a NUL and the signs beyond
    # ASCII reach the judge as typed, and its sentence comes back whole.
    for text, margin, right, message in [
            ("8/(3-8/3)", 0.001, True, "Right: it makes 24."),
            ("8/(3-8/3)", 0, False, "It makes 23.99999999999999, not 24 within the margin."),
            ("8 \u00f7 (3 \u2212 8 \u00f7 3)", 0.001, True, "Right: it makes 24."),
            ("8/(3-8/3)\0", 0.001, False, "Not an expression: the reading stops at character "
             "10, a character that does not fit there."),
            ("\u00d7 8", 0.001, False,
             "Not an expression: the reading stops at character 1, \"\u00d7\"."),
    ]:
        run.compare(repr(text), {"right": right, "message": message},
                    run.module.call("checkAnswer", text, [3, 3, 8, 8, margin]))


@check("module")
def every_solution_right_as_an_answer(run):
    check = Checks(run)
    cards = [[a, b, c, d, 0.001] for a in range(1, 14) for b in range(a, 14)
             for c in range(b, 14) for d in range(c, 14)]
    check.equal("cards of 1 to 13", len(cards), 1820)
    found = run.module.calls([["searchCard", card, {"pairs": True}] for card in cards])
    calls = []
    for card, result in zip(cards, found):
        for line in sorted(set(result["lines"].split("\n")) - {""}):
            check.true("a solution that does not end in = 24", line.endswith(" = 24"), line)
            calls.append(["checkAnswer", line[:-len(" = 24")], card])
    check.true("solutions to check", len(calls) > 10000, len(calls))
    wrong = [(call[1], call[2][:4], judged["message"])
             for call, judged in zip(calls, run.module.calls(calls))
             if not judged["right"]]
    check.equal("solutions that checkAnswer finds wrong", wrong[:5], [])
    print("%d different solutions of %d cards, each right as an answer" % (len(calls), len(cards)))
