#!/usr/bin/env python3
"""`cmake --install` gives a copy of the game that runs from anywhere: it is installed into a fresh folder, started by
its link in bin/ from the root folder, shows its title for a few seconds and ends quietly. The licences of the fonts and
the soundfont must be installed beside it. Usage: installed.py BUILD_FOLDER
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from clicks import Window, fail  # noqa: E402

LICENCES = ("fonts-vollkorn", "fonts-averia-serif-gwf", "fonts-dejavu-core", "fonts-droid-fallback",
            "musescore-general-soundfont-small")


def main():
    build = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="velmora-installed-") as prefix:
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        licences = os.path.join(prefix, "share", "doc", "Velmora", "licences")
        missing = [name for name in LICENCES if not os.path.isfile(os.path.join(licences, name))]
        if missing:
            fail(f"no licence installed for {', '.join(missing)}")
        os.chdir("/")
        with Window(os.path.join(prefix, "bin"), scene=None) as window:
            time.sleep(3)
            window.close_cleanly()
    print("ok     the installed copy runs from the root folder, with its licences")


if __name__ == "__main__":
    main()
