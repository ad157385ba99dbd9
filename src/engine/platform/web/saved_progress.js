// SDL's save folder (/libsdl/<organisation>/<game>) lives in the browser. IndexedDB keeps the whole
// folder: it is read in before main runs (once this tab may play, see one_tab.js) and copied back
// after every save the program makes (Module.persistSaveFolder, called after each finished write).
// That copy finishes only some time later, so the store's own files (*.json) are also put into
// localStorage at once: a reload right after a save (a tap on Accept) keeps it. On reading,
// localStorage's copy of such a file wins over IndexedDB's, which is never newer.
(function () {
  const SAVES = '/libsdl';
  const QUICK = 'dentist-save:';  // localStorage key of a file: this, then the file's path

  function quickFiles(folder, found) {
    for (const name of FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const path = folder + '/' + name;
      const mode = FS.stat(path).mode;
      if (FS.isDir(mode)) quickFiles(path, found);
      else if (FS.isFile(mode) && name.endsWith('.json')) found.push(path);
    }
    return found;
  }

  function quickKeys() {
    const keys = [];
    for (let i = 0; i < localStorage.length; i++)
      if (localStorage.key(i).startsWith(QUICK)) keys.push(localStorage.key(i));
    return keys;
  }

  let warned = false;
  // localStorage then holds the store's files as the folder has them, and no others.
  function keepQuickCopies() {
    try {
      const files = quickFiles(SAVES, []);
      for (const key of quickKeys())
        if (!files.includes(key.slice(QUICK.length))) localStorage.removeItem(key);
      for (const path of files) {
        try {
          localStorage.setItem(QUICK + path, FS.readFile(path, {encoding: 'utf8'}));
        } catch (full) {
          localStorage.removeItem(QUICK + path);  // a stale copy must not win over IndexedDB's
          throw full;
        }
      }
    } catch (error) {
      if (!warned) console.warn('dentist: saves reach the browser\'s storage only after a moment: ' + error);
      warned = true;
    }
  }

  function restoreQuickCopies() {
    try {
      for (const key of quickKeys()) {
        const path = key.slice(QUICK.length);
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, localStorage.getItem(key));
      }
    } catch (error) {
      console.warn('dentist: cannot read the quick copy of the saved progress: ' + error);
    }
  }

  // Until the progress is read in, the folder here is empty: copying it would wipe the saves.
  let loaded = false;
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(SAVES);
    FS.mount(IDBFS, {}, SAVES);
    addRunDependency('saved-progress');
    (Module.playingHere || Promise.resolve()).then(function () {
      FS.syncfs(true, function (error) {
        if (error) console.error('dentist: cannot read the saved progress: ' + error);
        restoreQuickCopies();
        loaded = true;
        removeRunDependency('saved-progress');
      });
    });
  });

  // One copy to IndexedDB at a time; a save that comes in meanwhile is copied right after. `done`,
  // if given, runs once a copy that started after this call has finished.
  Module.savesPersisted = 0;
  let copying = false;
  let again = false;
  let waiting = [];
  function copy() {
    copying = true;
    const finished = waiting;
    waiting = [];
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.error('dentist: cannot keep the progress in the browser: ' + error);
      else Module.savesPersisted++;
      if (again) {
        again = false;
        copy();
      }
      for (const done of finished) done();
    });
  }
  Module.persistSaveFolder = function (done) {
    if (!loaded) {
      if (done) done();
      return;
    }
    keepQuickCopies();
    if (done) waiting.push(done);
    if (copying) again = true;
    else copy();
  };
})();
