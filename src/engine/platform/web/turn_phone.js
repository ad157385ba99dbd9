// The game is made for landscape. While the page is taller than wide (a phone held upright, a tall
// desktop window) a picture asks to turn the phone and the game waits: no frame runs, so nothing
// moves and the music stops, until the page is wide again. The program asks Module.framesHeld
// before each frame.
(function () {
  const picture = document.getElementById('turn-phone');
  let resumeAudio = false;
  function check() {
    const upright = window.innerHeight > window.innerWidth;
    if (upright === Boolean(Module.framesHeld)) return;
    Module.framesHeld = upright;
    picture.hidden = !upright;
    // The sound the program queued before the wait stops at once too.
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (upright && audio && audio.state === 'running') {
      audio.suspend();
      resumeAudio = true;
    } else if (!upright && resumeAudio) {
      resumeAudio = false;
      if (audio) audio.resume();
    }
  }
  window.addEventListener('resize', check);
  window.addEventListener('orientationchange', check);
  check();
})();
