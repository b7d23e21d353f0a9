#!/usr/bin/env python3
"""Drives card24.html in headless Chromium, for the browser test (.ci/web.sh).

    page_test.py CHROMIUM PAGE OUTDIR < steps > shown

One browser, spoken to over its DevTools pipe, takes the steps, one a line:

    open QUERY            opens PAGE?QUERY as a link does; the page must
                          have started, and solved a card it names, by the
                          time its load event fires
    form T1<tab>...<tab>T5  puts the five texts into the fields and sends
                          the form, as the Solve button does
    keys T1<tab>...<tab>T5  types them as a person does: from the first
                          field, Tab to the next, Enter in the margin field
    view WIDTH HEIGHT light|dark   sets the window and the colour scheme
    click ID              clicks the element ID, as a person does
    deal N                presses "Deal a card" N times, each time checking
                          that the fields hold a card of the numbers 1 to 13
                          with the margin 0.001 and nothing else is shown,
                          then solves it, which must give lines; writes
                          "deal: N cards" or what was wrong
    policy                tries what the page's Content-Security-Policy must
                          refuse: an inserted script, a string run as code,
                          an inline event handler and a form sent elsewhere;
                          writes "policy: refused" and the directives that
                          refused them
    copy                  selects all of the lines and copies them, as a
                          person does; writes "copy: the lines" if what is
                          copied and the innerText of #solutions are both
                          its text, else what they are
    contrast              writes "contrast: at least 3:1" if the boundary of
                          every text field and button stands out from what
                          is around it by 3:1 or more (WCAG's relative
                          luminance, from the computed styles), and a
                          field's border from its own background too; else
                          those that do not, with their contrast
    name ID               writes "name: ID ROLE NAME", the role and the
                          name that the browser gives assistive technology
                          for the element ID
    width                 writes "width: fits" if neither the page nor its
                          lines are wider than the window, so that nothing
                          scrolls sideways
    shot NAME             saves the whole page as OUTDIR/NAME.png

After open, form and keys it writes what the page shows:

    == the query, or the five texts
    the text of #solutions, then: count: the text of #count
    errors: the five messages, | between them
    note: the text of #note, where it has one
    pairs: the text of #pairs-count, and ways: that of #ways-count, where
           they have one
    address: the query of the page's address, decoded: NAME=VALUE, & between
             them, any character that does not print as \\xNN

Whatever the page logs as a warning or an error, and any exception in it,
is written as "console: ..." lines at the end, so that they show in the
comparison. Every wait has a time limit: a page that does not start is
reported, never waited for.
"""

import base64
import json
import os
import sys
import tempfile

from devtools import Browser, address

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
  document.getElementById('card').requestSubmit();
  if (/^0 /.test(document.getElementById('count').textContent)) {
    wrong.push(card.join(' ') + ' has no lines');
  }
  return wrong.join('; ');
})()""" % json.dumps(FIELDS)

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


def shown(browser):
    text, search = browser.evaluate(SHOWN)
    return "%saddress: %s\n" % (text, address(search))


def run(browser, page, outdir, steps, out):
    browser.open_page()
    browser.navigate("file://" + page)
    for line in steps:
        step, _, argument = line.rstrip("\n").partition(" ")
        if step == "open":
            browser.navigate("file://%s?%s" % (page, argument))
            out.write("== %s\n%s" % (argument, shown(browser)))
        elif step == "form":
            texts = argument.split("\t")
            browser.evaluate("""(() => {
              %s.forEach((name, i) => { document.getElementById(name).value = %s[i]; });
              document.getElementById('card').requestSubmit();
            })()""" % (json.dumps(FIELDS), json.dumps(texts)))
            out.write("== %s\n%s" % (" ".join(texts), shown(browser)))
        elif step == "keys":
            texts = argument.split("\t")
            browser.evaluate("document.getElementById('first').focus()")
            for i, text in enumerate(texts):
                browser.evaluate("document.activeElement.select()")
                browser.call("Input.insertText", text=text)
                if i < len(texts) - 1:
                    browser.key("Tab", "Tab", 9)
                else:
                    browser.key("Enter", "Enter", 13, "\r")
            out.write("== %s\n%s" % (" ".join(texts), shown(browser)))
        elif step == "view":
            width, height, scheme = argument.split()
            browser.call("Emulation.setDeviceMetricsOverride", width=int(width),
                         height=int(height), deviceScaleFactor=1, mobile=int(width) < 600)
            browser.call("Emulation.setEmulatedMedia",
                         features=[{"name": "prefers-color-scheme", "value": scheme}])
        elif step == "click":
            browser.evaluate("document.getElementById(%s).click()" % json.dumps(argument))
            out.write("== click %s\n%s" % (argument, shown(browser)))
        elif step == "deal":
            wrong = [browser.evaluate(DEAL) for _ in range(int(argument))]
            wrong = [what for what in wrong if what]
            out.write("deal: %s\n" % ("; ".join(wrong) if wrong else argument + " cards"))
        elif step == "policy":
            before = len(browser.console)
            refused = browser.evaluate(POLICY)
            # The browser reports each refusal as an error of its own, which
            # is expected here; any other stays.
            browser.evaluate("0")
            browser.console[before:] = [message for message in browser.console[before:]
                                        if "Content Security Policy" not in message]
            out.write("policy: refused %s\n" % refused)
        elif step == "copy":
            out.write("copy: %s\n" % browser.evaluate(COPY, user_gesture=True))
        elif step == "contrast":
            out.write("contrast: %s\n" % browser.evaluate(CONTRAST))
        elif step == "name":
            out.write("name: %s %s\n" % (argument, browser.accessible(argument)))
        elif step == "width":
            fits = browser.evaluate("""document.documentElement.scrollWidth <= window.innerWidth &&
              document.getElementById('solutions').scrollWidth <=
              document.getElementById('solutions').clientWidth""")
            out.write("width: %s\n" % ("fits" if fits else "wider than the window"))
        elif step == "shot":
            size = browser.call("Page.getLayoutMetrics")["cssContentSize"]
            shot = browser.call("Page.captureScreenshot", format="png", captureBeyondViewport=True,
                                clip={"x": 0, "y": 0, "width": size["width"],
                                      "height": size["height"], "scale": 1})
            with open(os.path.join(outdir, argument + ".png"), "wb") as png:
                png.write(base64.b64decode(shot["data"]))
        else:
            raise RuntimeError("unknown step: " + line)
    for message in browser.console:
        out.write("console: %s\n" % message)


def main():
    chromium, page, outdir = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(chromium, profile)
        try:
            run(browser, os.path.abspath(page), outdir, sys.stdin, sys.stdout)
        except (OSError, RuntimeError) as error:
            sys.stdout.flush()
            print("page_test.py: %s" % error, file=sys.stderr)
            # The browser's own log, less its complaints that this machine
            # has no desktop bus.
            with open(os.path.join(profile, "log")) as log:
                lines = [line for line in log if "dbus" not in line.lower()]
            sys.stderr.write("".join(lines[-20:]))
            return 1
        finally:
            browser.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
