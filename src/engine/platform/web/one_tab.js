// One tab plays at a time, so that no tab overwrites what another saved. The tab that holds the
// lock plays; another one shows a picture of the game open elsewhere and a button to play here.
// That button asks the playing tab to stop: it ends its program (which saves the progress), waits
// until the save is in the browser's storage and lets go of the lock. Only then does the new tab
// read the progress (Module.playingHere, see saved_progress.js) and start. A tab that was stopped
// shows the same picture; its button reloads it and takes the game back the same way.
(function () {
  const LOCK = 'dentist-game';
  const TAKE_BACK = 'dentist-take-back';  // sessionStorage: this tab was stopped and asked to play again
  let mayPlay;
  Module.playingHere = new Promise(function (resolve) { mayPlay = resolve; });
  if (!navigator.locks || typeof BroadcastChannel !== 'function') {
    mayPlay();  // a browser without them: every tab plays
    return;
  }
  const channel = new BroadcastChannel('dentist');
  const picture = document.getElementById('open-elsewhere');
  const button = document.getElementById('play-here');
  let letGo = null;  // while this tab holds the lock: lets go of it

  function show(onPress, pressable) {
    picture.hidden = false;
    button.disabled = !pressable;
    button.onclick = onPress;
  }

  function play() {
    picture.hidden = true;
    mayPlay();
    return new Promise(function (resolve) { letGo = resolve; });
  }

  function takeOver() {
    show(null, false);
    channel.postMessage('stop');
    navigator.locks.request(LOCK, play);
  }

  function isExit(error) {
    return error === 'unwind' || (error && error.name === 'ExitStatus');
  }

  // Ends this tab's program, or keeps it from starting; resolves once its saves are kept.
  function stop() {
    if (!Module.calledRun) {
      addRunDependency('playing-elsewhere');  // never removed: main does not run here
    } else if (Module.exitCode === undefined) {
      try {
        Module._dentist_stop();
      } catch (error) {
        if (!isExit(error)) throw error;
      }
    }
    return new Promise(function (resolve) { Module.persistSaveFolder(resolve); });
  }

  channel.onmessage = function (event) {
    if (event.data !== 'stop' || !letGo) return;
    const release = letGo;
    letGo = null;
    stop().then(function () {
      release();
      show(function () {
        sessionStorage.setItem(TAKE_BACK, '1');
        location.reload();
      }, true);
    });
  };

  if (sessionStorage.getItem(TAKE_BACK)) {
    sessionStorage.removeItem(TAKE_BACK);
    takeOver();
  } else {
    // A reload of the playing tab may ask before the old page's lock is let go: ask twice.
    const ask = function (again) {
      navigator.locks.request(LOCK, {ifAvailable: true}, function (lock) {
        if (lock) return play();
        if (again) setTimeout(function () { ask(false); }, 300);
        else show(takeOver, true);
      });
    };
    ask(true);
  }
})();
