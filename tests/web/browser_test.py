#!/usr/bin/env python3
"""Plays the browser build in headless Chromium, driven through the DevTools protocol.

Serves build-web/ on a local port and plays it as a parent's phone and a desktop would:
- taps Accept on the privacy screen with a touch and reloads 50 ms later: the answer is kept;
- loads the page with a shared link's foreign query keys (fbclid, utm_source) and the built-in
  player, which opens the store link through the parental gate (a wrong answer first) and wins one
  level: the link opened in a new tab only after the right answer, the game vibrated only after
  the player's first touch; reloads and checks the progress came back from the browser's storage;
- wins a level on a phone held in landscape, then turns it upright in the office;
- turns a tablet to portrait in the middle of a level (the turn-the-phone picture, the game held)
  and back to a phone's landscape: the office camera is fitted to the new screen;
- opens a second tab: it shows that the game is open elsewhere, takes it over with its play button
  (the first tab stops and saves), wins a level; no progress is lost, and the first tab takes the
  game back the same way;
- checks the page is an installable web app whose kept copy a new build replaces, cuts the network
  and wins a level again.
It prints the first visit's download and the office's wasm memory on the phone against their
goals. No request of the page fails (the favicon and the web app's files are served). window.open
and navigator.vibrate are replaced in the page before the game starts, so they record their calls. Screenshots land in build-web/test-shots/.
Every wait has a deadline; a failure says what was waited for. Standard library only (no
websocket package is installed).
"""
import base64
import functools
import http.server
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

SAVE_FILE = "/libsdl/TinyTeethStudio/dentist/prefs.json"
ANALYTICS_FILE = "/libsdl/TinyTeethStudio/dentist/analytics.jsonl"  # a "level_start" line per operation

# Runs in the page before its own scripts: the calls the game makes into the browser are recorded
# (and the opening is logged, so it can be ordered against the game's own lines).
RECORDER = """
window.testOpened = [];
window.testVibrations = [];  // [milliseconds, whether the player had touched the page yet]
window.open = function (url, target) {
  window.testOpened.push([String(url), String(target)]);
  console.log('test: window.open ' + url);
  return {};
};
window.testDownloads = [];
const anchorClick = HTMLAnchorElement.prototype.click;
HTMLAnchorElement.prototype.click = function () {
  if (!this.download) return anchorClick.call(this);
  const name = this.download;
  fetch(this.href).then((r) => r.arrayBuffer()).then((buffer) => {
    const bytes = new Uint8Array(buffer);
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    window.testDownloads.push([name, btoa(text)]);
  });
};
Object.defineProperty(navigator, 'vibrate', {configurable: true, value: function (pattern) {
  window.testVibrations.push([pattern, navigator.userActivation.hasBeenActive]);
  return true;
}});
"""


class Failure(Exception):
    pass


