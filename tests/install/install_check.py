#!/usr/bin/env python3
"""Installs the build into a temporary prefix and checks that the result is a game on its own.

Exits non-zero with one line per fault. The desktop entry and the AppStream metadata are validated
with desktop-file-validate and appstreamcli when they are installed (scripts/setup installs them).
"""
import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

ICON_SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
faults = []


def fault(text):
    faults.append(text)
    print("FAULT: " + text)


def run(command, cwd, timeout=240):
    result = subprocess.run(command, cwd=cwd, capture_output=True, text=True, timeout=timeout)
    return result.returncode, result.stdout, result.stderr


def png_size(path):
    with open(path, "rb") as png:
        head = png.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_files(prefix, app_id):
    share = os.path.join(prefix, "share")
    data = os.path.join(share, "quenmoor")
    for program in ["quenmoor", "quenmoor-sim"]:
        path = os.path.join(prefix, "bin", program)
        if not os.access(path, os.X_OK):
            fault(path + " is missing or not executable")
    for relative in ["project.json", "scenes/game.json", "scenes/menu.json", "terrain/world.json"]:
        if not os.path.isfile(os.path.join(data, relative)):
            fault("share/quenmoor/" + relative + " is missing")
    sounds = os.path.join(data, "sound")
    if not os.path.isdir(sounds) or not any(name.endswith(".wav") for name in os.listdir(sounds)):
        fault("share/quenmoor/sound/ holds no generated .wav clips")
    for size in ICON_SIZES:
        icon = os.path.join(share, "icons/hicolor/%dx%d/apps/%s.png" % (size, size, app_id))
        if not os.path.isfile(icon):
            fault(icon + " is missing")
        elif png_size(icon) != (size, size):
            fault("%s is not a %dx%d PNG" % (icon, size, size))
    desktop = os.path.join(share, "applications", app_id + ".desktop")
    metainfo = os.path.join(share, "metainfo", app_id + ".metainfo.xml")
    for path in [desktop, metainfo]:
        if not os.path.isfile(path):
            fault(path + " is missing")
    return desktop, metainfo


def check_programs(prefix, outside, version):
    sim = os.path.join(prefix, "bin", "quenmoor-sim")
    for program in ["quenmoor", "quenmoor-sim"]:
        code, out, err = run([os.path.join(prefix, "bin", program), "--version"], outside)
        if code != 0 or not out.startswith("%s %s" % (program, version)):
            fault("%s --version said %r (exit %d, %s)" % (program, out, code, err.strip()))

    # The game scene, a few frames, from a folder far from the source tree: it must find its assets
    # and say nothing alarming to a player who configured nothing.
    dump = os.path.join(outside, "game.json")
    code, _, err = run([sim, "--scene", "game", "--frames", "30", "--dump", dump], outside)
    if code != 0:
        fault("the installed quenmoor-sim failed on the game scene (exit %d): %s" % (code, err.strip()))
    else:
        with open(dump) as f:
            log = json.load(f)["log"]
        for line in log:
            if line["level"] != "info":
                fault("the game scene logged a %s: %s" % (line["level"], line["text"]))

    # A scene that only the installed copy has: found only if the assets come from the prefix.
    marker = "installed-only"
    with open(os.path.join(prefix, "share/quenmoor/scenes", marker + ".json"), "w") as f:
        f.write('{"objects": []}\n')
    code, _, err = run([sim, "--scene", marker, "--frames", "2"], outside)
    if code != 0:
        fault("the installed quenmoor-sim does not read its assets from the prefix: " + err.strip())


def check_desktop_files(desktop, metainfo, outside):
    validate = shutil.which("desktop-file-validate")
    if validate and os.path.isfile(desktop):
        code, out, err = run([validate, desktop], outside)
        if code != 0 or out.strip() or err.strip():
            fault("desktop-file-validate: " + (out + err).strip())
    else:
        print("desktop-file-validate not installed; the desktop entry is not validated")
    appstream = shutil.which("appstreamcli")
    if appstream and os.path.isfile(metainfo):
        code, out, err = run([appstream, "validate", "--no-net", "--strict", metainfo], outside)
        if code != 0:
            fault("appstreamcli validate: " + (out + err).strip())
    else:
        print("appstreamcli not installed; the AppStream metadata is not validated")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--version", required=True)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="quenmoor-install-") as scratch:
        prefix = os.path.join(scratch, "prefix")
        outside = os.path.join(scratch, "elsewhere")
        os.makedirs(outside)
        code, out, err = run(["cmake", "--install", args.build, "--prefix", prefix], scratch)
        if code != 0:
            print(out + err)
            fault("cmake --install failed (exit %d)" % code)
            return 1
        desktop, metainfo = check_files(prefix, args.app_id)
        check_programs(prefix, outside, args.version)
        check_desktop_files(desktop, metainfo, outside)
    print("%d fault(s)" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
