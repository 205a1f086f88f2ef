#!/usr/bin/env python3
"""Writes strokes.json and strokes.expected: the four combo signs as a hurried thumb draws them, and things to refuse.

Nobody's real drawing is in it. Each stroke is made up here from what thumbs are seen to do on a phone: a figure of
any size anywhere on the screen, tilted up to 15 degrees and squeezed a little, traced at an uneven pace that slows
into corners, with a tremor, a slow drift, corners rounded or overshot, hooks at the ends and loops left open or
closed past their start. Beside them are dots, scribbles and shapes that are none of the signs.

The points are screen pixels of a 1280x720 screen with y up, sampled at 60 touches a second. Each line of
strokes.expected holds, for the drawing of the same number, the id that it is meant to be (or "-" for one that must be
refused) and what it was drawn as. The output is the same every time; run it again after changing it:

    python3 tests/engine/gesture/make_strokes.py
"""

import json
import math
import os
import random

SCREEN = (1280, 720)
TOUCHES_PER_SECOND = 60


def ring(turns=1.0, shrink=0.0, count=48):
    return [(0.5 + 0.5 * (1 - shrink * i / count) * -math.sin(2 * math.pi * turns * i / count),
             0.5 + 0.5 * (1 - shrink * i / count) * math.cos(2 * math.pi * turns * i / count)) for i in range(count + 1)]


# The signs of the four combo cards, as the cards hold them.
SIGNS = {
    "Vee": [(0, 1), (0.5, 0), (1, 1)],
    "Ring": ring(),
    "Caret": [(0, 0), (0.5, 1), (1, 0)],
    "Zed": [(0, 1), (1, 1), (0, 0), (1, 0)],
}
PATTERNS = {
    "Vee": [[[0, 1], [0.5, 0], [1, 1]]],
    "Ring": [[[0, 1], [-0.5, 0.87], [-0.87, 0.5], [-1, 0], [-0.87, -0.5], [-0.5, -0.87], [0, -1], [0.5, -0.87],
              [0.87, -0.5], [1, 0], [0.87, 0.5], [0.5, 0.87], [0, 1]]],
    "Caret": [[[0, 0], [0.5, 1], [1, 0]]],
    "Zed": [[[0, 1], [1, 1], [0, 0], [1, 0]]],
}

# Shapes that a player might draw that are none of the signs.
OTHERS = {
    "square": [(0, 1), (0, 0), (1, 0), (1, 1), (0, 1)],
    "triangle": [(0.5, 1), (0, 0), (1, 0), (0.5, 1)],
    "star": [(0.2, 0), (0.5, 1), (0.8, 0), (0, 0.62), (1, 0.62), (0.2, 0)],
    "dash": [(0, 0.5), (1, 0.5)],
    "upright": [(0.5, 0), (0.5, 1)],
    "spiral": ring(2, 0.8, 80),
    "waves": [(0, 0.3), (0.2, 0.7), (0.4, 0.3), (0.6, 0.7), (0.8, 0.3), (1, 0.7)],
    "bracket": [(0.7, 1), (0.25, 1), (0.25, 0), (0.7, 0)],
    "ell": [(0.2, 1), (0.2, 0), (0.8, 0)],
    "pigtail": [(0, 0), (0.45, 0.25), (0.7, 0.7), (0.5, 1), (0.3, 0.7), (0.55, 0.25), (1, 0)],
    "hook": [(0.2, 0.8), (0.5, 1), (0.8, 0.8), (0.8, 0.4), (0.5, 0.1), (0.2, 0.1)],
}


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def is_loop(corners):
    return math.dist(corners[0], corners[-1]) < 0.01


def misplace(rng, corners):
    """A hand never puts a corner quite where it meant to."""
    loop = is_loop(corners)
    aim = 0.06 if len(corners) < 12 else 0.012
    moved = [(x + rng.gauss(0, aim / 2), y + rng.gauss(0, aim / 2)) for x, y in corners]
    if loop:
        moved[-1] = moved[0]
    return moved


def overshoot(rng, corners):
    """Sharp corners are sometimes run past and come back from."""
    if len(corners) > 8:
        return corners
    out = [corners[0]]
    for i in range(1, len(corners) - 1):
        if rng.random() < 0.35:
            a, b = corners[i - 1], corners[i]
            length = math.dist(a, b) or 1
            past = rng.uniform(0.03, 0.09)
            out.append(b)
            out.append((b[0] + (b[0] - a[0]) / length * past, b[1] + (b[1] - a[1]) / length * past))
        out.append(corners[i])
    out.append(corners[-1])
    return out


