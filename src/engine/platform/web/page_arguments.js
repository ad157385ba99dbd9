// The page's address gives the program its options: dentist.html?autoplay&levels=1 runs
// --autoplay --levels 1. Only the game's own keys are passed on. Any other key is left out: links
// pick up tags on their way through messaging apps and newsletters (fbclid, utm_source, ...), and
// the program stops at an option it does not know.
(function () {
  // The keys a page may pass, as the program's option names; a function gives the arguments
  // itself, from the key's value.
  const GAME_KEYS = {
    'autoplay': null,            // the built-in player plays
    'levels': null,              // with autoplay: stop after this many won levels
    'level': null,               // play this level in every office visit
    'open-link': null,           // with autoplay: open an outside link once, through the parental gate
    'wrong-answer-first': null,  // with open-link: answer the gate wrong once first
    'lang': null,                // play in this language
    'mute': null,                // sound off for this visit
    'seed': null,                // a run that repeats exactly
    'safe-area': null,           // simulate a safe area
    'verbose': null,             // information lines in the console too
    // Records the run into the page's memory: offered as a download when the run ends, and any
    // time from the grown-up button.
    'record': () => ['--record', '/tmp/dentist-' + new Date().toISOString().replace(/[:.]/g, '-') + '.drec'],
  };
  const args = [];
  new URLSearchParams(location.search).forEach(function (value, key) {
    if (!Object.prototype.hasOwnProperty.call(GAME_KEYS, key)) return;
    if (GAME_KEYS[key]) {
      Array.prototype.push.apply(args, GAME_KEYS[key](value));
      return;
    }
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  Module.arguments = args;
})();