class DevTools:
    """A minimal DevTools client over a WebSocket (RFC 6455 text frames)."""

    def __init__(self, url):
        host, rest = url[len("ws://"):].split("/", 1)
        name, port = host.split(":")
        self.sock = socket.create_connection((name, int(port)), timeout=30)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET /{rest} HTTP/1.1\r\nHost: {host}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        answer = b""
        while b"\r\n\r\n" not in answer:
            answer += self.sock.recv(4096)
        if b" 101 " not in answer.split(b"\r\n")[0]:
            raise Failure(f"DevTools refused the connection: {answer[:80]!r}")
        self.buffer = answer.split(b"\r\n\r\n", 1)[1]
        self.message = b""
        self.next_id = 0
        self.events = []
        self.console = []

    def _whole_frame(self):
        """(fin, opcode, payload, size) of the frame at the buffer's start, or None while partial."""
        if len(self.buffer) < 2:
            return None
        fin, opcode, length = self.buffer[0] & 0x80, self.buffer[0] & 0x0F, self.buffer[1] & 0x7F
        start = 2
        if length >= 126:
            start += 2 if length == 126 else 8
            if len(self.buffer) < start:
                return None
            length = int.from_bytes(self.buffer[2:start], "big")
        if len(self.buffer) < start + length:
            return None
        return fin, opcode, self.buffer[start:start + length], start + length

    def _frame(self):
        # A wait that times out mid-message leaves the bytes read so far in the buffer and the
        # fragments so far in self.message, so the next read goes on where this one stopped.
        while True:
            frame = self._whole_frame()
            if frame is None:
                chunk = self.sock.recv(1 << 16)
                if not chunk:
                    raise Failure("Chromium closed the DevTools connection")
                self.buffer += chunk
                continue
            fin, opcode, payload, size = frame
            self.buffer = self.buffer[size:]
            if opcode == 0x9:  # ping
                self._send(payload, 0xA)
                continue
            if opcode == 0x8:
                raise Failure("Chromium closed the DevTools connection")
            self.message += payload
            if fin:
                message, self.message = self.message, b""
                return json.loads(message)

    def _send(self, data, opcode=0x1):
        mask = os.urandom(4)
        head = bytes([0x80 | opcode])
        n = len(data)
        head += bytes([0x80 | n]) if n < 126 else bytes([0x80 | 126]) + n.to_bytes(2, "big") \
            if n < 65536 else bytes([0x80 | 127]) + n.to_bytes(8, "big")
        self.sock.sendall(head + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))

    def _note(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
            self.console.append(text)
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append("exception: " + json.dumps(message["params"]["exceptionDetails"])[:500])
        self.events.append(message)

    def call(self, method, **params):
        self.next_id += 1
        self._send(json.dumps({"id": self.next_id, "method": method, "params": params}).encode())
        while True:
            message = self._frame()
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise Failure(f"{method} failed: {message['error']}")
                return message.get("result", {})
            self._note(message)

    def pump(self, seconds):
        """Reads events for up to `seconds`."""
        self.sock.settimeout(seconds)
        try:
            self._note(self._frame())
        except socket.timeout:
            pass
        finally:
            self.sock.settimeout(30)

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise Failure(f"page script {expression!r} threw: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def wait_for(self, what, test, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = test()
            if value:
                return value
            self.pump(0.2)
        tail = "\n  ".join(self.console[-15:])
        raise Failure(f"timed out after {seconds:.0f} s waiting for {what}; last console lines:\n  {tail}")

    def wait_for_console(self, text, seconds, start=0):
        return self.wait_for(f"the console line {text!r}",
                             lambda: any(text in line for line in self.console[start:]), seconds)


def serve(folder, answered):
    """Serves the folder; `answered` collects (path, status) of every request. A file named in the
    server's `replaced` (path: bytes) is served with those bytes instead (a new build's file)."""
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                          ".webmanifest": "application/manifest+json"}

        def do_GET(self):
            body = self.server.replaced.get(self.path.split("?")[0])
            if body is None:
                return super().do_GET()
            self.send_response(200)
            self.send_header("Content-Type", "text/javascript")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_request(self, code="-", size="-"):
            answered.append((self.path, int(code) if str(code).isdigit() else 0))

        def log_message(self, *args):
            pass

    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.replaced = {}
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_chromium(profile):
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        raise Failure("no chromium on this machine (scripts/setup.sh installs it)")
    process = subprocess.Popen(
        [chromium, "--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader", "--use-gl=angle",
         "--use-angle=swiftshader", "--no-first-run", "--no-default-browser-check", "--mute-audio",
         "--autoplay-policy=no-user-gesture-required", "--window-size=1280,720",
         f"--user-data-dir={profile}", "--remote-debugging-port=0", "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port_file = os.path.join(profile, "DevToolsActivePort")
    deadline = time.monotonic() + 30
    while not os.path.exists(port_file) or not open(port_file).read().strip():
        if time.monotonic() > deadline or process.poll() is not None:
            process.kill()
            raise Failure("chromium did not open its DevTools port within 30 s")
        time.sleep(0.1)
    port = int(open(port_file).read().split()[0])
    tab = first_tab(port)
    return process, port, DevTools(tab["webSocketDebuggerUrl"]), tab["id"]


def first_tab(port, target_id=None):
    """DevTools' description of a tab: the given one, or the first."""
    with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=10) as answer:
        pages = [t for t in json.load(answer) if t["type"] == "page" and target_id in (None, t["id"])]
    if not pages:
        raise Failure(f"no tab {target_id} among Chromium's pages")
    return pages[0]


def prepare(tools):
    """The recorder in every page, touch input, a 1280x720 window."""
    tools.call("Runtime.enable")
    tools.call("Page.enable")
    tools.call("Page.addScriptToEvaluateOnNewDocument", source=RECORDER)
    tools.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=2)
    tools.call("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1, mobile=False)


def open_page(tools, url, first_frame_seconds):
    start = len(tools.console)
    tools.call("Page.navigate", url=url)
    tools.wait_for("the page's first drawn frame", lambda: tools.evaluate(
        "typeof Module === 'object' && Module.firstFrameAt !== undefined"), first_frame_seconds)
    return start, tools.evaluate("Module.firstFrameAt")


# The whole first visit's download (the page, everything it fetched and its service worker kept)
# may be at most this.
DOWNLOAD_GOAL = 12 * 1024 * 1024


def downloaded_bytes(folder, answered):
    """The bytes of the files the server sent whole (status 200) so far."""
    files = [os.path.join(folder, path.split("?")[0].lstrip("/")) for path, code in answered if code == 200]
    return sum(os.path.getsize(file) for file in files if os.path.isfile(file))


def saved_preferences(tools):
    text = tools.evaluate(f"FS.analyzePath('{SAVE_FILE}').exists ? FS.readFile('{SAVE_FILE}', "
                          "{encoding: 'utf8'}) : ''")
    if not text:
        return {}
    # The game's own entries hold versioned JSON text: {"m_Version": ..., "m_Value": ...}.
    def value(entry):
        try:
            return json.loads(entry["value"])["m_Value"]
        except (TypeError, ValueError, KeyError):
            return entry["value"]
    return {key: value(entry) for key, entry in json.loads(text)["entries"].items()}


def store_url(folder):
    with open(os.path.join(folder, "stage", "data", "project.json")) as project:
        return json.load(project)["storeUrl"]


def check_link_opened(tools, start, url):
    """The link opened once, in a new tab, and only after the gate's right answer."""
    lines = tools.console[start:]

    def first(text):
        return next((i for i, line in enumerate(lines) if text in line), None)
    wrong, right, opened = first("Parental gate: wrong answer"), first("Parental gate: right answer"), \
        first("test: window.open")
    if wrong is None or right is None or wrong > right:
        raise Failure(f"the gate was not answered wrong and then right (wrong at {wrong}, right at {right})")
    if opened is None or opened < right:
        raise Failure("window.open was not called after the gate's right answer" if opened is None else
                      f"window.open was called before the gate's right answer: {lines[opened]!r}")
    calls = tools.evaluate("window.testOpened")
    if calls != [[url, "_blank"]]:
        raise Failure(f"window.open calls {calls!r}; expected one, [{url!r}, '_blank']")


def check_recording(tools, played):
    """The run's recording, offered as a download when it ended, replays on the desktop to the same record."""
    name, data = tools.wait_for("the recording offered as a download at the run's end",
                                lambda: (tools.evaluate("window.testDownloads") or [None])[0], 20)
    recording = base64.b64decode(data)
    if not name.endswith(".drec") or recording[:4] != b"DREC":
        raise Failure(f"the download {name!r} ({len(recording)} bytes) is not a recording")
    desktop = os.environ.get("DENTIST", "build/dentist")
    if not os.path.exists(desktop):
        return f"recording of {len(recording)} bytes downloaded (no desktop build to replay it: {desktop})"
    with tempfile.TemporaryDirectory(prefix="dentist-web-replay-") as folder:
        file = os.path.join(folder, name)
        with open(file, "wb") as out:
            out.write(recording)
        run = subprocess.run([desktop, "--headless", "--replay", file, "--save-dir", os.path.join(folder, "save")],
                             capture_output=True, text=True, timeout=120)
        if run.returncode != 0:
            raise Failure(f"the desktop replay of the browser's recording failed: {run.stderr.strip()}")
        with open(os.path.join(folder, "save", "prefs.json")) as f:
            entry = json.load(f)["entries"]["playedGamesCount"]
        replayed = json.loads(entry["value"])["m_Value"]
        if replayed != played:
            raise Failure(f"the desktop replay ended with playedGamesCount {replayed}, the browser's run with {played}")
    return f"its recording ({len(recording)} bytes) replayed on the desktop to the same playedGamesCount"


def tap(tools, x, y):
    point = [{"x": x, "y": y, "id": 1}]
    tools.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
    tools.pump(0.15)
    tools.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def screenshot(tools, shots, name):
    shot = tools.call("Page.captureScreenshot", format="png")
    path = os.path.join(shots, name)
    with open(path, "wb") as out:
        out.write(base64.b64decode(shot["data"]))
    return path


def shown(tools, element):
    return tools.evaluate(f"!document.getElementById('{element}').hidden")


def tap_element(tools, element):
    box = tools.evaluate(f"(() => {{ const r = document.getElementById('{element}').getBoundingClientRect(); "
                         "return [r.x + r.width / 2, r.y + r.height / 2]; })()")
    tap(tools, *box)


def play_level(tools, url, start_seconds=60):
    """Opens the page with the built-in player for one level; returns the console's start."""
    start, _ = open_page(tools, url, start_seconds)
    tools.wait_for_console("autoplay: level 1 won", 150, start)
    return start


def wait_saved_and_exited(tools):
    """The program exited with 0 and its last save reached the browser's storage."""
    tools.wait_for("the program's exit", lambda: tools.evaluate("Module.exitCode !== undefined"), 60)
    code = tools.evaluate("Module.exitCode")
    if code != 0:
        raise Failure(f"the program exited with {code}")
    tools.wait_for("the last save copied to the browser's storage",
                   lambda: tools.evaluate("Module.savesPersisted") > 0, 20)
    tools.pump(1.0)
    return saved_preferences(tools).get("playedGamesCount")


def check_reload_keeps_accept(tools, base):
    """A reload 50 ms after the tap on Accept keeps the answer. Returns when the first frame came."""
    _, first_frame = open_page(tools, base + "?verbose", 60)
    tools.pump(1.5)
    tap(tools, *ACCEPT_BUTTON)
    time.sleep(0.05)
    open_page(tools, base, 60)
    if saved_preferences(tools).get("gdpr") is not True:
        raise Failure(f"the privacy answer was lost by a reload 50 ms after a tap on Accept at {ACCEPT_BUTTON}")
    return first_frame


def check_vibrations(tools):
    vibrations = tools.evaluate("window.testVibrations")
    if not vibrations or not all(isinstance(ms, (int, float)) and ms > 0 for ms, _ in vibrations):
        raise Failure(f"the level vibrated with {vibrations!r}; expected at least one call of positive milliseconds")
    early = [ms for ms, touched in vibrations if not touched]
    if early:
        raise Failure(f"{len(early)} vibration(s) before the player first touched the page")
    return len(vibrations)


def operations_started(tools):
    return tools.evaluate(f"FS.analyzePath('{ANALYTICS_FILE}').exists ? FS.readFile('{ANALYTICS_FILE}', "
                          "{encoding: 'utf8'}).split('\"level_start\"').length - 1 : 0")


# A phone (CSS pixels upright, device pixel ratio) and the office's wasm memory goal there.
PHONE = (390, 844, 3)
MEMORY_GOAL_MB = 300


def wasm_memory_mb(tools):
    return tools.evaluate("HEAP8.length") / 1e6


def phone_office_memory(tools, base, shots):
    """The wasm memory (which never shrinks) after the built-in player won a level on a phone held
    in landscape, and after the phone was then turned upright in the office."""
    width, height, ratio = PHONE
    tools.call("Emulation.setDeviceMetricsOverride", width=height, height=width, deviceScaleFactor=ratio, mobile=True)
    start, _ = open_page(tools, base + "?verbose&autoplay&levels=1", 60)
    # Software rendering of a phone's 2532x1170 pixels: a level takes about 70 s on a quiet machine.
    tools.wait_for_console("autoplay: level 1 won", 300, start)
    memory = {"landscape": wasm_memory_mb(tools)}
    tools.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio, mobile=True)
    tools.pump(1.5)  # the win popup stays for 3 s
    memory["portrait"] = wasm_memory_mb(tools)
    shot = screenshot(tools, shots, "web_phone_upright_office.png")
    tools.call("Emulation.setDeviceMetricsOverride", width=height, height=width, deviceScaleFactor=ratio, mobile=True)
    wait_saved_and_exited(tools)  # the game goes on once the phone lies again
    tools.call("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1, mobile=False)
    return memory, shot


def check_turned_mid_level(tools, base, shots):
    """A tablet turned upright mid-level shows the picture and holds the game; turned back to a
    phone's landscape, the office is fitted to the new screen."""
    tools.call("Emulation.setDeviceMetricsOverride", width=1024, height=768, deviceScaleFactor=1, mobile=True)
    start, _ = open_page(tools, base + "?verbose&autoplay&levels=1", 60)
    begun = operations_started(tools)
    tools.wait_for_console("Office camera: 19.2 units across a 1024x768 screen", 60, start)
    tools.wait_for("the level's second operation", lambda: operations_started(tools) >= begun + 2, 90)
    tools.pump(1.0)
    tablet = screenshot(tools, shots, "web_office_4x3.png")
    tools.call("Emulation.setDeviceMetricsOverride", width=768, height=1024, deviceScaleFactor=1, mobile=True)
    tools.wait_for("the turn-the-phone picture", lambda: shown(tools, "turn-phone"), 10)
    frames = tools.evaluate("Module.framesRun")
    tools.pump(1.5)
    held = tools.evaluate("[Module.framesRun, Module.SDL2 && Module.SDL2.audioContext ? "
                          "Module.SDL2.audioContext.state : 'none']")
    if held[0] != frames or held[1] == "running":
        raise Failure(f"the game went on while upright: frames {frames} then {held[0]}, audio {held[1]}")
    turn = screenshot(tools, shots, "web_turn_phone.png")
    tools.call("Emulation.setDeviceMetricsOverride", width=844, height=390, deviceScaleFactor=2, mobile=True)
    mark = len(tools.console)
    tools.wait_for_console("Office camera: ", 10, mark)
    relaid = tools.console[next(i for i in range(mark, len(tools.console)) if "Office camera: " in tools.console[i])]
    if "1688x780" not in relaid or shown(tools, "turn-phone"):
        raise Failure(f"after turning back the office was not fitted to the 1688x780 screen: {relaid!r}")
    tools.pump(3.0)
    office = screenshot(tools, shots, "web_office_relaid.png")
    tools.wait_for_console("autoplay: level 1 won", 150, start)
    played = wait_saved_and_exited(tools)
    tools.call("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1, mobile=False)
    return played, [tablet, turn, office]


def check_second_tab(tools, first, port, base, shots, played):
    """A second tab shows the game is open elsewhere, takes it over (the first tab stops and saves)
    and wins a level; no progress is lost, and the first tab takes the game back."""
    open_page(tools, base, 60)
    target = tools.call("Target.createTarget", url="about:blank")["targetId"]
    second = DevTools(first_tab(port, target)["webSocketDebuggerUrl"])
    try:
        prepare(second)
        second.call("Page.navigate", url=base + "?verbose&autoplay&levels=1")
        second.wait_for("the open-elsewhere picture in the second tab", lambda: second.evaluate(
            "typeof Module === 'object' && !document.getElementById('open-elsewhere').hidden"), 30)
        second.pump(1.0)
        if second.evaluate("Boolean(Module.calledRun)"):
            raise Failure("the second tab started the game while the first one played")
        pictures = [screenshot(second, shots, "web_open_elsewhere.png")]
        start = len(second.console)
        tap_element(second, "play-here")
        second.wait_for_console("autoplay: level 1 won", 180, start)
        tools.wait_for("the first tab stopped and showing the open-elsewhere picture", lambda: tools.evaluate(
            "Module.exitCode !== undefined && !document.getElementById('open-elsewhere').hidden"), 20)
        won = wait_saved_and_exited(second)
        if won != played + 1:
            raise Failure(f"the second tab's level counted from {won - 1}, not from the first tab's {played}")
        tools.call("Target.activateTarget", targetId=first)
        pictures.append(screenshot(tools, shots, "web_stopped_for_other_tab.png"))
        tools.call("Target.activateTarget", targetId=target)
        open_page(second, base, 60)
        if saved_preferences(second).get("playedGamesCount") != won:
            raise Failure(f"progress lost across tabs: {won} won, a fresh load reads "
                          f"{saved_preferences(second).get('playedGamesCount')}")
    finally:
        tools.call("Target.closeTarget", targetId=target)
    # The first tab takes the game back with its play button.
    tools.call("Target.activateTarget", targetId=first)
    tap_element(tools, "play-here")
    tools.wait_for("the first tab playing again", lambda: tools.evaluate(
        "typeof Module === 'object' && Module.firstFrameAt !== undefined && "
        "document.getElementById('open-elsewhere').hidden"), 60)
    if saved_preferences(tools).get("playedGamesCount") != won:
        raise Failure(f"the first tab took the game back with {saved_preferences(tools).get('playedGamesCount')} "
                      f"games played, not {won}")
    return won, pictures


def kept_files(tools):
    """{cache name: [file, ...]} of the service worker's caches, once it is ready."""
    return tools.evaluate("navigator.serviceWorker.ready.then(() => caches.keys()).then((names) => "
                          "Promise.all(names.map((n) => caches.open(n).then((c) => c.keys()).then((requests) => "
                          "[n, requests.map((r) => new URL(r.url).pathname.slice(1))]))))"
                          ".then((pairs) => Object.fromEntries(pairs))", await_promise=True)


def check_offline(tools, server, folder, base, played):
    """The page is an installable web app whose worker keeps the build; a new build served
    replaces the kept copy; with the server gone the page starts and wins a level."""
    kept = kept_files(tools)
    files = [file for names in kept.values() for file in names]
    for needed in ("dentist.html", "dentist.js", "dentist.wasm", "dentist.data", "manifest.webmanifest", "icon.svg"):
        if needed not in files:
            raise Failure(f"the service worker keeps no {needed} (it keeps {kept})")
    errors = tools.call("Page.getInstallabilityErrors")["installabilityErrors"]
    if errors:
        raise Failure(f"the page is not an installable web app: {errors}")
    # A new build: its worker differs by its version.
    with open(os.path.join(folder, "sw.js"), "rb") as worker:
        current = worker.read()
    old = next(iter(kept))
    version = old[len("dentist-"):].encode()
    server.replaced["/sw.js"] = current.replace(version, b"0123456789abcdef")
    open_page(tools, base, 60)
    tools.wait_for("the new build's worker keeping the files in place of the old one", lambda: {
        name: sorted(names) for name, names in kept_files(tools).items()} == {
        "dentist-0123456789abcdef": sorted(kept[old])}, 60)
    server.shutdown()
    server.server_close()
    play_level(tools, base + "?verbose&autoplay&levels=1")
    won = wait_saved_and_exited(tools)
    if won != played + 1:
        raise Failure(f"offline the level counted from {won - 1}, not from {played}")
    return len(files)


def run(folder, shots):
    answered = []
    server = serve(folder, answered)
    base = f"http://127.0.0.1:{server.server_address[1]}/dentist.html"
    profile = tempfile.mkdtemp(prefix="dentist-chromium-")
    process, port, tools, first = start_chromium(profile)
    try:
        prepare(tools)
        took = {}
        began = time.monotonic()

        # First visit: the privacy screen, accepted with a finger; a reload right after keeps it.
        first_frame = check_reload_keeps_accept(tools, base)
        tools.evaluate("navigator.serviceWorker.ready.then(() => true)", await_promise=True)
        download = downloaded_bytes(folder, answered)
        took["privacy"] = time.monotonic() - began

        # A shared link's tags are left out; the built-in player opens the store link through the
        # gate and wins one level, recorded. A key press early on is the player's first touch of the page.
        began = time.monotonic()
        start, _ = open_page(tools, base + "?fbclid=IwAR0abc&verbose&autoplay&levels=1&open-link=store"
                             "&wrong-answer-first&record&utm_source=x", 60)
        tools.call("Input.dispatchKeyEvent", type="keyDown", key="a", code="KeyA", text="a")
        tools.call("Input.dispatchKeyEvent", type="keyUp", key="a", code="KeyA")
        tools.wait_for_console("autoplay: level 1 won", 150, start)
        check_link_opened(tools, start, store_url(folder))
        vibrations = check_vibrations(tools)
        shot_won = screenshot(tools, shots, "web_level_won.png")
        tools.wait_for_console("1 level(s) won, back in the reception", 60, start)
        played = wait_saved_and_exited(tools)
        replayed = check_recording(tools, played)

        # Third visit: the progress is back after the reload.
        open_page(tools, base, 60)
        after = saved_preferences(tools)
        if played is None or after.get("playedGamesCount") != played or after.get("gdpr") is not True:
            raise Failure(f"progress lost on reload: before {played!r}, after {after!r}")

        # The canvas follows a resized window and its device pixel ratio.
        tools.call("Emulation.setDeviceMetricsOverride", width=900, height=600, deviceScaleFactor=2, mobile=False)
        tools.wait_for("the canvas at 1800x1200 pixels after the window became 900x600 at ratio 2",
                       lambda: tools.evaluate("[Module.canvas.width, Module.canvas.height]") == [1800, 1200], 10)
        tools.call("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1, mobile=False)
        took["first level"] = time.monotonic() - began

        began = time.monotonic()
        memory, shot_phone = phone_office_memory(tools, base, shots)
        took["phone"] = time.monotonic() - began

        began = time.monotonic()
        played, turned = check_turned_mid_level(tools, base, shots)
        took["turned"] = time.monotonic() - began
        began = time.monotonic()
        played, tabs = check_second_tab(tools, first, port, base, shots, played)
        took["two tabs"] = time.monotonic() - began
        began = time.monotonic()
        failed = [(path, code) for path, code in answered if code >= 400]
        if failed:
            raise Failure(f"requests that failed: {failed}")
        kept = check_offline(tools, server, folder, base, played)
        played += 1
        took["offline"] = time.monotonic() - began
        print(f"web test: first frame {first_frame / 1000:.2f} s after page load (goal at most 2 s); privacy answer "
              f"kept by a reload 50 ms after Accept; fbclid and utm_source left out; store link opened in a new tab "
              f"after the gate's right answer, none after the wrong one; {vibrations} vibrations, all after the first "
              f"touch; level won and kept across a reload; {replayed}; the office fitted again after turning mid-level; a second "
              f"tab took over with nothing lost; {len(answered)} requests, none failed; {kept} files kept offline and "
              f"kept again for a new build; a level won offline; playedGamesCount {played}")
        print(f"web test: first visit downloaded {download / 1048576:.2f} MiB (goal at most {DOWNLOAD_GOAL >> 20} MiB)")
        print(f"web test: wasm memory in the office on a {PHONE[0]}x{PHONE[1]} phone at ratio {PHONE[2]}: "
              + ", ".join(f"{mb:.0f} MB {side}" for side, mb in memory.items()) + f" (goal at most {MEMORY_GOAL_MB} MB)")
        if download > DOWNLOAD_GOAL:
            print("web test: warning: the first visit's download is over its goal", file=sys.stderr)
        if max(memory.values()) > MEMORY_GOAL_MB:
            print("web test: warning: the office's wasm memory is over its goal", file=sys.stderr)
        print("web test: took " + ", ".join(f"{name} {seconds:.0f} s" for name, seconds in took.items()))
        print("web test: screenshots " + ", ".join([shot_won, shot_phone] + turned + tabs))
    finally:
        process.kill()
        process.wait(timeout=10)
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


# Centre of the privacy screen's Accept button in the 1280x720 window.
ACCEPT_BUTTON = (640, 493)

if __name__ == "__main__":
    # A time limit from outside still closes Chromium and the server on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("web test FAILED: stopped from outside (time limit)"))
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    shots = os.path.join(folder, "test-shots")
    os.makedirs(shots, exist_ok=True)
    try:
        run(folder, shots)
    except Failure as failure:
        print(f"web test FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
