// The modal question and the error box. The heartbeat goes on under both: a
// tick that falls due during a question is handed to the waiting program.
'use strict';

const Dialogs = {
  question: null,
  waiter: null,
  answer: null,
  due: false,
  boxClosedLater: false,  // an error box closed while the program could not hear it

  // A box with the game's buttons (`buttons`: their words one a line, the one
  // focused when it opens, the one Esc presses); `pressed` gets the index of
  // the one pressed. Enter and Space press the focused button.
  modal(title, text, buttons, pressed) {
    const cover = document.createElement('div');
    cover.className = 'cover';
    const box = document.createElement('div');
    box.className = 'dialog';
    box.setAttribute('role', 'dialog');
    const bar = document.createElement('div');
    bar.className = 'titlebar';
    bar.textContent = title;
    const body = document.createElement('div');
    body.className = 'message';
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
    document.body.appendChild(cover);
    cover.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter' && e.key !== 'Escape') return;
      e.preventDefault();
      const focused = Array.prototype.indexOf.call(row.children, document.activeElement);
      pressed(e.key === 'Escape' ? buttons.escape : (focused >= 0 ? focused : buttons.focused));
    });
    row.children[buttons.focused].focus();
    return cover;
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
    if (Dialogs.question) Dialogs.question.remove();
    Dialogs.question = null;
    // An error box closed during the question is told to the game once it runs.
    setTimeout(() => { if (!Heartbeat.asleep()) Dialogs.tellClosedBox(); }, 0);
  },

  tellClosedBox() {
    if (!Dialogs.boxClosedLater) return;
    Dialogs.boxClosedLater = false;
    Module._web_error_box_closed();
  },

  errorBox(title, message, buttons) {
    const box = Dialogs.modal(title, message, buttons, () => {
      box.remove();
      if (Heartbeat.asleep()) Dialogs.boxClosedLater = true;
      else Module._web_error_box_closed();
    });
    box.classList.add('error');
  },
};
