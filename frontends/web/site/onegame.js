// One game per browser: the tab that holds the lock plays; another waits,
// says that the game is open elsewhere, and starts once the lock is free. The
// browser frees it when the holding tab closes or its process dies.
'use strict';

const OneGame = {
  name: 'magicshop-game',
  release: null,

  // Resolves once this tab may play.
  acquire() {
    if (!navigator.locks) return Promise.resolve();
    return new Promise((resolve) => {
      const hold = () => { resolve(); return new Promise((done) => { OneGame.release = done; }); };
      navigator.locks.request(OneGame.name, { ifAvailable: true }, (lock) => {
        if (lock) return hold();
        Page.notice('elsewhere');
        navigator.locks.request(OneGame.name, () => { Page.notice(null); return hold(); });
        return undefined;
      });
    });
  },

  // After "終了": another tab may play.
  free() { if (OneGame.release) { OneGame.release(); OneGame.release = null; } },
};
