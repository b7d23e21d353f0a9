"""The page in headless Chromium (devtools.py), one browser for a run: what
needs a browser, each check a step of a person's use of the page, with
what the page must show from expected.py.

    page  the table by its links, each solved by the page's load event;
          bad fields, a NUL among them, and links split as the console
          splits; the notes; each line once; the pairing form and the ways
          by links and checkboxes; the keyboard alone, copying and the
          list's name; 100 random cards through the form at phone width;
          contrast in both colour schemes; dealt cards; the
          Content-Security-Policy; no sideways scrolling, screenshots in
          OUTDIR, and no error logged by the page in any check
    dump  sixteen pages dumped at once (--dump-dom), each in a browser of
          its own with no virtual time, must all show their count line

The page as a check sees it: page(run) gives a Page, whose open(), form(),
keys() and click() give what the page then shows, in expected.py's form
followed by "address: " and the query of the page's address, decoded
(devtools.address()).
"""

import base64
import json
import os
import subprocess
import tempfile
import urllib.parse

import expected
from devtools import Browser, address
from suite import check, suite

suite("page", needs=["chromium", "node"])
suite("dump", needs=["chromium", "node"])

CHOICES = ["once", "pairs", "ways"]

FIELDS = ["first", "second", "third", "fourth", "margin"]

SHOWN = """(() => {
  const text = (id) => document.getElementById(id).textContent;
  return [text('solutions') + 'count: ' + text('count') + '\\nerrors: ' +
    %s.map((name) => text(name + '-error')).join('|') + '\\n' +
    (text('note') === '' ? '' : 'note: ' + text('note') + '\\n') +
    (text('pairs-count') === '' ? '' : 'pairs: ' + text('pairs-count') + '\\n') +
    (text('ways-count') === '' ? '' : 'ways: ' + text('ways-count') + '\\n'), location.search];
})()""" % json.dumps(FIELDS)

DEAL = """(() => {
  const value = (id) => document.getElementById(id).value;
  document.getElementById('deal').click();
  const card = %s.slice(0, 4).map(value);
  const wrong = [];
  if (!card.every((text) => /^([1-9]|1[0-3])$/.test(text)) || value('margin') !== '0.001') {
    wrong.push('dealt ' + card.join(' ') + ' at ' + value('margin'));
  }
  if (document.getElementById('solutions').textContent !== '' ||
      document.getElementById('count').textContent !== '' ||
      new URLSearchParams(location.search).has('card')) {
    wrong.push('the card before it still shown');
  }
  if (document.getElementById('note').textContent !== %s.replace('%%s', card.join(' '))) {
    wrong.push('the note ' + JSON.stringify(document.getElementById('note').textContent));
  }
  document.getElementById('card').requestSubmit();
  if (/^0 /.test(document.getElementById('count').textContent)) {
    wrong.push(card.join(' ') + ' has no lines');
  }
  return wrong.join('; ');
})()""" % (json.dumps(FIELDS), json.dumps(expected.NOTE_DEALT))

COPY = """(() => {
  const solutions = document.getElementById('solutions');
  const selection = getSelection();
  selection.removeAllRanges();
  const range = document.createRange();
  range.selectNodeContents(solutions);
  selection.addRange(range);
  let copied = null;
  const listen = (event) => { copied = event.clipboardData.getData('text/plain'); };
  addEventListener('copy', listen);
  document.execCommand('copy');
  removeEventListener('copy', listen);
  selection.removeAllRanges();
  const lines = solutions.textContent;
  const wrong = [];
  if (lines === '') {
    wrong.push('no lines shown');
  }
  if (solutions.innerText !== lines) {
    wrong.push('innerText ' + JSON.stringify(solutions.innerText.slice(0, 60)));
  }
  if (copied !== lines) {
    wrong.push('copied ' + JSON.stringify(copied === null ? null : copied.slice(-60)));
  }
  return wrong.length === 0 ? 'the lines' : wrong.join('; ');
})()"""

