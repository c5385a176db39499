// The modal question and the error box. The heartbeat goes on under both: a
// tick that falls due during a question is handed to the waiting program.
// While a box is open it holds the keyboard: Tab goes round its buttons, the
// page beneath is inert (neither clicked, reached nor read), and when it
// closes the focus goes back where it was.
'use strict';

const Dialogs = {
  question: null,
  waiter: null,
  answer: null,
  due: false,
  open: [],  // the boxes open, the latest last, each with where the focus was before it
  made: 0,   // boxes made so far: each names its title and text by an id of its own

  // A box with the game's buttons (`buttons`: their words one a line, the one
  // focused when it opens, the one Esc presses); `pressed` gets the index of
  // the one pressed. Enter and Space press the focused button.
  modal(title, text, buttons, pressed) {
    const id = 'box-' + (++Dialogs.made);
    const cover = document.createElement('div');
    cover.className = 'cover';
    const box = document.createElement('div');
    box.className = 'dialog';
    // It waits for an answer: screen readers read its title as its name and
    // its text at once, and nothing of the page behind it.
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-modal', 'true');
    box.setAttribute('aria-labelledby', id + '-title');
    box.setAttribute('aria-describedby', id + '-text');
    const bar = document.createElement('div');
    bar.className = 'titlebar';
    bar.id = id + '-title';
    bar.textContent = title;
    const body = document.createElement('div');
    body.className = 'message';
    body.id = id + '-text';
    body.textContent = text;
    const row = document.createElement('div');
    row.className = 'choices';
    buttons.words.split('\n').forEach((word, index) => {
      const b = document.createElement('button');
      b.className = 'choice';
      b.textContent = word;
      b.addEventListener('click', () => pressed(index));
      row.appendChild(b);
    });
    box.append(bar, body, row);
    cover.appendChild(box);
    const choices = row.children;
    cover.addEventListener('keydown', (e) => {
      const focused = Array.prototype.indexOf.call(choices, document.activeElement);
      if (e.key === 'Tab') {
        e.preventDefault();
        const step = e.shiftKey ? choices.length - 1 : 1;
        choices[focused < 0 ? buttons.focused : (focused + step) % choices.length].focus();
        return;
      }
      if (e.key !== 'Enter' && e.key !== 'Escape') return;
      e.preventDefault();
      pressed(e.key === 'Escape' ? buttons.escape : (focused >= 0 ? focused : buttons.focused));
    });
    // A click beside the box leaves the focus on its button.
    cover.addEventListener('mousedown', (e) => { if (!box.contains(e.target)) e.preventDefault(); });
    Dialogs.open.push({ cover, from: document.activeElement, inGame: Access.inGame });
    document.getElementById('page').inert = true;
    document.body.appendChild(cover);
    choices[buttons.focused].focus();
    return cover;
  },

  // Box `cover` is gone: the page is live again once no box is left, and the
  // focus goes back to the control that had it before the box, or to the one
  // the game has chosen since.
  closed(cover) {
    const at = Dialogs.open.findIndex((open) => open.cover === cover);
    if (at < 0) return false;
    const [{ from, inGame }] = Dialogs.open.splice(at, 1);
    cover.remove();
    if (Dialogs.open.length > 0) {
      Dialogs.open[Dialogs.open.length - 1].cover.querySelector('.choice').focus();
      return true;
    }
    document.getElementById('page').inert = false;
    if (inGame) {
      Access.inGame = true;
      Access.refocus();
    } else if (from && from.isConnected && from !== document.body) {
      from.focus({ preventScroll: true });
    }
    return true;
  },

  give(value) {
    if (Dialogs.waiter) { const w = Dialogs.waiter; Dialogs.waiter = null; w(value); } else Dialogs.answer = value;
  },

  // The question's wait ends with the button pressed, or -1 for a tick.
  tickDue() {
    if (Dialogs.waiter) { const w = Dialogs.waiter; Dialogs.waiter = null; w(Question.TickDue); } else Dialogs.due = true;
  },

  questionOpen(text, caption, buttons) {
    Dialogs.answer = null;
    Dialogs.due = false;
    Dialogs.question = Dialogs.modal(caption, text, buttons, (index) => Dialogs.give(index));
    Dialogs.question.id = 'question';
  },

  questionWait() {
    Heartbeat.suspended = true;
    return new Promise((resolve) => {
      if (Dialogs.answer !== null) { const a = Dialogs.answer; Dialogs.answer = null; resolve(a); }
      else if (Dialogs.due) { Dialogs.due = false; resolve(Question.TickDue); }
      else Dialogs.waiter = resolve;
    }).then((value) => { Heartbeat.suspended = false; return value; });
  },

  questionClose() {
    if (Dialogs.question) Dialogs.closed(Dialogs.question);
    Dialogs.question = null;
    // What waited for the program during the question goes in once it runs.
    setTimeout(() => Heartbeat.catchUp(), 0);
  },

  errorBox(title, message, buttons) {
    const box = Dialogs.modal(title, message, buttons, () => {
      if (Dialogs.closed(box)) Heartbeat.whenAwake(() => Module._web_error_box_closed());
    });
    box.classList.add('error');
  },
};
