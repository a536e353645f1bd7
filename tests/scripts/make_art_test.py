#!/usr/bin/env python3
"""scripts/make_art.py refuses art that leaves the flat style, names the file and the rule,
and packs good art into the same bytes every time."""

import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "make_art.py"

PALETTE = {"greys": ["#ffffff", "#808080", "#000000"], "colours": {"red": "#d64541", "blue": "#3d7fd9"}}
SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'
GOOD_ICON = '<circle cx="16" cy="16" r="12" fill="#d64541"/>'
GOOD_FIGURE = '<rect x="2" y="2" width="28" height="60" fill="#808080"/>'


def make_fixture(folder, icon=GOOD_ICON, figure=GOOD_FIGURE, extra=None, names=("icon_good",)):
    """One pack with a red icon and a figure the content tints; the content names both."""
    art = folder / "art"
    (art / "Survival").mkdir(parents=True)
    (art / "palette.json").write_text(json.dumps(PALETTE))
    (art / "Survival" / "icon_good.svg").write_text(SVG.format(w=32, h=32, body=icon))
    (art / "Survival" / "crew_figure.svg").write_text(SVG.format(w=32, h=64, body=figure))
    for name, body in (extra or {}).items():
        (art / "Survival" / f"{name}.svg").write_text(SVG.format(w=32, h=32, body=body))
    assets = folder / "content" / "assets"
    assets.mkdir(parents=True)
    items = [{"guid": f"item_{n}", "_icon": n} for n in names]
    items.append({"guid": "body", "_sprite": "crew_figure", "_tint": [70, 110, 200, 255]})
    (assets / "items.json").write_text(json.dumps(items))
    return folder


def run(folder, *flags):
    return subprocess.run([sys.executable, str(SCRIPT), "--no-code-sprites", "--art", str(folder / "art"),
                           "--content", str(folder / "content"), *flags], capture_output=True, text=True)


class MakeArtTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())

    def tearDown(self):
        shutil.rmtree(self.folder)

    def test_refuses_art_off_the_style_naming_file_and_rule(self):
        cases = [
            # (case, fixture changes, file named, rule named)
            ("off-palette fill", {"icon": '<circle cx="16" cy="16" r="12" fill="#123456"/>'},
             "icon_good.svg", "colour #123456"),
            ("text", {"icon": GOOD_ICON + '<text x="2" y="20" fill="#000000">A</text>'}, "icon_good.svg", "<text>"),
            ("gradient", {"icon": '<linearGradient id="g"/><circle cx="16" cy="16" r="12" fill="url(#g)"/>'},
             "icon_good.svg", "gradients"),
            ("image", {"icon": GOOD_ICON + '<image href="face.png" width="8" height="8"/>'}, "icon_good.svg",
             "<image>"),
            ("external reference", {"icon": GOOD_ICON + '<use href="other.svg#a"/>'}, "icon_good.svg",
             "external references"),
            ("tinted figure in colour", {"figure": '<rect x="2" y="2" width="28" height="60" fill="#3d7fd9"/>'},
             "crew_figure.svg", "greys only"),
            ("icon on a plate", {"icon": '<rect x="0" y="0" width="32" height="32" fill="#3d7fd9"/>' + GOOD_ICON},
             "icon_good.svg", "no plate"),
            ("shape with no fill", {"icon": '<circle cx="16" cy="16" r="12"/>'}, "icon_good.svg", "no fill"),
            ("unused file", {"extra": {"icon_spare": GOOD_ICON}}, "icon_spare.svg", "nothing uses"),
            ("missing sprite", {"names": ("icon_good", "icon_missing")}, "items.json", "icon_missing"),
        ]
        for case, changes, file, rule in cases:
            with self.subTest(case):
                folder = make_fixture(self.folder / case.replace(" ", "_"), **changes)
                result = run(folder, "--check")
                self.assertEqual(result.returncode, 1, result.stdout)
                lines = [line for line in result.stderr.splitlines() if file in line and rule in line]
                self.assertTrue(lines, f"{case}: {result.stderr!r}")

    def test_good_art_packs_into_the_same_bytes_each_run(self):
        folder = make_fixture(self.folder / "good")
        out = folder / "bundles"
        first = run(folder, "--out", str(out))
        self.assertEqual(first.returncode, 0, first.stderr)
        self.assertIn("total page pixels", first.stdout)
        manifest = json.loads((out / "survival_atlases.low").read_text())
        sprites = {s["Name"]: s for atlas in manifest["Atlases"] for s in atlas["Sprites"]}
        self.assertEqual((sprites["crew_figure"]["Width"], sprites["crew_figure"]["Height"]), (32, 64))
        self.assertEqual((sprites["icon_good"]["Width"], sprites["icon_good"]["Height"]), (32, 32))
        page = (out / "survival_atlases.low.png").read_bytes()
        self.assertEqual(run(folder, "--out", str(out)).returncode, 0)
        self.assertEqual((out / "survival_atlases.low.png").read_bytes(), page)

    def test_a_pack_too_big_for_one_page_goes_on_several(self):
        folder = make_fixture(self.folder / "pages", extra={"icon_two": GOOD_ICON.replace("16", "12")},
                              names=("icon_good", "icon_two"))
        out = folder / "bundles"
        result = run(folder, "--out", str(out), "--page-max", "64")
        self.assertEqual(result.returncode, 0, result.stderr)
        atlases = json.loads((out / "survival_atlases.low").read_text())["Atlases"]
        # With the padding between cells, no two of the three fit on one 64 x 64 page.
        self.assertEqual([a["Texture"] for a in atlases],
                         ["survival_atlases.low.png", "survival_atlases.low.2.png", "survival_atlases.low.3.png"])
        self.assertEqual(len({a["Name"] for a in atlases}), 3)
        placed = sorted(s["Name"] for a in atlases for s in a["Sprites"])
        self.assertEqual(placed, ["crew_figure", "icon_good", "icon_two"])
        # Once the pack fits one page again, the second page goes.
        self.assertEqual(run(folder, "--out", str(out)).returncode, 0)
        self.assertFalse((out / "survival_atlases.low.2.png").exists())
        self.assertFalse((out / "survival_atlases.low.3.png").exists())

    def test_the_committed_bundles_are_what_the_art_makes(self):
        out = self.folder / "bundles"
        result = subprocess.run([sys.executable, str(SCRIPT), "--out", str(out)], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        committed = ROOT / "content" / "bundles"
        for made in sorted(out.iterdir()):
            self.assertEqual(made.read_bytes(), (committed / made.name).read_bytes(),
                             f"{made.name} is stale: run scripts/make_art.py")


if __name__ == "__main__":
    unittest.main()