CONTRAST = """(() => {
  const channels = (color) => color.match(/[0-9.]+/g).map(Number);
  const linear = (c) => (c /= 255) <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
  const luminance = (c) => 0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2]);
  const ratio = (x, y) => {
    const [light, dark] = [luminance(x), luminance(y)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
  };
  const seen = (c) => c.length < 4 || c[3] > 0;
  // The colour an element is seen on: the first background that is not
  // transparent, from its parent up.
  const around = (element) => {
    for (let e = element.parentElement; e !== null; e = e.parentElement) {
      const c = channels(getComputedStyle(e).backgroundColor);
      if (seen(c)) {
        return c;
      }
    }
    return [255, 255, 255];
  };
  const wrong = [];
  for (const control of document.querySelectorAll('input[type=text], button')) {
    const style = getComputedStyle(control);
    const outside = around(control);
    const border = channels(style.borderTopColor);
    const fill = channels(style.backgroundColor);
    const hasBorder = parseFloat(style.borderTopWidth) > 0 && seen(border);
    const boundary = Math.max(hasBorder ? ratio(border, outside) : 1,
                              seen(fill) ? ratio(fill, outside) : 1);
    if (boundary < 3) {
      wrong.push(control.id + ' ' + boundary.toFixed(2) + ':1');
    }
    if (control.tagName === 'INPUT' && hasBorder && seen(fill) && ratio(border, fill) < 3) {
      wrong.push(control.id + ' inside ' + ratio(border, fill).toFixed(2) + ':1');
    }
  }
  return wrong.length === 0 ? 'at least 3:1' : wrong.join(', ');
})()"""

POLICY = """new Promise((resolve) => {
  const refused = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    refused.push(event.effectiveDirective);
  });
  const script = document.createElement('script');
  script.textContent = 'window.card24Injected = true;';
  document.body.append(script);
  // A string run as code; eval itself the DevTools protocol lets through.
  setTimeout('window.card24Injected = true;', 0);
  const button = document.createElement('button');
  button.setAttribute('onclick', 'window.card24Injected = true;');
  document.body.append(button);
  button.click();
  const form = document.createElement('form');
  form.action = 'https://card24.invalid/';
  document.body.append(form);
  form.submit();
  setTimeout(() => {
    if (window.card24Injected) {
      refused.push('(but some code ran)');
    }
    resolve(refused.sort().join(' '));
  }, 200);
})"""


def fill_fields(browser, texts):
    """Puts the five texts into the fields, and sends nothing."""
    browser.evaluate("%s.forEach((name, i) => { document.getElementById(name).value = %s[i]; })"
                     % (json.dumps(FIELDS), json.dumps(texts)))


class Page:
    def __init__(self, browser, page):
        self.browser = browser
        self.page = page

    def shown(self):
        text, search = self.browser.evaluate(SHOWN)
        return "%saddress: %s\n" % (text, address(search))

    def open(self, query):
        """Opens the page as a link with this query does."""
        self.browser.navigate("file://%s?%s" % (self.page, query))
        return self.shown()

    def form(self, texts):
        """Puts the five texts into the fields and sends the form, as the
        Solve button does."""
        fill_fields(self.browser, texts)
        self.browser.evaluate("document.getElementById('card').requestSubmit()")
        return self.shown()

    def keys(self, texts):
        """Types the five texts as a person does: from the first field, Tab
        to the next, Enter in the margin field."""
        self.browser.evaluate("document.getElementById('first').focus()")
        for i, text in enumerate(texts):
            self.browser.evaluate("document.activeElement.select()")
            self.browser.call("Input.insertText", text=text)
            if i < len(texts) - 1:
                self.browser.key("Tab", "Tab", 9)
            else:
                self.browser.key("Enter", "Enter", 13, "\r")
        return self.shown()

    def click(self, element_id):
        self.browser.evaluate("document.getElementById(%s).click()" % json.dumps(element_id))
        return self.shown()

    def view(self, width, height, scheme):
        """The window's size and the colour scheme, light or dark."""
        self.browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                          deviceScaleFactor=1, mobile=width < 600)
        self.browser.call("Emulation.setEmulatedMedia",
                          features=[{"name": "prefers-color-scheme", "value": scheme}])

    def fits(self):
        """Whether neither the page nor its lines are wider than the window."""
        return self.browser.evaluate("""document.documentElement.scrollWidth <= window.innerWidth &&
          document.getElementById('solutions').scrollWidth <=
          document.getElementById('solutions').clientWidth""")

    def shot(self, path):
        size = self.browser.call("Page.getLayoutMetrics")["cssContentSize"]
        shot = self.browser.call("Page.captureScreenshot", format="png", captureBeyondViewport=True,
                                 clip={"x": 0, "y": 0, "width": size["width"],
                                       "height": size["height"], "scale": 1})
        with open(path, "wb") as png:
            png.write(base64.b64decode(shot["data"]))


