#!/usr/bin/env python3
"""Makes the placeholder sounds and sprite-atlas bundles under content/.

Sounds: every file named in content/audio/events.json that does not exist yet
gets a short generated WAV (with --force, every one is made again). Looping
events get a few seconds of arpeggio, the others a blip whose pitch comes from
the file name, so different events sound different.

Bundles: one bundle per content pack under content/bundles/, named
"<bundle>.<variant>": a JSON manifest of its atlases, each a PNG of coloured
shapes with named sprite rectangles.

Standard library only, so it runs wherever Python 3 does.
"""

import argparse
import json
import math
import struct
import wave
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
AUDIO = ROOT / "content" / "audio"
BUNDLES = ROOT / "content" / "bundles"

SAMPLE_RATE = 22050

# Pack name -> (bundle name, RGB colour of its shapes).
PACKS = {
    "Common": ("common_atlases", (70, 150, 230)),
    "Menu": ("menu_atlases", (230, 170, 60)),
    "Scavenge": ("scavenge_atlases", (200, 80, 80)),
    "Survival": ("survival_atlases", (90, 190, 110)),
}
SHAPES = ["square", "circle", "cross", "triangle"]
# Pack name -> named sprites drawn in white, so that a sprite's tint gives its colour.
NAMED_SPRITES = {
    "Survival": [
        ("survival_event_computer", "square"),
        ("survival_journal_console", "square"),
        ("survival_day_display", "cross"),
        ("survival_workshop", "triangle"),
        ("survival_map", "circle"),
        ("survival_lamp", "circle"),
    ],
}
WHITE = (255, 255, 255)
VARIANT_SPRITE_SIZES = {"low": 32}


def tone(frequencies, seconds, volume=0.5):
    """Samples of the frequencies played one after another, each with a short fade."""
    samples = []
    part = int(SAMPLE_RATE * seconds / len(frequencies))
    fade = max(1, int(SAMPLE_RATE * 0.01))
    for frequency in frequencies:
        for i in range(part):
            envelope = min(1.0, i / fade, (part - i) / fade)
            samples.append(volume * envelope * math.sin(2 * math.pi * frequency * i / SAMPLE_RATE))
    return samples


def write_wav(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


def pitch_of(name):
    return 220 + (zlib.crc32(name.encode()) % 24) * 30


def make_sounds(force):
    table = json.loads((AUDIO / "events.json").read_text())
    for path, event in table["Events"].items():
        target = AUDIO / event["File"]
        if target.exists() and not force:
            continue
        base = pitch_of(path)
        if event.get("Loop"):
            samples = tone([base, base * 5 / 4, base * 3 / 2, base * 2] * 2, 3.2, 0.3)
        else:
            samples = tone([base, base * 3 / 2], 0.3)
        write_wav(target, samples)
        print("made", target.relative_to(ROOT))


def shape_pixel(shape, x, y, size):
    """Whether the pixel at (x, y) of a sprite cell belongs to the shape."""
    border = 2
    if x < border or y < border or x >= size - border or y >= size - border:
        return True
    centre = (size - 1) / 2
    if shape == "square":
        return size / 4 <= x < 3 * size / 4 and size / 4 <= y < 3 * size / 4
    if shape == "circle":
        return (x - centre) ** 2 + (y - centre) ** 2 <= (size / 3) ** 2
    if shape == "cross":
        return abs(x - centre) < size / 10 or abs(y - centre) < size / 10
    # triangle, point up
    return y >= size / 5 and abs(x - centre) <= (y - size / 5) / 2


def write_png(path, width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    path.write_bytes(png)


def make_bundles():
    BUNDLES.mkdir(parents=True, exist_ok=True)
    for pack, (bundle, colour) in PACKS.items():
        for variant, size in VARIANT_SPRITE_SIZES.items():
            atlas = pack + "Atlas"
            texture = f"{bundle}.{variant}.png"
            cells = [(f"{pack.lower()}_{shape}", shape, colour) for shape in SHAPES]
            cells += [(name, shape, WHITE) for name, shape in NAMED_SPRITES.get(pack, [])]
            width, height = size * len(cells), size
            rows = []
            for y in range(height):
                row = []
                for x in range(width):
                    _, shape, cell_colour = cells[x // size]
                    inside = shape_pixel(shape, x % size, y, size)
                    row += list(cell_colour) + [255] if inside else [0, 0, 0, 0]
                rows.append(row)
            write_png(BUNDLES / texture, width, height, rows)
            sprites = [
                {"Name": name, "X": i * size, "Y": 0, "Width": size, "Height": size}
                for i, (name, _, _) in enumerate(cells)
            ]
            manifest = {"Atlases": [{"Name": atlas, "Texture": texture, "Sprites": sprites}]}
            (BUNDLES / f"{bundle}.{variant}").write_text(json.dumps(manifest, indent=2) + "\n")
            print("made", (BUNDLES / f"{bundle}.{variant}").relative_to(ROOT))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--force", action="store_true", help="make every sound again, not only missing ones")
    args = parser.parse_args()
    make_sounds(args.force)
    make_bundles()


if __name__ == "__main__":
    main()
