#!/usr/bin/env python3
"""The browser build played in headless Chromium, as a player would.

Serves build/web/site, opens it in headless Chromium (SwiftShader gives WebGL2), waits for the menu,
clicks Missions with the mouse and taps level 1 with a finger, waits for the game's HUD and takes a screenshot,
raises the height slider with a gamepad's stick (a stand-in pad with the browsers' standard layout); then reloads the page and checks that the progress (the preference store in IndexedDB) came back, and
that the settings' fullscreen switch takes the page fullscreen and back.
Prints the figures for the issue note: download size, time to the first frame, frame time.
"""
import argparse
import base64
import gzip
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from devtools import DevToolsPage  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]


def wait_for(what, probe, timeout):
    """Polls `probe` until it returns something true; fails naming `what` after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.25)
    raise TimeoutError(f"timed out after {timeout:.0f} s waiting for {what}")


def start_server(site):
    server = subprocess.Popen([sys.executable, str(ROOT / "scripts/web_server.py"), str(site), "--port", "0",
                               "--quiet"], stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    match = re.search(r"http://127\.0\.0\.1:(\d+)/", line)
    if not match:
        server.kill()
        raise RuntimeError(f"the web server did not start: {line!r}")
    return server, f"http://127.0.0.1:{match.group(1)}/"


def start_browser(profile, width, height):
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        raise RuntimeError("chromium is not installed (scripts/setup-web installs it)")
    browser = subprocess.Popen([chromium, "--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader",
                                "--use-angle=swiftshader", "--ignore-gpu-blocklist", "--no-first-run",
                                "--autoplay-policy=user-gesture-required", f"--window-size={width},{height}",
                                f"--user-data-dir={profile}", "--remote-debugging-port=0", "about:blank"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port_file = pathlib.Path(profile) / "DevToolsActivePort"
    wait_for("Chromium's DevTools port", lambda: port_file.exists() and port_file.read_text().strip(), 30)
    port = int(port_file.read_text().split()[0])
    targets = wait_for("Chromium's first page", lambda: [t for t in json.load(
        urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list")) if t["type"] == "page"], 30)
    return browser, DevToolsPage(targets[0]["webSocketDebuggerUrl"])


def ui_centre(page, path):
    answer = page.evaluate(f"Module.ccall('quen_ui_centre', 'string', ['string'], [{json.dumps(path)}])")
    return json.loads(answer) if answer else None


def click(page, path, finger=False):
    """A left click (or a tap, with `finger`) at the centre of the UI object, through the browser's own
    input events."""
    where = wait_for(f"{path} to be shown", lambda: (c := ui_centre(page, path)) and c["active"] and c, 30)
    if finger:
        point = {"x": where["x"], "y": where["y"], "id": 1}
        page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        return
    for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
        page.call("Input.dispatchMouseEvent", type=kind, x=where["x"], y=where["y"], button="left",
                  clickCount=1)


def open_game(page, url, timeout):
    started = time.monotonic()
    page.call("Page.navigate", url=url)
    wait_for("the game's first frame", lambda: page.evaluate("document.body && document.body.dataset.state"),
             timeout)
    state = page.evaluate("document.body.dataset.state")
    if state != "running":
        raise RuntimeError("the page says: " + page.evaluate("document.getElementById('status').textContent"))
    return time.monotonic() - started


def frame_time(page, seconds):
    """The mean interval between animation frames over `seconds`, in milliseconds."""
    return page.evaluate(f"""new Promise(done => {{
        const times = [];
        const tick = now => {{ times.push(now); if (now - times[0] < {seconds * 1000}) requestAnimationFrame(tick);
            else done((times[times.length - 1] - times[0]) / (times.length - 1)); }};
        requestAnimationFrame(tick); }})""")


# A pad with the browsers' standard layout, its right stick's y (down positive) in window.padRightY.
FAKE_GAMEPAD = """window.padRightY = 0; navigator.getGamepads = () => [{
    id: 'browser test pad', index: 0, connected: true, mapping: 'standard', timestamp: performance.now(),
    axes: [0, 0, 0, window.padRightY], buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))}];
    true"""


def check_gamepad(page):
    """The right stick pushed up raises the height slider, as on the desktop, and lets it go back."""
    handle = "Controls/HeightSlider/HandleArea/Handle"
    rest = wait_for("the height slider", lambda: ui_centre(page, handle), 10)["y"]
    page.evaluate(FAKE_GAMEPAD)
    page.evaluate("window.padRightY = -1, true")
    wait_for("the stick to raise the height slider", lambda: ui_centre(page, handle)["y"] < rest - 20, 10)
    page.evaluate("window.padRightY = 0, true")
    wait_for("the slider back at rest", lambda: abs(ui_centre(page, handle)["y"] - rest) < 1, 10)
    page.evaluate("navigator.getGamepads = () => [], true")


def stored_prefs(page):
    return page.evaluate("JSON.parse(FS.readFile('/data/prefs.json', {encoding: 'utf8'}))")


def download_size(site):
    sizes = {}
    for name in ("quenmoor.wasm", "quenmoor.data", "quenmoor.js", "quenmoor.worker.js", "index.html"):
        path = site / name
        if path.exists():
            sizes[name] = len(gzip.compress(path.read_bytes(), 9))
    return sizes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default=str(ROOT / "build/web/site"))
    parser.add_argument("--screenshot", default=str(ROOT / "build/web/browser-test.png"))
    parser.add_argument("--size", default="1280x720", help="window size, WIDTHxHEIGHT")
    parser.add_argument("--timeout", type=float, default=180, help="seconds to wait for the first frame")
    args = parser.parse_args()
    site = pathlib.Path(args.site)
    if not (site / "quenmoor.wasm").exists():
        print(f"browser test: {site} has no build; run scripts/web --build-only", file=sys.stderr)
        return 1
    width, height = (int(v) for v in args.size.split("x"))
    server, url = start_server(site)
    profile = tempfile.mkdtemp(prefix="quenmoor-chromium-")
    browser = page = None
    try:
        browser, page = start_browser(profile, width, height)
        page.call("Page.enable")
        page.call("Runtime.enable")
        first_frame = open_game(page, url, args.timeout)
        print(f"browser test: first frame after {first_frame:.1f} s")
        click(page, "Canvas/Modes/MissionsButton")
        # The level by touch, as on a phone.
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        click(page, "Canvas/Levels/Level1", finger=True)
        wait_for("the game's HUD", lambda: (c := ui_centre(page, "HUD/GameScreen")) and c["active"], 120)
        # A few frames in the world before the picture and the measurement.
        time.sleep(3)
        print(f"browser test: game scene frame time {frame_time(page, 5):.1f} ms")
        shot = page.call("Page.captureScreenshot", format="png")
        pathlib.Path(args.screenshot).write_bytes(base64.b64decode(shot["data"]))
        print(f"browser test: screenshot of the game in {args.screenshot}")
        check_gamepad(page)
        print("browser test: the gamepad's stick drives the height slider")

        # Hiding the page saves the progress, as a tab switch or a reload does.
        page.call("Emulation.setFocusEmulationEnabled", enabled=False)
        page.evaluate("document.dispatchEvent(new Event('visibilitychange')), true")
        before = wait_for("the progress to be saved", lambda: stored_prefs(page), 10)
        time.sleep(1)
        open_game(page, url, args.timeout)
        after = stored_prefs(page)
        if after != before:
            print(f"browser test: FAILED: progress after the reload {after} differs from {before}", file=sys.stderr)
            return 1
        print(f"browser test: progress survived the reload ({len(after)} keys)")

        # The settings' fullscreen switch takes the page fullscreen and back, by the click that turns it.
        click(page, "Canvas/Modes/SettingsButton")
        for wanted in (True, False):
            click(page, "SettingsPanel/Window/Fullscreen")
            # Done once the game has drawn a frame at the new size, where the next click is aimed.
            wait_for(f"fullscreen {'on' if wanted else 'off'}", lambda: page.evaluate(
                "(c => (document.fullscreenElement === c) === " + json.dumps(wanted)
                + " && c.width === Math.round(c.clientWidth * devicePixelRatio))(document.getElementById('canvas'))"), 10)
        print("browser test: fullscreen follows the setting")
        sizes = download_size(site)
        print("browser test: download (gzip -9): " + ", ".join(f"{n} {s / 1e6:.2f} MB" for n, s in sizes.items())
              + f"; total {sum(sizes.values()) / 1e6:.2f} MB")
        problems = [line for line in page.console if line.startswith(("warning", "error"))]
        print(f"browser test: {len(problems)} console warnings and errors" + "".join(f"\n  {p}" for p in problems[:20]))
        print("1 passed, 0 failed")
        return 0
    finally:
        if page:
            page.close()
        if browser:
            browser.terminate()
            browser.wait(10)
        server.terminate()
        server.wait(10)
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