def page(run):
    """The run's page, in a browser started for the first check that asks;
    after each check, whatever the page logged as a warning or an error is
    a fault of that check."""
    if getattr(run, "page_driver", None) is None:
        profile = tempfile.TemporaryDirectory()
        browser = Browser(run.options.chromium, profile.name)

        def close():
            browser.close()
            profile.cleanup()

        def logged():
            if browser.console:
                run.fail("the page logged", "\n".join(browser.console))
                del browser.console[:]
        def browser_log():
            # Its last lines, less its complaints that this machine has no
            # desktop bus.
            with open(os.path.join(profile.name, "log")) as log:
                lines = [line for line in log if "dbus" not in line.lower()]
            print("".join(lines[-20:]), end="")
        run.closing.append(close)
        run.after_each.append(logged)
        run.on_error.append(browser_log)
        browser.open_page()
        browser.navigate("file://" + run.page)
        run.page_driver = Page(browser, run.page)
    return run.page_driver


def link(texts, choices=()):
    """The query of a link to the card of five texts with the choices."""
    return urllib.parse.urlencode([("card", " ".join(texts[:4])), ("margin", texts[4])] +
                                  [(choice, "1") for choice in CHOICES if choice in choices])


def card_address(texts, choices=()):
    """The page's address once it has solved that card: the texts as typed."""
    return "card=%s&margin=%s" % (" ".join(texts[:4]), texts[4]) + "".join(
        "&%s=1" % choice for choice in CHOICES if choice in choices)


def solved(run, texts, choices=()):
    """What the page shows for a card that reads, with the choices."""
    card = run.module.card(texts, [choice for choice in choices if choice != "once"])
    return expected.shown(card, choices)


def refused(messages):
    """What the page shows for a card with these messages of its fields."""
    return "count: \nerrors: %s\n" % "|".join(messages)


def open_card(run, texts, choices=()):
    run.compare(link(texts, choices),
                solved(run, texts, choices) + "address: %s\n" % card_address(texts, choices),
                page(run).open(link(texts, choices)))


@check("page")
def cards_by_their_links(run):
    page(run).view(1280, 900, "light")
    # The table, and the margins at the spacing of the doubles near 24:
    # 2^-49 lets nothing count, the double above it lets an exact 24 count.
    for texts in expected.TABLE + [["1", "2", "3", "4", margin] for margin in
                                   ["1e-20", "1.7763568394002505e-15", "1.776356839400251e-15"]]:
        open_card(run, texts)
    # Links that do not read leave the address as they gave it. A NUL in a
    # link is no number; a link's numbers are split where the console
    # splits them: at a tab, but not at a no-break space.
    for query, shown in [
            (link("1e400 abc 3 4 0.001".split()),
             refused([expected.TOO_LARGE, expected.NOT_A_NUMBER, "", "", ""]) +
             "address: card=1e400 abc 3 4&margin=0.001\n"),
            (link("3 3 8 8 -1e999".split()),
             refused(["", "", "", "", expected.TOO_LARGE]) +
             "address: card=3 3 8 8&margin=-1e999\n"),
            ("card=1%0099+2+3+4&margin=0.001",
             refused([expected.NOT_A_NUMBER, "", "", "", ""]) +
             "address: card=1\\x0099 2 3 4&margin=0.001\n"),
            ("card=3%093+8+8&margin=0.001",
             solved(run, "3 3 8 8 0.001".split()) + "address: card=3 3 8 8&margin=0.001\n"),
            ("card=3%C2%A03+8+8&margin=0.001",
             refused([expected.NOT_A_NUMBER, "", "", expected.EMPTY_FIELD, ""]) +
             "address: card=3\\xa03 8 8&margin=0.001\n")]:
        run.compare(query, shown, page(run).open(query))