def trace(rng, corners, seconds):
    """Samples the path at the touch rate, easing in and out of each leg, so points bunch at corners."""
    legs = [math.dist(corners[i - 1], corners[i]) for i in range(1, len(corners))]
    total = sum(legs) or 1
    path = [corners[0]]
    for i, length in enumerate(legs):
        touches = max(2, round(seconds * length / total * TOUCHES_PER_SECOND * rng.uniform(0.7, 1.3)))
        for k in range(1, touches + 1):
            s = k / touches
            eased = s * s * (3 - 2 * s) if rng.random() < 0.8 else s
            path.append(lerp(corners[i], corners[i + 1], eased))
    return path


def round_corners(rng, path):
    lag = rng.uniform(0, 0.5)
    out = [path[0]]
    for p in path[1:]:
        out.append(lerp(p, out[-1], lag))
    out[-1] = lerp(out[-1], path[-1], 0.6)
    return out


def loop_anywhere(rng, path):
    """A ring is begun anywhere, and ends short of its start or runs past it."""
    count = len(path) - 1
    start = rng.randrange(count)
    length = int(count * rng.uniform(0.88, 1.12))
    return [path[(start + i) % count] for i in range(length + 1)]


def hook(rng, path):
    if rng.random() < 0.3:
        path.insert(0, (path[0][0] + rng.uniform(-0.08, 0.08), path[0][1] + rng.uniform(-0.08, 0.08)))
    if rng.random() < 0.3:
        path.append((path[-1][0] + rng.uniform(-0.08, 0.08), path[-1][1] + rng.uniform(-0.08, 0.08)))
    return path


def place(rng, path):
    """Size, place, tilt and squeeze; then a slow drift and a tremor, in whole pixels."""
    size = rng.uniform(60, 460)
    tilt = math.radians(rng.uniform(-15, 15))
    squeeze = math.exp(rng.uniform(-0.15, 0.15))
    shear = rng.uniform(-0.1, 0.1)
    half = size * 0.6
    cx = rng.uniform(half, SCREEN[0] - half)
    cy = rng.uniform(half, SCREEN[1] - half)
    tremor = rng.uniform(0.4, 1.8)
    drift = [0.0, 0.0]
    out = []
    for x, y in path:
        x, y = (x - 0.5) * squeeze + shear * (y - 0.5), (y - 0.5) / squeeze
        x, y = x * math.cos(tilt) - y * math.sin(tilt), x * math.sin(tilt) + y * math.cos(tilt)
        drift = [0.93 * d + rng.gauss(0, 0.006) for d in drift]
        px = cx + size * (x + drift[0]) + rng.gauss(0, tremor)
        py = cy + size * (y + drift[1]) + rng.gauss(0, tremor)
        point = [round(px), round(py)]
        if not out or point != out[-1]:
            out.append(point)
    return out


def draw(rng, corners):
    loop = is_loop(corners)
    if rng.random() < 0.5:
        corners = corners[::-1]
    corners = overshoot(rng, misplace(rng, corners))
    path = trace(rng, corners, rng.uniform(0.25, 1.4))
    if loop:
        path = loop_anywhere(rng, path)
    return [place(rng, hook(rng, round_corners(rng, path)))]


def dot(rng):
    x, y = rng.uniform(20, SCREEN[0] - 20), rng.uniform(20, SCREEN[1] - 20)
    return [[[round(x + rng.uniform(-3, 3)), round(y + rng.uniform(-3, 3))] for _ in range(rng.randint(1, 6))]]


def scribble(rng):
    """Quick strokes back and forth over one spot, as a restless or angry thumb makes."""
    corners = [(0.5 + rng.uniform(-0.5, 0.5), 0.5 + rng.uniform(-0.5, 0.5)) for _ in range(rng.randint(8, 26))]
    return [place(rng, round_corners(rng, trace(rng, corners, rng.uniform(0.6, 2.0))))]


def main():
    rng = random.Random(7)
    drawings, expected, kinds = [], [], []

    def add(drawing, answer, kind):
        drawings.append(drawing)
        expected.append(answer)
        kinds.append(kind)

    for _ in range(250):
        for sign, corners in SIGNS.items():
            add(draw(rng, corners), sign, sign)
    for _ in range(100):
        add(dot(rng), "-", "dot")
    for _ in range(200):
        add(scribble(rng), "-", "scribble")
    for _ in range(25):
        for shape, corners in OTHERS.items():
            add(draw(rng, corners), "-", shape)
    patterns = [{"id": sign, "lines": lines} for sign, lines in PATTERNS.items()]
    folder = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(folder, "strokes.json"), "w") as out:
        json.dump({"patterns": patterns, "drawings": drawings}, out, separators=(",", ":"))
        out.write("\n")
    with open(os.path.join(folder, "strokes.expected"), "w") as out:
        out.writelines(f"{answer} {kind}\n" for answer, kind in zip(expected, kinds))


main()
