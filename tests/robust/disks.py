#!/usr/bin/env python3
"""A full disk, a read-only data folder and a second copy of the game on the same folder never damage a slot.

The data folder is a small memory file system of its own, in a mount namespace of its own, so that it can really be
filled and really be made read-only whoever runs this. In each case a saved game is prepared, the game is run against
the hostile folder, and the slot must afterwards be byte for byte what it was (or, for two copies at once, one of the
files that either wrote), and load and play on once the folder is sound again.

    disks.py BUILD_DIR            (runs itself again under unshare)
"""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]

# Loads slot 1, buys wheat and goes to sea: three saves, each of which a hostile folder refuses.
TRADE = """tap #Slot1/Load
expect #BuildingGlow/MarketSign
tap #Market
expect #MarketMenu
tap "Wheat"
slide MarketUI._mainSliderForAction 100
tap MarketUI._confirmTrade
wait 1
tap MarketUI._backToMainMenu
tap MarketUI._backToMainMenu
tap TopNaviagtionBarUI._worldMap
wait 3
"""

# Loads slot 1 and shows the town: the game takes the slot.
PLAY_ON = """tap #Slot1/Load
expect #BuildingGlow/MarketSign
"""


class Check:
    def __init__(self, build, scratch):
        self.dev = build / "velmora-dev"
        self.scratch = scratch
        self.data = scratch / "data"
        self.slot = self.data / "PlayerSlots" / "Slot_1.json"
        self.scripts = {}
        for name, text in (("trade", TRADE), ("play-on", PLAY_ON)):
            self.scripts[name] = scratch / f"{name}.play"
            self.scripts[name].write_text(text)

    def play(self, name, data=None, keep=None):
        command = [str(self.dev), "--data-dir", str(data or self.data)]
        if keep:
            command += ["--keep-saves", str(keep)]
        result = subprocess.run(command + ["play", str(self.scripts[name])], capture_output=True, text=True)
        return result.returncode, result.stderr.strip()

    def played(self, name, **options):
        code, errors = self.play(name, **options)
        if code != 0:
            raise RuntimeError(f"{name} failed: {errors}")

    def mount(self, *options):
        subprocess.run(["mount", "-t", "tmpfs", "-o", ",".join(("size=2m",) + options), "velmora", str(self.data)],
                       check=True)

    def prepare(self):
        """A fresh folder whose slot 1 holds the town save, as the game writes it."""
        if os.path.ismount(self.data):
            subprocess.run(["umount", str(self.data)], check=True)
        self.data.mkdir(exist_ok=True)
        self.mount()
        self.slot.parent.mkdir()
        shutil.copy(SOURCE / "tests/saves/town.json", self.slot)
        self.played("play-on")
        return self.slot.read_bytes()

    def untouched(self, case, before, errors):
        if not self.slot.exists() or self.slot.read_bytes() != before:
            raise RuntimeError(f"{case}: the slot changed. The game said: {errors}")
        left = [file.name for file in self.slot.parent.iterdir() if file.name != "Slot_1.json"]
        if left:
            raise RuntimeError(f"{case}: {', '.join(left)} left in the save folder")

    def full_disk(self):
        before = self.prepare()
        with open(self.data / "filler", "wb", buffering=0) as filler:
            try:
                while True:
                    filler.write(b"\0" * 4096)
            except OSError:
                pass
        code, errors = self.play("trade")
        if code == 0 or "could not be saved" not in errors:
            raise RuntimeError(f"full disk: the failed save was not told: {errors}")
        self.untouched("full disk", before, errors)
        (self.data / "filler").unlink()
        self.played("play-on")
        print(f"full disk: the save was refused and told, the slot stayed whole and loads once there is room "
              f"({errors.splitlines()[-1]})")

    def read_only(self):
        before = self.prepare()
        subprocess.run(["mount", "-o", "remount,ro", str(self.data)], check=True)
        code, errors = self.play("trade")
        if code == 0 or "could not be saved" not in errors:
            raise RuntimeError(f"read-only folder: the failed save was not told: {errors}")
        self.untouched("read-only folder", before, errors)
        subprocess.run(["mount", "-o", "remount,rw", str(self.data)], check=True)
        self.played("play-on")
        print("read-only folder: the save was refused and told, the slot stayed whole and loads")

    def two_copies(self):
        self.prepare()
        keep = self.scratch / "versions"
        alone = self.scratch / "alone"
        shutil.copytree(self.data, alone)
        self.played("trade", data=alone, keep=keep)
        versions = {file.read_bytes() for file in keep.iterdir()} | {self.slot.read_bytes()}
        for round in range(8):
            self.prepare()
            command = [str(self.dev), "--data-dir", str(self.data), "play", str(self.scripts["trade"])]
            copies = [subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                      for _ in range(2)]
            for copy in copies:
                copy.communicate()
            if self.slot.read_bytes() not in versions:
                raise RuntimeError(f"two copies, round {round}: the slot is no file that either copy wrote")
            self.played("play-on")
        print("two copies: after eight rounds of two copies trading at once, the slot was always one that a copy "
              "wrote, and loads")


def main():
    build = Path(sys.argv[1]).resolve()
    if os.environ.get("VELMORA_DISKS_INSIDE") != "1":
        # A mount namespace of its own, and a user namespace too unless this is root: mounts need no privilege there,
        # and vanish with it.
        os.environ["VELMORA_DISKS_INSIDE"] = "1"
        # In a chroot the root is no mount point, so its propagation cannot be changed: the scratch folder is made a
        # private mount of its own instead, below.
        namespaces = ["--mount"] if os.geteuid() == 0 else ["--user", "--map-root-user", "--mount"]
        os.execvp("unshare", ["unshare", *namespaces, "--propagation", "unchanged", sys.executable, __file__,
                              str(build)])
    with tempfile.TemporaryDirectory(prefix="velmora-disks-") as scratch:
        subprocess.run(["mount", "--bind", scratch, scratch], check=True)
        subprocess.run(["mount", "--make-private", scratch], check=True)
        check = Check(build, Path(scratch))
        try:
            check.full_disk()
            check.read_only()
            check.two_copies()
        finally:
            if os.path.ismount(check.data):
                subprocess.run(["umount", str(check.data)])
            subprocess.run(["umount", scratch])


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        print(error, file=sys.stderr)
        sys.exit(1)