@check("page")
def each_line_once(run):
    texts = "3 3 8 8 0.001".split()
    run.compare("3 3 8 8 once", "8 / (3 - (8 / 3)) = 24   (4 times)\n"
                "count: 4 solutions were found.\nerrors: ||||\n"
                "address: card=3 3 8 8&margin=0.001&once=1\n",
                page(run).open(link(texts, {"once"})))
    run.compare("once unchecked", solved(run, texts) + "address: %s\n" % card_address(texts),
                page(run).click("once"))


@check("page")
def pairing_form_and_ways(run):
    for card, choices in [("5 5 5 5 0.001", {"pairs"}), ("1 2 3 4 0.001", {"pairs"}),
                          ("4 7 8 8 0.001", {"ways"})]:
        open_card(run, card.split(), choices)
    # By their checkboxes, and the offer of the pairing form's lines where
    # the four forms give none: each click shows the card as with choices.
    for card, clicks in [
            ("4 7 8 8 0.001", [("pairs", {"pairs", "ways"}), ("ways", {"pairs"}),
                               ("pairs", set())]),
            ("1 1 1 11 0.001", [("show-pairs", {"pairs"}), ("ways", {"pairs", "ways"}),
                                ("ways", {"pairs"}), ("pairs", set())])]:
        texts = card.split()
        if card.startswith("1 1"):
            open_card(run, texts)
        for element_id, choices in clicks:
            run.compare("%s: click %s" % (card, element_id),
                        solved(run, texts, choices) + "address: %s\n" % card_address(
                            texts, choices), page(run).click(element_id))


@check("page")
def keyboard_alone(run):
    # Tab from field to field, Enter in the last. The lines copied are the
    # console's, one line end each; the list has a name.
    texts = "1 5 5 5 0.001".split()
    run.compare("typed " + " ".join(texts),
                solved(run, texts) + "address: %s\n" % card_address(texts), page(run).keys(texts))
    run.compare("copied", "the lines", page(run).browser.evaluate(COPY, user_gesture=True))
    run.compare("the list's name", "region Solution lines",
                page(run).browser.accessible("solutions"))
    run.compare("typed 1 5 5 5 x", refused(["", "", "", "", expected.NOT_A_NUMBER]) +
                "address: %s\n" % card_address(texts), page(run).keys("1 5 5 5 x".split()))


@check("page")
def random_cards_through_the_form_at_phone_width(run):
    # Bad fields among them: each must clear what the card before it showed
    # and keep its address.
    bad = {20: (["1e400", "abc", "3", "4", "0.001"],
                [expected.TOO_LARGE, expected.NOT_A_NUMBER, "", "", ""]),
           45: (["", "3", "8", "8", "0.001"], [expected.EMPTY_FIELD, "", "", "", ""]),
           70: (["3x", "3 8", "-", "1e", "0.001"],
                [expected.NOT_A_NUMBER, expected.TWO_NUMBERS, expected.NOT_A_NUMBER,
                 expected.NOT_A_NUMBER, ""]),
           95: ([" 3 ", "3", "8", "8", "abc"], ["", "", "", "", expected.NOT_A_NUMBER])}
    page(run).view(390, 844, "light")
    cards = expected.whole_cards(100, 24)
    found = run.module.cards(cards)
    for i, (texts, card) in enumerate(zip(cards, found)):
        run.compare(" ".join(texts), expected.shown(card) + "address: %s\n" % card_address(texts),
                    page(run).form(texts))
        if i in bad:
            texts_bad, messages = bad[i]
            run.compare(repr(texts_bad), refused(messages) + "address: %s\n" % card_address(texts),
                        page(run).form(texts_bad))
    run.compare("no sideways scrolling at phone width", True, page(run).fits())


