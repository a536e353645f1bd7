#!/usr/bin/env python3
"""Makes the placeholder sounds under content/audio/.

Sounds: every file named in content/audio/events.json that does not exist yet
gets a short generated WAV (with --force, every one is made again). Looping
events get a few seconds of arpeggio, the others a blip whose pitch comes from
the file name, so different events sound different.

The sprite atlases come from the SVG art under art/ (scripts/make_art.py).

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

SAMPLE_RATE = 22050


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



def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--force", action="store_true", help="make every sound again, not only missing ones")
    args = parser.parse_args()
    make_sounds(args.force)


if __name__ == "__main__":
    main()
