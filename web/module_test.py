"""The page's module under node: what it reads and finds, as the page asks
for it (module_calls.js), many cards in a fraction of the time a browser
takes.

    module  its messages, the pairing form, the ways and the count line,
            against what expected.py holds
    native  its lines and count lines against the native program's
"""

import re

import expected
from suite import check, suite

suite("module", needs=["node"])
suite("native", needs=["node", "native"])

CARDS = expected.TABLE + expected.random_cards(1000)


@check("native")
def lines_and_counts_are_the_native_programs(run):
    cards = run.module.cards(CARDS)
    for card, (lines, count_line) in zip(cards, run.native(CARDS)):
        what = " ".join(card.texts)
        if run.compare(what + ": messages", [""] * 5, card.messages):
            run.compare(what, lines + count_line + "\n",
                        card.result["lines"] + card.result["countLine"] + "\n")


@check("module")
def fields_that_do_not_read(run):
    for texts, messages in expected.BAD_FIELDS:
        run.compare(repr(texts), messages, [run.module.call("readField", text)["message"]
                                            for text in texts])


@check("module")
def count_line(run):
    for card in run.module.cards(CARDS):
        run.compare(" ".join(card.texts), expected.COUNT % card.result["count"],
                    card.result["countLine"])


@check("module")
def pairing_form_after_the_consoles_lines(run):
    plain = run.module.cards(CARDS)
    for card, more in zip(plain, run.module.cards(CARDS, {"pairs"})):
        what = " ".join(card.texts)
        lines = more.result["lines"].splitlines(True)
        run.compare(what + ": count", card.result["count"], more.result["count"])
        run.compare(what + ": the console's lines first", card.result["lines"],
                    "".join(lines[:card.result["count"]]))
        run.compare(what + ": the pairing form's lines", more.result["pairCount"],
                    len(lines) - card.result["count"])


@check("module")
def every_line_in_exactly_one_way(run):
    for more, ways in zip(run.module.cards(CARDS, {"pairs"}),
                          run.module.cards(CARDS, {"pairs", "ways"})):
        what = " ".join(more.texts)
        lines = more.result["lines"].splitlines()
        run.compare(what + ": each way's first line among the lines", [],
                    [way["line"] for way in ways.result["ways"] if way["line"] not in lines])
        run.compare(what + ": the lines of the ways", len(lines),
                    sum(way["lines"] for way in ways.result["ways"]))
        run.compare(what + ": the counts with the ways",
                    (more.result["count"], more.result["pairCount"]),
                    (ways.result["count"], ways.result["pairCount"]))


@check("module")
def cards_as_a_player_asks_for_them(run):
    # The line that 5 5 5 5 lacks, in the pairing form alone.
    card = run.module.card("5 5 5 5 0.001".split(), {"pairs"})
    run.compare("5 5 5 5 with the pairing form", ("0 solutions were found.", 24,
                                                   "(5 * 5) - (5 / 5) = 24\n" * 24),
                (card.result["countLine"], card.result["pairCount"], card.result["lines"]))
    # 1 2 3 4: its 192 lines, then 50 of the pairing form.
    card = run.module.card("1 2 3 4 0.001".split(), {"pairs"})
    pairs = card.result["lines"].splitlines()[192:]
    run.compare("1 2 3 4 with the pairing form",
                ("192 solutions were found.", 50, 50),
                (card.result["countLine"], card.result["pairCount"],
                 sum(1 for line in pairs if re.fullmatch(r"\(. . .\) . \(. . .\) = 24", line))))
    # 4 7 8 8: its 6 ways, each by its first line.
    card = run.module.card("4 7 8 8 0.001".split(), {"ways"})
    run.compare("4 7 8 8 with the ways", ("36 solutions were found.", [
        ("((4 + 7) - 8) * 8 = 24", 8), ("(4 + (7 - 8)) * 8 = 24", 8),
        ("4 * (7 - (8 / 8)) = 24", 4), ("((4 - 8) + 7) * 8 = 24", 8),
        ("(4 - (8 - 7)) * 8 = 24", 4), ("(7 - (8 - 4)) * 8 = 24", 4)]),
        (card.result["countLine"], [(way["line"], way["lines"]) for way in card.result["ways"]]))
