#!/usr/bin/env python3
"""The first steps of a new game in the real game's window, as a player takes them: the title asks for a name, the
captain is named by real clicks and key presses, the opening narration is told, and its button leads into the first
level.

The name is judged by the slot file that the game writes, read back by the developer tool's title; the narration and the level by the window's pixels: the
narration's page is parchment, and the level that follows it is not. Usage: new_game.py BUILD_FOLDER
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from clicks import HEIGHT, WIDTH, Window, fail, shown_widgets  # noqa: E402

NAME = "Anne"
# The title's camera and panels settle; a click during its entrance can be lost.
SETTLE_SECONDS = 6


def widget_places(dev_tool):
    """The rectangles of the widgets that the steps need, in window pixels from the top left, by name."""
    steps = ["expect PlayerProgressManager._nameInputSlot", "ui", "tap PlayerProgressManager._nameInputSlot",
             f"type {NAME}", "tap PlayerProgressManager._confirmNewSlot", "expect StoryController._skipOrContinueButton",
             "ui"]
    places = {}
    for widget in shown_widgets(dev_tool, steps, "start a new game"):
        x, y, w, h = widget["rect"]
        places.setdefault(widget["name"], (round(x), round(HEIGHT - y - h), round(w), round(h)))
    for needed in ("NameField", "Begin", "Page", "Onward"):
        if needed not in places:
            fail(f"the developer tool showed no {needed}")
    return places


def check_saved_name(dev_tool, data):
    """The slot that the window wrote, as the title of the developer tool reads it back."""
    script = "\n".join(["open Login", f'expect #Slot1 "{NAME}"'])
    out = subprocess.run([dev_tool, "--size", f"{WIDTH}x{HEIGHT}", "--data-dir", data, "play", "-"], input=script,
                         capture_output=True, text=True, timeout=120)
    if out.returncode != 0:
        fail(f"the slot was not saved under the name that was typed: {out.stdout.strip()} {out.stderr.strip()}")
    print(f"ok     the captain is saved as {NAME}")


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


def parchment_share(window, rect):
    """The share of a rectangle's pixels that are the warm cream of the interface's parchment."""
    cream = total = 0
    for row in window.rows(rect):
        for start in range(0, len(row), 16):
            blue, green, red = row[start], row[start + 1], row[start + 2]
            total += 1
            cream += red > 200 and green > 180 and 120 < blue < red - 25
    return cream / total


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    places = widget_places(os.path.join(build, "velmora-dev"))
    # A strip of the narration's page that the title's naming panel does not cover.
    x, y, w, h = places["Page"]
    naming_left = places["NameField"][0]
    strip = (x + 20, y + 20, max(40, naming_left - x - 60), h - 40)

    with Window(build, scene=None) as window:
        time.sleep(SETTLE_SECONDS)
        before = parchment_share(window, strip)
        window.click(centre(places["NameField"]))
        time.sleep(0.5)
        window.keys(*NAME)
        window.click(centre(places["Begin"]))

        deadline = time.monotonic() + 10
        while (told := parchment_share(window, strip)) < 0.7:
            if time.monotonic() > deadline:
                fail(f"the narration's page did not show ({told:.0%} parchment, {before:.0%} on the title)")
            time.sleep(0.2)
        print(f"ok     the opening is told ({before:.0%} parchment on the title, {told:.0%} now)")

        # The button comes about three seconds after the page; a click before it does nothing.
        time.sleep(4)
        window.click(centre(places["Onward"]))
        deadline = time.monotonic() + 20
        while (left := parchment_share(window, strip)) > 0.3:
            if time.monotonic() > deadline:
                fail(f"the narration's button did not lead on ({left:.0%} parchment)")
            time.sleep(0.2)
        print("ok     its button leads into the first level")

        window.close_cleanly()
    print("ok     the game closes cleanly")
    check_saved_name(os.path.join(build, "velmora-dev"), window.data)


if __name__ == "__main__":
    main()
