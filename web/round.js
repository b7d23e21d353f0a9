// The round: the card in play, its time and the score of each level, kept
// in the browser's local storage under one key and sent nowhere.
//
// A card is in play from when it is dealt (#deal, #next), linked with
// play=1 or shown in Play, until another card is: its timer (#timer) runs
// while it is shown and the page is not hidden. A right answer of it
// counts it as solved, with its time, or as solved with help after a hint
// or its lines were shown; a card left unsolved for another counts as
// skipped. Help, and a skipped card, end the streak; a wrong try does not.
//
// The stored value is one JSON object, as score below:
//   { "version": 1, "level": "easy",
//     "levels": { "easy": LEVEL, "medium": LEVEL, "hard": LEVEL },
//     "card": null or { "texts": [4 texts], "margin": text,
//                       "level": "easy", "medium", "hard" or "",
//                       "elapsed": milliseconds, "help": boolean,
//                       "state": "playing", "solved" or "helped" } }
//   LEVEL = { "solved", "helped", "skipped", "streak", "best": counts,
//             "times": [milliseconds of each card solved without help] }
// A value that is not of this form is set aside under the key's name with
// ".aside" after it, and the score starts again; where the browser keeps
// nothing, the round counts for the visit.
function card24Round(page) {
  'use strict';
  const storageKey = 'card24.round';
  const asideKey = storageKey + '.aside';
  const levels = ['easy', 'medium', 'hard'];
  const counts = ['solved', 'helped', 'skipped', 'streak', 'best'];
  const timer = document.getElementById('timer');
  const cardBar = document.getElementById('card-bar');
  const roundNote = document.getElementById('round-note');
  const scoreNote = document.getElementById('score-note');
  const scoreLevel = document.getElementById('score-level');
  let score = fresh();
  // Where the score is kept: the local storage, or null where the browser
  // keeps nothing.
  let storage = null;
  // When the timer last started (performance.now()), or null where it is
  // stopped; when the score was last written.
  let runningSince = null;
  let savedAt = 0;
  // Whether a write of the score is on its way.
  let writing = false;
  // Whether the card shown is the card in play.
  let shownInPlay = false;

  function freshLevel() {
    return { solved: 0, helped: 0, skipped: 0, streak: 0, best: 0, times: [] };
  }

  function fresh() {
    return {
      version: 1, level: 'easy',
      levels: { easy: freshLevel(), medium: freshLevel(), hard: freshLevel() }, card: null,
    };
  }

  // The value as the page writes it, its keys exactly these.
  function hasKeys(value, keys) {
    return value !== null && typeof value === 'object' && !Array.isArray(value) &&
      Object.keys(value).sort().join() === keys.slice().sort().join();
  }

  function isCount(n) {
    return Number.isInteger(n) && n >= 0;
  }

  function isTime(n) {
    return typeof n === 'number' && isFinite(n) && n >= 0;
  }

  function validLevel(value) {
    return hasKeys(value, counts.concat(['times'])) && counts.every(function (name) {
      return isCount(value[name]);
    }) && value.streak <= value.best && Array.isArray(value.times) && value.times.every(isTime);
  }

  function validCard(card) {
    return card === null || (hasKeys(card, ['texts', 'margin', 'level', 'elapsed', 'help',
      'state']) && Array.isArray(card.texts) && card.texts.length === 4 &&
      card.texts.every(function (text) {
        return typeof text === 'string';
      }) && typeof card.margin === 'string' && levels.concat(['']).indexOf(card.level) !== -1 &&
      isTime(card.elapsed) && typeof card.help === 'boolean' &&
      ['playing', 'solved', 'helped'].indexOf(card.state) !== -1);
  }

  function valid(value) {
    return hasKeys(value, ['version', 'level', 'levels', 'card']) && value.version === 1 &&
      levels.indexOf(value.level) !== -1 && hasKeys(value.levels, levels) &&
      levels.every(function (name) {
        return validLevel(value.levels[name]);
      }) && validCard(value.card);
  }

  function notKept() {
    storage = null;
    scoreNote.textContent = 'This browser keeps nothing for this page: the score counts ' +
      'for this visit only.';
  }

  // The score as the browser kept it: a value that is not what the page
  // writes is kept aside, where it can still be looked at, never read.
  function load() {
    let text;
    try {
      storage = window.localStorage;
      text = storage.getItem(storageKey);
    } catch (error) {
      notKept();
      return;
    }
    if (text === null) {
      save();
      return;
    }
    let value = null;
    try {
      value = JSON.parse(text);
    } catch (error) {
      // Not JSON at all: set aside below, as any other value.
    }
    if (valid(value)) {
      score = value;
      return;
    }
    try {
      storage.setItem(asideKey, text);
    } catch (error) {
      // Kept nowhere: it is written over all the same, being no score.
    }
    scoreNote.textContent = 'The score kept in this browser was not written by this page: ' +
      'it is set aside, under ' + asideKey + ', and a new score begins.';
    save();
  }

  // The score is written just after the player's action, not within it,
  // for a browser's storage can take a good part of a frame; a page that
  // goes away writes at once (writeNow() on pagehide).
  function save() {
    savedAt = performance.now();
    if (!writing) {
      writing = true;
      setTimeout(writeNow, 0);
    }
  }

  function writeNow() {
    writing = false;
    if (storage === null) {
      return;
    }
    try {
      storage.setItem(storageKey, JSON.stringify(score));
    } catch (error) {
      notKept();
    }
  }

  function elapsed() {
    if (score.card === null) {
      return 0;
    }
    return score.card.elapsed + (runningSince === null ? 0 : performance.now() - runningSince);
  }

  // The time so far goes into the card, and the score is written.
  function fold() {
    if (runningSince !== null) {
      const now = performance.now();
      score.card.elapsed = Math.round(score.card.elapsed + now - runningSince);
      runningSince = now;
    }
    save();
  }

  // The timer runs while the card in play is shown, unfinished, and the
  // page is not hidden.
  function run() {
    const runs = shownInPlay && score.card.state === 'playing' && !document.hidden;
    if (runs && runningSince === null) {
      runningSince = performance.now();
    } else if (!runs && runningSince !== null) {
      fold();
      runningSince = null;
    }
    showTime();
  }

  function clock(ms) {
    const seconds = Math.floor(ms / 1000);
    const minutes = Math.floor(seconds / 60);
    const two = function (n) {
      return (n < 10 ? '0' : '') + n;
    };
    return (minutes >= 60 ? Math.floor(minutes / 60) + ':' + two(minutes % 60) : minutes) + ':' +
      two(seconds % 60);
  }

  function median(times) {
    if (times.length === 0) {
      return '\u2013';
    }
    const sorted = times.slice().sort(function (x, y) {
      return x - y;
    });
    const middle = Math.floor(sorted.length / 2);
    return clock(sorted.length % 2 === 1 ? sorted[middle] :
      (sorted[middle - 1] + sorted[middle]) / 2);
  }

  function showTime() {
    setText(timer, shownInPlay ? clock(elapsed()) : '\u2013');
  }

  // The score of the level of the card in play where it is shown, else of
  // the level chosen; and every level's in the table.
  // A text is written only where it changes, so that a round's figures
  // that stay as they were cost the page no layout.
  function setText(element, text) {
    if (element.textContent !== text) {
      element.textContent = text;
    }
  }

  function showScore() {
    const card = score.card;
    const name = shownInPlay && levels.indexOf(card.level) !== -1 ? card.level : score.level;
    const level = score.levels[name];
    setText(scoreLevel, name);
    for (const id of ['solved', 'streak', 'best']) {
      setText(document.getElementById(id), String(level[id]));
    }
    setText(document.getElementById('median'), median(level.times));
    for (const row of document.querySelectorAll('#score-table tr[data-level]')) {
      const of = score.levels[row.getAttribute('data-level')];
      for (const cell of row.querySelectorAll('td[data-count]')) {
        const what = cell.getAttribute('data-count');
        setText(cell, what === 'median' ? median(of.times) : String(of[what]));
      }
    }
    showTime();
  }

  // One card's end in the score of its level; a card of no level (a
  // linked card with no way, or beyond 1 to 13 with another margin) counts
  // in none.
  function count(card, outcome, time) {
    const level = score.levels[card.level];
    if (level === undefined) {
      return;
    }
    level[outcome] += 1;
    if (outcome === 'solved') {
      level.streak += 1;
      level.best = Math.max(level.best, level.streak);
      level.times.push(Math.round(time));
    } else {
      level.streak = 0;
    }
  }

  function isInPlay(card) {
    return score.card !== null && card !== null && score.card.margin === card.margin &&
      score.card.texts.join('\n') === card.texts.join('\n');
  }

  function solvedIn() {
    return (score.card.help ? 'Solved with help in ' : 'Solved in ') + clock(score.card.elapsed) +
      '.';
  }

  // A card shown comes into play; the card it replaces counts as skipped
  // where it was not solved.
  function begin(card) {
    if (!isInPlay(card)) {
      if (runningSince !== null) {
        fold();
        runningSince = null;
      }
      if (score.card !== null && score.card.state === 'playing') {
        count(score.card, 'skipped');
      }
      score.card = {
        texts: card.texts.slice(), margin: card.margin, level: card.record.level,
        elapsed: 0, help: false, state: 'playing',
      };
      save();
    }
    cardBar.classList.remove('solved');
    roundNote.textContent = score.card.state === 'playing' ? '' : solvedIn();
    shownInPlay = true;
    run();
    showScore();
  }

  function help(card) {
    if (!isInPlay(card) || score.card.state !== 'playing' || score.card.help) {
      return;
    }
    score.card.help = true;
    if (score.levels[score.card.level] !== undefined) {
      score.levels[score.card.level].streak = 0;
    }
    fold();
    showScore();
  }

  // A right answer: the card in play, unfinished, is solved.
  function right(card) {
    if (!isInPlay(card) || score.card.state !== 'playing') {
      return;
    }
    const time = Math.round(elapsed());
    runningSince = null;
    score.card.elapsed = time;
    score.card.state = score.card.help ? 'helped' : 'solved';
    count(score.card, score.card.state, time);
    save();
    roundNote.textContent = solvedIn();
    cardBar.classList.add('solved');
    showScore();
  }

  load();
  document.addEventListener('visibilitychange', run);
  window.addEventListener('pagehide', function () {
    fold();
    writeNow();
  });
  setInterval(function () {
    if (runningSince !== null && performance.now() - savedAt > 10000) {
      fold();
    }
    showTime();
  }, 500);
  document.getElementById('clear-score').addEventListener('click', function () {
    score.levels = fresh().levels;
    save();
    showScore();
  });

  return {
    // The card in play where it is not finished: its texts, margin and
    // level; else null.
    cardInPlay: function () {
      return score.card !== null && score.card.state === 'playing' ? score.card : null;
    },
    unfinished: function (card) {
      return isInPlay(card) && score.card.state === 'playing';
    },
    // The card shown, whether it is the one in play or not.
    show: function (card) {
      shownInPlay = isInPlay(card);
      if (score.card !== null) {
        run();
      }
      showScore();
    },
    begin: begin,
    help: help,
    right: right,
    level: function () {
      return score.level;
    },
    setLevel: function (name) {
      score.level = name;
      save();
      showScore();
    },
  };
}
