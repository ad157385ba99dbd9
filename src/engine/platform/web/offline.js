// After one visit the game plays with no network: the service worker (sw.js, written with each
// build) keeps the page and its files. It is registered once the game runs, so that its copy of
// the files comes from the browser's cache rather than a second download beside the first.
Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch(function (error) {
    console.warn('dentist: the game will not play offline: ' + error);
  });
});
