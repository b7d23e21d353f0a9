"""What the page must say, held here once for all of its tests: its
sentences, the cards that show how it behaves, and what it shows for a
card (shown()), from the module's lines and counts (suite.Card) and the
sentences below.

The form of what is shown is page_test.py's: the text of #solutions, then

    count: the text of #count
    errors: the five messages, | between them
    note: / pairs: / ways: the text of #note, #pairs-count and #ways-count,
                           where they have one
"""

import random

COUNT = "%d solutions were found."

NOT_A_NUMBER = "not a number"
TOO_LARGE = "number too large for a double"
EMPTY_FIELD = "type a number"
TWO_NUMBERS = "one number to a field"

NOTE_NOT_POSITIVE = "A margin of 0 or less lets nothing count, not even an exact 24."
NOTE_TOO_SMALL = (
    "A margin this small lets nothing count, not even an exact 24: a value must lie strictly "
    "between 24 - margin and 24 + margin, and in double precision both of them come out as 24 "
    "itself. An exact 24 counts with a margin above 1.7763568394002505e-15.")
NOTE_OFFER = ("The four forms give no solution for this card, but the form (a o b) o (c o d) "
              "gives %s. Show them")
NOTE_PAIRS_SHOWN = ("The four forms give no solution for this card: the solutions shown are all "
                    "of the form (a o b) o (c o d).")
# Of a card as typed, where no bracketing makes 24.
NO_WAY = "No way makes 24 from %s, in any bracketing."
NOTE_DEALT = "Dealt: %s. Solve shows its solutions."
# With Try first, of a card as typed that makes 24.
HIDDEN = {1: "%s makes 24, in 1 way over all five bracketings."}
HIDDEN_MANY = "%s makes 24, in %d different ways over all five bracketings."

SOLUTIONS = {1: "1 solution"}
SOLUTIONS_MANY = "%d solutions"
PAIRS = {1: "1 more solution in the form (a o b) o (c o d)."}
PAIRS_MANY = "%d more solutions in the form (a o b) o (c o d)."
WAYS = {1: "1 way among these solutions."}
WAYS_MANY = "%d different ways among these solutions."
WAY = {1: "%s   (1 solution)"}
WAY_MANY = "%s   (%d solutions)"
TIMES = "%s   (%d times)"

# Cards that show how the search and the number format behave.
TABLE = [
    "3 3 8 8 0.001",
    "1 2 3 4 0.001",
    "1 1 1 11 0.001",
    "1 5 5 5 0.0001",
    "0 -0 4 6 0.001",
    "1.5 2.5 0.5 6 0.001",
    "2.4 0.1 10 100 0.001",
    "1e300 1e300 24 1 0.001",
    "0.000012345678 0.000012345678 24 1 0.001",
    "3 3 8 8 0",
    "1 2 3 4 -1",
    "6 6 6 6 1000",
]
TABLE = [card.split(" ") for card in TABLE]

# Fields that do not read, and their messages: the console's white space
# around a number and no other (a no-break space is none), and a NUL is a
# character that is not a number.
BAD_FIELDS = [
    (["1e400", "abc", "3", "4", "0.001"], [TOO_LARGE, NOT_A_NUMBER, "", "", ""]),
    (["3", "3", "8", "8", "-1e999"], ["", "", "", "", TOO_LARGE]),
    (["", " 3 ", "8", "8", "0.001"], [EMPTY_FIELD, "", "", "", ""]),
    (["3x", "3 8", "-", "1e", "."],
     [NOT_A_NUMBER, TWO_NUMBERS, NOT_A_NUMBER, NOT_A_NUMBER, NOT_A_NUMBER]),
    (["+", "1e+", " 4", "8 ", "0.001x"], [NOT_A_NUMBER, NOT_A_NUMBER, "", "", NOT_A_NUMBER]),
    (["\v3\f", "3\r", "8", "8", "0.001\u00a0"], ["", "", "", "", NOT_A_NUMBER]),
    (["1\0", "2", "3", "4", "0.001"], [NOT_A_NUMBER, "", "", "", ""]),
]


def random_cards(count, seed=24):
    """count cards, the same on every run: whole numbers of 1 to 13 and now
    and then a fraction, at margins from 0 to 1."""
    generator = random.Random(seed)
    margins = ["0.001", "0.5", "1e-9", "0", "1"]
    cards = []
    for i in range(count):
        card = [str(generator.randint(1, 13)) if generator.random() < 0.8 else
                "%.3g" % generator.uniform(-5, 25) for _ in range(4)]
        cards.append(card + [margins[i % len(margins)]])
    return cards


def whole_cards(count, seed):
    """count cards of 1 to 13 at the margin 0.001, the same on every run."""
    generator = random.Random(seed)
    return [[str(generator.randint(1, 13)) for _ in range(4)] + ["0.001"] for _ in range(count)]


def note(card, choices):
    """The note on a card that has no line (page.js's emptyNote)."""
    margin = card.numbers[4]
    if margin <= 0:
        return NOTE_NOT_POSITIVE
    # Python's floats are the search's doubles.
    if 24 - margin == 24 and 24 + margin == 24:
        return NOTE_TOO_SMALL
    pairs = card.result["pairCount"] if "pairs" in choices else card.offer
    if pairs == 0:
        return NO_WAY % " ".join(text.strip() for text in card.texts[:4])
    if "pairs" in choices:
        return NOTE_PAIRS_SHOWN
    return NOTE_OFFER % (SOLUTIONS[1] if pairs == 1 else SOLUTIONS_MANY % pairs)


def lines_once(lines):
    times = {}
    for line in lines.splitlines():
        times[line] = times.get(line, 0) + 1
    return "".join((line if n == 1 else TIMES % (line, n)) + "\n" for line, n in times.items())


def shown(card, choices=()):
    """What the page shows for a card (suite.Card) with the choices, a set
    of "once", "pairs" and "ways"."""
    errors = "errors: %s\n" % "|".join(card.messages)
    if not card.reads:
        return "count: \n" + errors
    result = card.result
    if "ways" in choices:
        text = "".join((WAY[1] % way["line"] if way["lines"] == 1 else
                        WAY_MANY % (way["line"], way["lines"])) + "\n" for way in result["ways"])
    elif "once" in choices:
        text = lines_once(result["lines"])
    else:
        text = result["lines"]
    text += "count: %s\n" % (COUNT % result["count"]) + errors
    if result["count"] == 0 and note(card, choices):
        text += "note: %s\n" % note(card, choices)
    pairs = result["pairCount"] if "pairs" in choices else 0
    if "pairs" in choices:
        text += "pairs: %s\n" % (PAIRS[1] if pairs == 1 else PAIRS_MANY % pairs)
    # The ways are counted where there are solutions to count them in.
    if "ways" in choices and result["count"] + pairs > 0:
        ways = len(result["ways"])
        text += "ways: %s\n" % (WAYS[1] if ways == 1 else WAYS_MANY % ways)
    return text
