// Play without a network and as an installed app: the service worker (sw.js)
// keeps this build's files under the build's own version. An update is
// fetched in the background and waits; a page that starts while it waits and
// is the game's only window hands over to it and starts again on it, so a
// game in play never runs on a mix of two builds.
'use strict';

const Offline = {
  worker: 'sw.js',
  // How long a start waits for a worker's answer, and then for the new one to
  // take over (ms); past either, the game starts on the build it has.
  answerWait: 2000,
  changeWait: 10000,

  // Before the game starts: true when the page will start again on a newer
  // build instead.
  takeOver() {
    // With no worker in charge (a first visit) there is nothing to take over,
    // and the browser need not be asked.
    const current = 'serviceWorker' in navigator && navigator.serviceWorker.controller;
    if (!current) return Promise.resolve(false);
    return navigator.serviceWorker.getRegistration().then((registration) => {
      if (!registration || !registration.waiting) return false;
      // The browser lets a worker that skips waiting take over at once only
      // while the worker in charge runs; a stopped one would hold the new
      // build (and the next page load) back until it idles out. Wake it first.
      return Offline.ask(current, 'awake?')
        .then(() => Offline.ask(registration.waiting, 'take-over'))
        .then((agreed) => {
          // The worker declines while another window of the game is open.
          if (!agreed) return false;
          return new Promise((resolve) => {
            if (navigator.serviceWorker.controller !== current) resolve(true);
            navigator.serviceWorker.addEventListener('controllerchange', () => resolve(true));
            setTimeout(() => resolve(false), Offline.changeWait);
          }).then((changed) => {
            if (changed) location.reload();
            return changed;
          });
        });
    }).catch(() => false);
  },

  // Posts `message` to `worker` and resolves to its answer, or to undefined
  // when none comes in time.
  ask(worker, message) {
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = (event) => resolve(event.data);
      worker.postMessage(message, [channel.port2]);
      setTimeout(() => resolve(undefined), Offline.answerWait);
    });
  },

  // After the title: keep the site, and ask that the save not be evicted.
  keep() {
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register(Offline.worker).catch((e) => console.warn('magicshop: ' + e));
    }
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persisted().then((already) => already || navigator.storage.persist())
        .then((granted) => { document.body.dataset.persisted = String(granted); }).catch(() => {});
    }
  },
};
