// Solve's results: the lines of the card shown as the choices show them
// (#once, #pairs, #ways), their count lines, the record's note where the
// console's four forms give no line, with the offer of the pairing form's
// lines (#show-pairs), and in their place what Try first says or, for a
// dealt card, that Solve shows its lines. Every text is the record's: a
// change of a choice searches nothing. Lines shown of the card in play
// are help.
function card24Results(page) {
  'use strict';
  const once = document.getElementById('once');
  const onceWhy = document.getElementById('once-why');
  const pairs = document.getElementById('pairs');
  const ways = document.getElementById('ways');
  const hide = document.getElementById('hide');
  const solutions = document.getElementById('solutions');
  const count = document.getElementById('count');
  const note = document.getElementById('note');
  const pairsCount = document.getElementById('pairs-count');
  const waysCount = document.getElementById('ways-count');
  const waysMeaning = document.getElementById('ways-meaning');

  // A bracketed form, such as (a o b) o (c o d), is never broken across
  // lines: a sentence of the record, with each form in it set apart.
  function withForms(text) {
    const fragment = document.createDocumentFragment();
    const form = '(a o b) o (c o d)';
    text.split(form).forEach(function (part, i) {
      if (i > 0) {
        const span = document.createElement('span');
        span.className = 'form';
        span.textContent = form;
        fragment.append(span);
      }
      fragment.append(part);
    });
    return fragment;
  }

  // The lines of the card shown as the choices show them.
  function textToShow(record) {
    if (ways.checked) {
      return pairs.checked ? record.waysPairs : record.ways;
    }
    if (once.checked) {
      return pairs.checked ? record.oncePairs : record.once;
    }
    return pairs.checked ? record.lines + record.pairLines : record.lines;
  }

  // Where the console's four forms give no line: the record's note, and
  // where only the pairing form gives lines and they are not shown, the
  // offer of them.
  function emptyNote(record) {
    const text = withForms(pairs.checked ? record.notePairs : record.note);
    if (!record.offerPairs || pairs.checked) {
      return text;
    }
    const offer = document.createElement('button');
    offer.type = 'button';
    offer.id = 'show-pairs';
    offer.className = 'secondary';
    offer.textContent = 'Show them';
    offer.addEventListener('click', function () {
      pairs.checked = true;
      pairs.dispatchEvent(new Event('change'));
      focusResult();
    });
    text.append(' ', offer);
    return text;
  }

  // "Each line once" has nothing to do while each way is shown once.
  function showChoices() {
    once.disabled = ways.checked;
    onceWhy.hidden = !ways.checked;
  }

  // The results of the card shown, as the choices show them; with Try
  // first, what that part shows in their place; a dealt card's lines wait
  // for Solve. Lines shown of the card in play are help.
  function showResult() {
    clearShown();
    const shown = page.shown();
    if (shown === null) {
      return;
    }
    const record = shown.record;
    const covered = page.tryFirst.view(shown);
    if (covered !== null) {
      note.replaceChildren(withForms(covered));
      return;
    }
    // Once Try first has revealed them, or they were shown before, the
    // lines wait no more.
    if (shown.waiting && !shown.linesSeen && !hide.checked) {
      note.textContent = record.dealt;
      return;
    }
    const lines = textToShow(record);
    solutions.textContent = lines;
    count.textContent = record.countLine;
    const found = record.count + (pairs.checked ? record.pairCount : 0);
    if (pairs.checked) {
      pairsCount.replaceChildren(withForms(record.pairCountLine));
    }
    if (ways.checked && found > 0) {
      waysCount.textContent = pairs.checked ? record.waysPairsLine : record.waysLine;
    }
    waysMeaning.hidden = !ways.checked || found === 0;
    note.replaceChildren(record.count === 0 ? emptyNote(record) : '');
    if (lines !== '') {
      shown.linesSeen = true;
      page.round.help(shown);
    }
  }

  // The focus on what is shown of a card: its lines, or where it has none,
  // the offer of the pairing form's.
  function focusResult() {
    if (solutions.textContent !== '') {
      solutions.focus();
    } else if (document.getElementById('show-pairs') !== null) {
      document.getElementById('show-pairs').focus();
    }
  }

  // A selection that ends at the end of the last line copies that line's
  // line end too, which a browser leaves out of what it copies, as it does
  // a block's last line end; the rest is copied as it stands.
  function copyLines(event) {
    const selection = document.getSelection();
    if (selection === null || selection.rangeCount !== 1 ||
      !solutions.contains(selection.getRangeAt(0).commonAncestorContainer)) {
      return;
    }
    const range = selection.getRangeAt(0);
    const rest = document.createRange();
    rest.selectNodeContents(solutions);
    rest.setStart(range.endContainer, range.endOffset);
    const text = range.toString() + (rest.toString() === '\n' ? '\n' : '');
    if (text === '') {
      return;
    }
    event.clipboardData.setData('text/plain', text);
    event.preventDefault();
  }

  function clearShown() {
    solutions.textContent = '';
    count.textContent = '';
    pairsCount.textContent = '';
    waysCount.textContent = '';
    waysMeaning.hidden = true;
    note.textContent = '';
  }

  document.addEventListener('copy', copyLines);
  for (const choice of [once, pairs, ways]) {
    choice.addEventListener('change', function () {
      showChoices();
      showResult();
      page.setAddress();
    });
  }
  showChoices();

  return {
    show: showResult,
    focus: focusResult,
    clear: clearShown,
    // The choices as a link set them.
    showChoices: showChoices,
  };
}
