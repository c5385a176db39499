// Play without a network and as an installed app: the service worker (sw.js)
// keeps this build's files under the build's own version. An update is
// fetched in the background and waits; a page that starts while it waits and
// is the game's only window hands over to it and starts again on it, so a
// game in play never runs on a mix of two builds.
'use strict';

const Offline = {
  worker: 'sw.js',

  // Before the game starts: true when the page will start again on a newer
  // build instead.
  takeOver() {
    if (!('serviceWorker' in navigator)) return Promise.resolve(false);
    return navigator.serviceWorker.getRegistration().then((registration) => {
      if (!registration || !registration.waiting || !navigator.serviceWorker.controller) return false;
      return new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('controllerchange', () => { location.reload(); resolve(true); });
        registration.waiting.postMessage('take-over');
        // The worker declines while another window of the game is open.
        setTimeout(() => resolve(false), 1000);
      });
    }).catch(() => false);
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
