#!/usr/bin/env python3
"""Plays dev/Widgets in the real game's window on a virtual display, with real mouse clicks and key presses.

Journeys drive the game through its own hit test; this drives it through the window system, so it also proves the
window, the event pump, the conversion of pointer positions and the drawing to the screen. Each click is judged by what
the window then shows: the status line at the top of the scene must change, or, for a click on a disabled button, must
not. Usage: clicks.py BUILD_FOLDER
"""

import hashlib
import json
import os
import signal
import struct
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1280, 720
SCENE = "dev/Widgets"
# The camera rides in for two seconds and then settles.
SETTLE_SECONDS = 5


def fail(message):
    print(f"failed: {message}", file=sys.stderr)
    sys.exit(1)


def shown_widgets(dev_tool, steps, doing):
    """The widgets that the `ui` steps of a developer tool's script print, each a dictionary."""
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run([dev_tool, "--size", f"{WIDTH}x{HEIGHT}", "--data-dir", data, "play", "-"],
                             input="\n".join(steps), capture_output=True, text=True, timeout=120)
    for line in out.stdout.splitlines():
        if line.startswith("failed"):
            fail(f"the developer tool could not {doing}: {line}")
        if line.startswith("{"):
            yield json.loads(line)


def widget_places(dev_tool):
    """The centres of the scene's widgets in window pixels, from the top left, by text or name."""
    steps = [f"open {SCENE}", f"wait {SETTLE_SECONDS}", "ui", 'tap "Scuttle"', "ui", 'tap "No"', 'tap "Goods"', "ui"]
    places = {}
    for widget in shown_widgets(dev_tool, steps, f"lay out {SCENE}"):
        x, y, w, h = widget["rect"]
        centre = (round(x + w / 2), round(HEIGHT - (y + h / 2)))
        for key in (widget["text"], "#" + widget["name"]):
            places.setdefault(key, centre)
        if widget["name"] == "Status":
            places["status rect"] = (round(x), round(HEIGHT - y - h), round(w), round(h))
    return places


class Window:
    def __init__(self, build, scene=SCENE):
        """With no scene, the game starts as a player's does, on its title."""
        self.build = build
        self.scene = scene
        self.data = tempfile.mkdtemp()
        self.display = None

    def __enter__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                                        "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as chosen:
            self.display = ":" + chosen.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("SDL_VIDEODRIVER", None)
        started = time.monotonic()
        scene = ["--scene", self.scene] if self.scene else []
        self.game = subprocess.Popen([os.path.join(self.build, "velmora"), "--data-dir", self.data, *scene,
                                      "--size", f"{WIDTH}x{HEIGHT}"], env=self.env)
        log = os.path.join(self.data, "velmora.log")
        while not (os.path.exists(log) and "first frame" in open(log).read()):
            if self.game.poll() is not None:
                fail(f"the game ended at start-up with {self.game.returncode}")
            if time.monotonic() - started > 30:
                fail("no frame was shown in 30 s")
            time.sleep(0.02)
        print(f"first frame after {time.monotonic() - started:.2f} s")
        self.id = self.xdotool("search", "--sync", "--pid", str(self.game.pid)).split()[-1]
        return self

    def __exit__(self, *error):
        if self.game.poll() is None:
            self.game.send_signal(signal.SIGTERM)
            self.game.wait(timeout=30)
        self.server.terminate()
        self.server.wait()

    def close_cleanly(self):
        """Asks the game to end as the window system would, and fails unless it does so quietly."""
        self.game.send_signal(signal.SIGTERM)
        if self.game.wait(timeout=30) != 0:
            fail(f"the game ended with {self.game.returncode}")
        log = open(os.path.join(self.data, "velmora.log")).read()
        if "[error]" in log:
            fail(f"the game logged an error:\n{log}")

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, check=True, capture_output=True, text=True).stdout

    def click(self, place):
        x, y = place
        self.xdotool("mousemove", "--window", self.id, str(x), str(y))
        time.sleep(0.1)
        self.xdotool("click", "1")

    def keys(self, *names):
        self.xdotool("key", "--window", self.id, "--delay", "80", *names)

    def rows(self, rect):
        """The pixels of each row of a rectangle of the window, from the top left, four bytes each."""
        dump = subprocess.run(["xwd", "-silent", "-id", self.id], env=self.env, check=True, capture_output=True).stdout
        header_size, _, _, depth, width, height = struct.unpack(">6I", dump[:24])
        bits_per_pixel, bytes_per_line = struct.unpack(">2I", dump[44:52])
        colours = struct.unpack(">I", dump[76:80])[0]
        if bits_per_pixel != 32 or (width, height) != (WIDTH, HEIGHT):
            fail(f"the window is {width}x{height} at {bits_per_pixel} bits a pixel")
        pixels = dump[header_size + colours * 12:]
        x, y, w, h = rect
        for row in range(y, y + h):
            start = row * bytes_per_line + x * 4
            yield pixels[start:start + w * 4]

    def look(self, rect):
        """A digest of the pixels of a rectangle of the window, from the top left."""
        digest = hashlib.sha1()
        for row in self.rows(rect):
            digest.update(row)
        return digest.hexdigest()


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    places = widget_places(os.path.join(build, "velmora-dev"))
    status = places["status rect"]

    with Window(build) as window:
        def steady():
            # A picture can be caught while it is being copied to the screen: wait for two alike.
            now = window.look(status)
            while True:
                time.sleep(0.15)
                again = window.look(status)
                if again == now:
                    return now
                now = again

        def expect(what, changes=True):
            nonlocal shown
            deadline = time.monotonic() + (5 if changes else 0.6)
            while time.monotonic() < deadline:
                now = steady()
                if now != shown:
                    break
            if (now != shown) != changes:
                fail(f"{what}: the status line {'did not change' if changes else 'changed'}")
            print(f"ok     {what}")
            shown = now
            return now

        time.sleep(SETTLE_SECONDS)
        shown = steady()
        window.click(places["Repair"])
        repaired = expect("a click on a button")
        window.click(places["Hire 5"])
        expect("a click on a disabled button", changes=False)
        window.click(places["#Box"])
        window.click(places["Hire 5"])
        expect("a checkbox enables a button")
        window.click(places["Rum"])
        expect("a click on a button in the 3D world")
        window.keys("r")
        if expect("a key presses its button") != repaired:
            fail("the R key did not show what the Repair button showed")
        window.click(places["Captain's name"])
        window.keys("A", "n", "n", "e", "Return")
        expect("typing into a text field")
        window.click(places["Scuttle"])
        window.click(places["Yes"])
        expect("a dialog's button")
        window.click(places["Goods"])
        window.click(places["Fruit"])
        expect("a row of a scrolling list")
        window.click(places["Fruit"])
        expect("a click on the row already chosen", changes=False)
        for _ in range(3):
            window.xdotool("click", "5")
        time.sleep(0.5)
        window.click(places["Fruit"])
        expect("the wheel scrolls the list, so another row is under the pointer")

        window.close_cleanly()
    print("ok     the game closes cleanly")


if __name__ == "__main__":
    main()
