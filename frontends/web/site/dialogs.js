// The modal question and the error box. The heartbeat goes on under both: a
// tick that falls due during a question is handed to the waiting program.
'use strict';

const Dialogs = {
  question: null,
  waiter: null,
  answer: null,
  due: false,
  boxClosedLater: false,  // an error box closed while the program could not hear it

  modal(title, text, buttons) {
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
    for (const [label, action] of buttons) {
      const b = document.createElement('button');
      b.className = 'choice';
      b.textContent = label;
      b.addEventListener('click', action);
      row.appendChild(b);
    }
    box.append(bar, body, row);
    cover.appendChild(box);
    document.body.appendChild(cover);
    row.firstChild.focus();
    return cover;
  },

  give(value) {
    if (Dialogs.waiter) { const w = Dialogs.waiter; Dialogs.waiter = null; w(value); } else Dialogs.answer = value;
  },

  tickDue() {
    if (Dialogs.waiter) { const w = Dialogs.waiter; Dialogs.waiter = null; w(QuestionEvent.TickDue); } else Dialogs.due = true;
  },

  questionOpen(text, caption) {
    Dialogs.answer = null;
    Dialogs.due = false;
    Dialogs.question = Dialogs.modal(caption, text, [[Texts.get('yes'), () => Dialogs.give(QuestionEvent.Yes)],
      [Texts.get('no'), () => Dialogs.give(QuestionEvent.No)]]);
    Dialogs.question.id = 'question';
    Dialogs.question.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') { e.preventDefault(); Dialogs.give(QuestionEvent.Yes); }
      else if (e.key === 'Escape') { e.preventDefault(); Dialogs.give(QuestionEvent.No); }
    });
  },

  questionWait() {
    Heartbeat.suspended = true;
    return new Promise((resolve) => {
      if (Dialogs.answer !== null) { const a = Dialogs.answer; Dialogs.answer = null; resolve(a); }
      else if (Dialogs.due) { Dialogs.due = false; resolve(QuestionEvent.TickDue); }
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

  errorBox(title, message) {
    const box = Dialogs.modal(title, message, [[Texts.get('ok'), () => {
      box.remove();
      if (Heartbeat.asleep()) Dialogs.boxClosedLater = true;
      else Module._web_error_box_closed();
    }]]);
    box.classList.add('error');
    box.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' || e.key === 'Escape') { e.preventDefault(); box.querySelector('button').click(); }
    });
  },
};