@check("page")
def contrast_in_both_colour_schemes(run):
    for scheme in ["dark", "light"]:
        page(run).view(390, 844, scheme)
        run.compare(scheme, "at least 3:1", page(run).browser.evaluate(CONTRAST))


@check("page")
def dealt_cards(run):
    wrong = [what for what in (page(run).browser.evaluate(DEAL) for _ in range(20)) if what]
    run.compare("20 dealt cards", [], wrong)


@check("page")
def content_security_policy(run):
    browser = page(run).browser
    before = len(browser.console)
    refused_by = browser.evaluate(POLICY)
    # The browser reports each refusal as an error of its own, which is
    # expected here; any other stays.
    browser.evaluate("0")
    browser.console[before:] = [message for message in browser.console[before:]
                                if "Content Security Policy" not in message]
    run.compare("what the policy refuses", "form-action script-src script-src-attr script-src-elem",
                refused_by)


@check("page")
def screenshots_that_fit(run):
    # What a person looks at, kept in OUTDIR; the long lines of the phone's
    # dark shot must wrap.
    if run.outdir:
        os.makedirs(run.outdir, exist_ok=True)
    for name, width, height, scheme, texts in [
            ("desktop", 1280, 900, "light", "3 3 8 8 0.001"),
            ("desktop-dark", 1280, 900, "dark", "1 2 3 4 0.001"),
            ("phone", 390, 844, "light", "3 3 8 8 0.001"),
            ("phone-dark", 390, 844, "dark", "0.000012345678 0.000012345678 24 1 0.001"),
            ("phone-empty", 390, 844, "light", "1 1 1 11 0.001"),
            ("phone-errors", 390, 844, "light", "1e400 abc 3 4 0.001")]:
        page(run).view(width, height, scheme)
        page(run).open(link(texts.split()))
        run.compare(name + ": no sideways scrolling", True, page(run).fits())
        if run.outdir:
            page(run).shot(os.path.join(run.outdir, name + ".png"))


@check("dump")
def sixteen_pages_dumped_at_once(run):
    # Each in a browser of its own, with no virtual time: the page has only
    # its load event to be read by, as a crawler or a preview reads it.
    cards = expected.TABLE + expected.whole_cards(4, 16)
    flags = ["--headless", "--disable-gpu", "--no-first-run", "--dump-dom"]
    # Chromium's sandbox refuses to start as root.
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    with tempfile.TemporaryDirectory() as profiles:
        browsers = [subprocess.Popen(
            [run.options.chromium] + flags + ["--user-data-dir=%s/%d" % (profiles, i),
                                              "file://%s?%s" % (run.page, link(texts))],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) for i, texts in enumerate(cards)]
        dumped = []
        for browser in browsers:
            try:
                dumped.append(browser.communicate(timeout=120)[0].decode())
            except subprocess.TimeoutExpired:
                browser.kill()
                dumped.append(browser.communicate()[0].decode())
    for texts, card, dom in zip(cards, run.module.cards(cards), dumped):
        want = '<p id="count">%s</p>' % (expected.COUNT % card.result["count"])
        if want not in dom:
            run.fail("the page dumped for %s does not show %s" % (" ".join(texts), want),
                     "\n".join(line for line in dom.splitlines() if 'id="count"' in line))
