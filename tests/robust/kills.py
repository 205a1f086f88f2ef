#!/usr/bin/env python3
"""Kills the game at random moments while it trades, crafts and arrives, and checks what is left in the slot.

Each journey named is first played whole, keeping every version of the slot that the game writes. It is then played
again and again, each time killed: half of the times at a random moment, half in the middle of a random write to the
save folder (killer.c). The slot that is left must be one of those versions, byte for byte: the file from before a
transaction or from after it, never a mixture or a torn write. One of them in every ten is also loaded and played on,
to see that the game takes it.

    kills.py BUILD_DIR [--kills N] [--seed N] [--jobs N] JOURNEY...
"""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SLOTS = ("Slot_1.json", "Slot_2.json", "Slot_3.json")

# Loads the slot left behind and plays on a little: it must load, and the town must answer.
PLAY_ON = """tap #Slot1/Load
wait 5
"""


def play(dev, script, data, keep=None, seconds=None, environment=None):
    """Plays a script; with `seconds`, kills it after that much real time. Gives the time it ran, or None if killed."""
    command = [str(dev), "--data-dir", str(data)]
    if keep:
        command += ["--keep-saves", str(keep)]
    command += ["play", str(script)]
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                               env=dict(os.environ, **(environment or {})))
    try:
        _, errors = process.communicate(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        process.communicate()
        return None
    if process.returncode == -signal.SIGKILL:
        return None
    if process.returncode != 0:
        raise RuntimeError(f"{script.name} failed: {errors.strip()}")
    return time.monotonic() - start


def versions(folder):
    """Every version of each slot that the game wrote, and the file it began with."""
    found = {slot: set() for slot in SLOTS}
    for file in folder.iterdir():
        found[file.name.split(".", 1)[1]].add(file.read_bytes())
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", type=Path)
    parser.add_argument("journeys", type=Path, nargs="+")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    arguments = parser.parse_args()
    dev = arguments.build / "velmora-dev"
    chance = random.Random(arguments.seed)

    with tempfile.TemporaryDirectory(prefix="velmora-kills-") as scratch:
        scratch = Path(scratch)
        killer = scratch / "killer.so"
        compiler = shutil.which("cc") or shutil.which("clang-19")
        subprocess.run([compiler, "-shared", "-fPIC", "-O1", "-o", str(killer), str(Path(__file__).with_name("killer.c")),
                        "-ldl"], check=True)
        plans = []
        for journey in arguments.journeys:
            keep = scratch / f"{journey.stem}-versions"
            length = play(dev, journey, scratch / f"{journey.stem}-whole", keep=keep)
            first = (keep / sorted(file.name for file in keep.iterdir())[0]).read_bytes()
            plans.append((journey, versions(keep), length, first))
            print(f"{journey.name}: {length:.1f} s whole, {len(list(keep.iterdir()))} versions of its slots")

        def attempt(number):
            journey, known, length, first = plans[number % len(plans)]
            data = scratch / f"kill-{number}"
            # Half are killed at a moment, half in the middle of one of the writes to the save folder.
            moment = chance.uniform(0.05, 1.0) * length
            writes = {"LD_PRELOAD": str(killer), "VELMORA_KILL_AT_WRITE": str(chance.randint(1, 2 * len(known["Slot_1.json"])))}
            if play(dev, journey, data, seconds=None if number % 2 else moment,
                    environment=writes if number % 2 else None) is not None:
                shutil.rmtree(data, ignore_errors=True)
                return "ended"
            left = {slot: (data / "PlayerSlots" / slot) for slot in SLOTS}
            for slot, file in left.items():
                if file.exists() and file.read_bytes() not in known[slot]:
                    kept = Path(tempfile.gettempdir()) / f"velmora-kill-{number}-{slot}"
                    shutil.copy(file, kept)
                    raise RuntimeError(f"kill {number} at {moment:.2f} s in {journey.name}: {slot} is no version "
                                       f"that the game wrote (kept as {kept})")
            if number % 10 == 0 and left["Slot_1.json"].exists():
                on = data / "play-on.play"
                on.write_text(PLAY_ON)
                play(dev, on, data)
            later = left["Slot_1.json"].exists() and left["Slot_1.json"].read_bytes() != first
            shutil.rmtree(data, ignore_errors=True)
            return "later" if later else "early"

        # A run that ends before its moment is no kill: another takes its place.
        outcomes = {"ended": 0, "early": 0, "later": 0}
        with ThreadPoolExecutor(arguments.jobs) as pool:
            tried = 0
            while outcomes["early"] + outcomes["later"] < arguments.kills:
                wanted = arguments.kills - outcomes["early"] - outcomes["later"]
                for outcome in pool.map(attempt, range(tried, tried + wanted)):
                    outcomes[outcome] += 1
                tried += wanted
    print(f"{arguments.kills} kills, {outcomes['later']} of them after the game had first written the slot: every slot "
          f"left behind was one that the game wrote, and those played on loaded ({outcomes['ended']} runs ended first)")


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        print(error, file=sys.stderr)
        sys.exit(1)
