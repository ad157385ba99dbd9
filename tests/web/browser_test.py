#!/usr/bin/env python3
"""Plays the browser build in headless Chromium, driven through the DevTools protocol.

Serves build-web/ on a local port, taps Accept on the privacy screen with a touch, reloads with
the built-in player, which opens the store link through the parental gate (a wrong answer first)
and wins one level, checks the link opened in a new tab only after the right answer, that the
game vibrated, and saves a screenshot; then reloads once more and checks the progress came back
from the browser's storage. window.open and navigator.vibrate are replaced in the page before the
game starts, so they record their calls. Every wait has a deadline; a failure says what was
waited for. Standard library only (no websocket package is installed).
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

# Runs in the page before its own scripts: the calls the game makes into the browser are recorded
# (and the opening is logged, so it can be ordered against the game's own lines).
RECORDER = """
window.testOpened = [];
window.testVibrations = [];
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
  window.testVibrations.push(pattern);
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

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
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


def serve(folder):
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

        def log_message(self, *args):
            pass

    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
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
    with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=10) as answer:
        pages = [t for t in json.load(answer) if t["type"] == "page"]
    return process, DevTools(pages[0]["webSocketDebuggerUrl"])


def open_page(tools, url, first_frame_seconds):
    start = len(tools.console)
    tools.call("Page.navigate", url=url)
    tools.wait_for("the page's first drawn frame", lambda: tools.evaluate(
        "typeof Module === 'object' && Module.firstFrameAt !== undefined"), first_frame_seconds)
    return start, tools.evaluate("Module.firstFrameAt")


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


def run(folder, shots):
    server = serve(folder)
    base = f"http://127.0.0.1:{server.server_address[1]}/dentist.html"
    profile = tempfile.mkdtemp(prefix="dentist-chromium-")
    process, tools = start_chromium(profile)
    try:
        tools.call("Runtime.enable")
        tools.call("Page.enable")
        tools.call("Page.addScriptToEvaluateOnNewDocument", source=RECORDER)
        tools.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=2)
        tools.call("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1, mobile=False)

        # First visit: the privacy screen, accepted with a finger.
        start, first_frame = open_page(tools, base + "?verbose", 60)
        tools.pump(1.5)
        tap(tools, *ACCEPT_BUTTON)
        tools.wait_for(f"the privacy answer saved in the browser after a tap on Accept at {ACCEPT_BUTTON}", lambda: saved_preferences(tools).get("gdpr")
                       is True and tools.evaluate("Module.savesPersisted > 0"), 20)

        # Second visit, recorded: the built-in player opens the store link through the gate and wins one level.
        start, _ = open_page(tools, base + "?verbose&autoplay&levels=1&open-link=store&wrong-answer-first&record", 60)
        tools.wait_for_console("autoplay: level 1 won", 150, start)
        check_link_opened(tools, start, store_url(folder))
        vibrations = tools.evaluate("window.testVibrations")
        if not vibrations or not all(isinstance(v, (int, float)) and v > 0 for v in vibrations):
            raise Failure(f"the level vibrated with {vibrations!r}; expected at least one call of positive milliseconds")
        shot = tools.call("Page.captureScreenshot", format="png")
        with open(os.path.join(shots, "web_level_won.png"), "wb") as out:
            out.write(base64.b64decode(shot["data"]))
        tools.wait_for_console("1 level(s) won, back in the reception", 60, start)
        tools.wait_for("the program's exit", lambda: tools.evaluate("Module.exitCode !== undefined"), 30)
        code = tools.evaluate("Module.exitCode")
        if code != 0:
            raise Failure(f"the program exited with {code}")
        played = saved_preferences(tools).get("playedGamesCount")
        replayed = check_recording(tools, played)
        tools.wait_for("the last save copied to the browser's storage",
                       lambda: tools.evaluate("Module.savesPersisted") > 0, 20)
        tools.pump(1.0)

        # Third visit: the progress is back after the reload.
        open_page(tools, base, 60)
        after = saved_preferences(tools)
        if played is None or after.get("playedGamesCount") != played or after.get("gdpr") is not True:
            raise Failure(f"progress lost on reload: before {played!r}, after {after!r}")

        # The canvas follows a resized window and its device pixel ratio.
        tools.call("Emulation.setDeviceMetricsOverride", width=900, height=600, deviceScaleFactor=2, mobile=False)
        tools.wait_for("the canvas at 1800x1200 pixels after the window became 900x600 at ratio 2",
                       lambda: tools.evaluate("[Module.canvas.width, Module.canvas.height]") == [1800, 1200], 10)
        print(f"web test: first frame {first_frame / 1000:.2f} s after page load (goal at most 2 s); "
              f"store link opened in a new tab after the gate's right answer, none after the wrong one; "
              f"{len(vibrations)} vibrations; level won; playedGamesCount {played} kept across a reload; {replayed}; screenshot "
              f"{os.path.join(shots, 'web_level_won.png')}")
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
