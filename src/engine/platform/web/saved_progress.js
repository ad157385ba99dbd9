// Runs before the program starts. SDL's save folder (/libsdl/<organisation>/<game>) lives in the
// browser's IndexedDB: it is read in before main runs, and every save the program makes is
// copied back (Module.persistSaveFolder, called after each finished write).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('saved-progress');
  FS.syncfs(true, function (error) {
    if (error) console.error('dentist: cannot read the saved progress: ' + error);
    removeRunDependency('saved-progress');
  });
});

// One copy at a time; a save that comes in meanwhile is copied right after.
Module.savesPersisted = 0;
(function () {
  let copying = false;
  let again = false;
  Module.persistSaveFolder = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.error('dentist: cannot keep the progress in the browser: ' + error);
      else Module.savesPersisted++;
      if (again) {
        again = false;
        Module.persistSaveFolder();
      }
    });
  };
})();
