#!/usr/bin/env python3
"""Packs the SVG art under art/ into the sprite-atlas bundles of content/bundles/.

Every sprite is one file, art/<Pack>/<sprite>.svg, whose root width and height are
the size it is drawn at on the 1920x1080 canvas. The sprites of a pack are packed
onto pages of at most 4096 x 4096; each page is written as one SVG of nested cells,
rendered by rsvg-convert to "<bundle>.low.png" (further pages "<bundle>.low.2.png",
...), and listed in the bundle's manifest "<bundle>.low".

Before anything is written the art must keep to the one flat style; the script exits
1, naming the file and the rule, for:
- a colour that is not in art/palette.json;
- a sprite tinted at run time drawn outside the palette's grey ramp;
- <text>, <image>, a gradient, a filter, a script or an external reference;
- an icon on a plate (a rectangle under the whole icon);
- a sprite the content names with no SVG, or an SVG that nothing uses.

--art, --content and --out point it at other folders (the tests' fixtures);
--check only checks the art.
"""

import argparse
import json
import math
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SVG_NS = "{http://www.w3.org/2000/svg}"

PACK_BUNDLES = {
    "Common": "common_atlases",
    "Menu": "menu_atlases",
    "Scavenge": "scavenge_atlases",
    "Survival": "survival_atlases",
}
VARIANT = "low"
PAGE_MAX = 4096
PADDING = 2
PIXEL_LIMIT = 16_000_000

# The keys under which the content's JSON names a sprite.
SPRITE_KEYS = {
    "_sprite", "_picture", "Sprite", "_icon", "icon", "handSprite", "_buttonIcon", "_portraitIcon",
    "_journalIcon", "_cursorIcon", "_iconJournal", "_posterImage", "_image", "_damageIcon", "IconWhite",
    "MenuIconNormal", "MenuIconNotAchieved", "EndingIconNotAchieved", "EndingIconAchievedNow", "_yesIcon",
    "_noIcon", "_noChoiceIcon", "picture", "posture", "_destinationSprite", "GoalFillSprites",
    "GoalBorderSprite",
}
CONTENT_FOLDERS = ("assets", "scenes", "scavenge")
# Sprites the game's code asks for by name.
CODE_SPRITES = [
    "crafting_time_icon", "starlog_knob", "survival_lamp", "survival_rations", "survival_event_computer",
    "survival_journal_console", "survival_day_display", "survival_workshop", "survival_map",
    "station_backdrop", "landing_planet", "landing_station", "credits_skip", "achievement_slot", "mission_lock",
] + [f"brask_{state}_{view}" for state in ("idle", "run", "catch") for view in ("front", "side", "back")] + [
    "brask_jump"]
# Sprites tinted by the code or by the hunt's materials, which the content's tints do not show.
TINTED_ELSEWHERE = {
    "survival_lamp", "survival_rations", "survival_event_computer", "survival_journal_console",
    "survival_day_display", "survival_workshop", "survival_map", "medal_gold_white", "medal_silver_white",
    "starlog_knob", "landing_planet",
}
# Names of the pictures that stand for a thing in a list or a row: these stand on no plate.
ICON_PREFIXES = ("icon_", "card_", "medal_", "pick_", "goal_pip_", "cursor_", "crafting_time_icon")

FORBIDDEN_TAGS = {
    "text": "no <text>: letters come from the terms",
    "image": "no <image>: every picture is drawn",
    "linearGradient": "no gradients: flat colours only",
    "radialGradient": "no gradients: flat colours only",
    "filter": "no filters: flat colours only",
    "script": "no <script>",
    "foreignObject": "no <foreignObject>",
    "pattern": "no patterns: flat colours only",
    "mask": "no masks: flat colours only",
}
SHAPES = {"rect", "circle", "ellipse", "polygon", "polyline", "path", "line"}
COLOUR_ATTRIBUTES = ("fill", "stroke", "stop-color", "color", "flood-color", "lighting-color")


class ArtError(Exception):
    pass


def local(tag):
    return tag.split("}", 1)[1] if "}" in tag else tag


def read_palette(path):
    palette = json.loads(path.read_text())
    greys = {value.lower() for value in palette["greys"]}
    colours = greys | {value.lower() for value in palette["colours"].values()}
    return greys, colours


def number(value, file, what):
    try:
        return float(re.sub(r"px$", "", value))
    except (TypeError, ValueError):
        raise ArtError(f"{file}: the root's {what} is not a number")


def styles(element):
    """The element's colour properties, from its attributes and its style."""
    found = {name: element.get(name) for name in COLOUR_ATTRIBUTES if element.get(name) is not None}
    for part in (element.get("style") or "").split(";"):
        if ":" in part:
            name, value = (s.strip() for s in part.split(":", 1))
            if name in COLOUR_ATTRIBUTES:
                found[name] = value
    return found


def check_element(element, file, greys, colours, tinted, inherited_fill, errors):
    tag = local(element.tag)
    if tag in FORBIDDEN_TAGS:
        errors.append(f"{file}: {FORBIDDEN_TAGS[tag]}")
    for name, value in element.attrib.items():
        if local(name) == "href" or "url(" in value:
            errors.append(f"{file}: no external references (<{tag} {local(name)}=\"{value}\">)")
    fill = inherited_fill
    for name, value in styles(element).items():
        value = value.strip().lower()
        if value in ("none", "inherit"):
            continue
        if value not in colours:
            errors.append(f"{file}: colour {value} ({name} of <{tag}>) is not in the palette")
        elif tinted and value not in greys:
            errors.append(f"{file}: tinted at run time, so drawn in the palette's greys only, not {value}")
        if name == "fill":
            fill = value
    if tag in SHAPES and fill is None and element.get("stroke") is None:
        errors.append(f"{file}: <{tag}> has no fill; the default black is not in the palette")
    for child in element:
        check_element(child, file, greys, colours, tinted, fill, errors)


def on_plate(root, box):
    """Whether the icon's first shape is a rectangle under the whole of it."""
    shapes = [element for element in root.iter() if local(element.tag) in SHAPES]
    if len(shapes) < 2 or local(shapes[0].tag) != "rect":
        return False
    first = shapes[0]
    try:
        width, height = float(first.get("width", 0)), float(first.get("height", 0))
    except ValueError:
        return False
    return width >= 0.9 * box[2] and height >= 0.9 * box[3]


class Sprite:
    def __init__(self, pack, file, greys, colours, tinted, errors):
        self.pack, self.file, self.name = pack, file, file.stem
        text = file.read_text()
        try:
            root = ET.fromstring(text)
        except ET.ParseError as error:
            raise ArtError(f"{file}: not well-formed SVG: {error}")
        if local(root.tag) != "svg":
            raise ArtError(f"{file}: the root is not <svg>")
        self.width = number(root.get("width"), file, "width")
        self.height = number(root.get("height"), file, "height")
        if self.width != int(self.width) or self.height != int(self.height) or self.width < 1 or self.height < 1:
            raise ArtError(f"{file}: width and height must be whole pixels")
        self.width, self.height = int(self.width), int(self.height)
        box = [float(v) for v in (root.get("viewBox") or "").replace(",", " ").split()]
        if len(box) != 4 or box[2] <= 0 or box[3] <= 0:
            raise ArtError(f"{file}: the root needs a viewBox")
        if abs(box[2] / box[3] - self.width / self.height) > 0.01 * self.width / self.height:
            errors.append(f"{file}: the viewBox's aspect differs from width/height")
        self.view_box = " ".join(f"{v:g}" for v in box)
        check_element(root, file, greys, colours, tinted, None, errors)
        if self.name.startswith(ICON_PREFIXES) and on_plate(root, box):
            errors.append(f"{file}: an icon stands on no plate (its first shape covers it all)")
        start = re.search(r"<svg\b[^>]*>", text).end()
        self.body = text[start:text.rindex("</svg>")].strip()


def sprites_used(content):
    """Sprite name -> (file naming it, tinted there) for every sprite the content's JSON names."""
    used = {}

    def note(name, where, tinted):
        # A name with a slash is a path to an object of the scene, not a sprite.
        if name and "/" not in name:
            previous = used.get(name, (where, False))
            used[name] = (previous[0], previous[1] or tinted)

    def walk(value, key, where, tint):
        if isinstance(value, dict):
            own = value.get("_tint", value.get("Tint"))
            tinted = own is not None and list(own)[:3] != [255, 255, 255]
            for child, item in sorted(value.items()):
                walk(item, child, where, tinted)
        elif isinstance(value, list):
            for item in value:
                walk(item, key, where, tint)
        elif isinstance(value, str) and key in SPRITE_KEYS:
            note(value, where, tint)

    for folder in CONTENT_FOLDERS:
        for file in sorted((content / folder).rglob("*.json")):
            try:
                data = json.loads(file.read_text())
            except json.JSONDecodeError as error:
                raise ArtError(f"{file}: bad JSON: {error}")
            walk(data, "", file.relative_to(content.parent), False)
    return used


def read_art(art, content, code_sprites):
    greys, colours = read_palette(art / "palette.json")
    used = sprites_used(content)
    for name in code_sprites:
        used.setdefault(name, ("the game's code", False))
    tinted = {name for name, (_, tint) in used.items() if tint} | TINTED_ELSEWHERE
    errors, sprites = [], {}
    for pack in sorted(p.name for p in art.iterdir() if p.is_dir()):
        if pack not in PACK_BUNDLES:
            errors.append(f"{art / pack}: no bundle for pack {pack}")
            continue
        for file in sorted((art / pack).glob("*.svg")):
            try:
                sprite = Sprite(pack, file, greys, colours, file.stem in tinted, errors)
            except ArtError as error:
                errors.append(str(error))
                continue
            if sprite.name in sprites:
                errors.append(f"{file}: {sprite.name} is drawn in two packs")
            sprites[sprite.name] = sprite
    for name, (where, _) in sorted(used.items()):
        if name not in sprites:
            errors.append(f"{where}: names sprite {name}, which has no art/<Pack>/{name}.svg")
    for name, sprite in sorted(sprites.items()):
        if name not in used:
            errors.append(f"{sprite.file}: nothing uses sprite {name}")
    if errors:
        raise ArtError("\n".join(errors))
    return sprites


def skyline_pages(cells, page_width, page_max):
    """Each cell goes where its top lies highest on the skyline of the cells placed so far,
    leftmost first; a cell that would pass the page's foot starts the next page."""
    pages, placed, skyline = [], [], [0] * page_width
    for sprite in cells:
        width = min(sprite.width + PADDING, page_width)
        best = None
        x = 0
        while x + sprite.width <= page_width:
            span = skyline[x:x + width]
            top = max(span)
            if best is None or top < best[1]:
                best = (x, top)
            # The next place worth trying starts past this span's last highest column.
            x += len(span) - span[::-1].index(top)
        if best is None or best[1] + sprite.height > page_max:
            pages.append(placed)
            placed, skyline = [], [0] * page_width
            best = (0, 0)
        x, top = best
        placed.append((sprite, x, top))
        skyline[x:x + width] = [top + sprite.height + PADDING] * len(skyline[x:x + width])
    pages.append(placed)
    return [(max(s.width + px for s, px, _ in page), max(s.height + py for s, _, py in page), page)
            for page in pages if page]


def pack_pages(sprites, page_max):
    """Skyline packing, tallest cells first, at the page width that leaves the fewest pixels:
    [(width, height, [(sprite, x, y)])]."""
    cells = sorted(sprites, key=lambda s: (-s.height, -s.width, s.name))
    widest = max(s.width for s in cells)
    if widest > page_max or max(s.height for s in cells) > page_max:
        raise ArtError(f"a sprite is larger than a page of {page_max} x {page_max}")
    widths = sorted(set(range(widest, page_max + 1, 64)) | {page_max})
    candidates = [skyline_pages(cells, width, page_max) for width in widths]
    return min(candidates, key=lambda pages: (sum(w * h for w, h, _ in pages), len(pages)))


def page_svg(width, height, cells):
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'viewBox="0 0 {width} {height}">']
    for sprite, x, y in cells:
        lines.append(f'<svg x="{x}" y="{y}" width="{sprite.width}" height="{sprite.height}" '
                     f'viewBox="{sprite.view_box}">{sprite.body}</svg>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def render(svg_text, png, work):
    tool = shutil.which("rsvg-convert")
    if tool is None:
        raise ArtError("rsvg-convert is not installed (Debian package librsvg2-bin)")
    source = work / (png.name + ".svg")
    source.write_text(svg_text)
    result = subprocess.run([tool, "--format=png", "-o", str(png), str(source)], capture_output=True, text=True)
    if result.returncode != 0:
        raise ArtError(f"rsvg-convert failed on {png.name}: {result.stderr.strip()}")


def texture_name(bundle, page):
    return f"{bundle}.{VARIANT}.png" if page == 0 else f"{bundle}.{VARIANT}.{page + 1}.png"


def write_bundles(sprites, out, page_max):
    out.mkdir(parents=True, exist_ok=True)
    total = 0
    written = set()
    with tempfile.TemporaryDirectory() as work:
        for pack, bundle in PACK_BUNDLES.items():
            own = [s for s in sprites.values() if s.pack == pack]
            if not own:
                continue
            atlases = []
            for index, (width, height, cells) in enumerate(pack_pages(own, page_max)):
                texture = texture_name(bundle, index)
                render(page_svg(width, height, cells), out / texture, Path(work))
                written.add(texture)
                total += width * height
                atlases.append({
                    "Name": f"{pack}Atlas" if index == 0 else f"{pack}Atlas{index + 1}",
                    "Texture": texture,
                    "Sprites": [{"Name": s.name, "X": x, "Y": y, "Width": s.width, "Height": s.height}
                                for s, x, y in sorted(cells, key=lambda c: c[0].name)],
                })
            manifest = out / f"{bundle}.{VARIANT}"
            manifest.write_text(json.dumps({"Atlases": atlases}, indent=2) + "\n")
            print(f"made {manifest.name}: {len(atlases)} page(s), {len(own)} sprites")
    # Pages a pack no longer fills would be loaded by nobody and only mislead.
    for stale in out.glob(f"*.{VARIANT}.*png"):
        if stale.name not in written:
            stale.unlink()
    return total


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--art", type=Path, default=ROOT / "art")
    parser.add_argument("--content", type=Path, default=ROOT / "content")
    parser.add_argument("--out", type=Path, default=None, help="the bundles' folder (default content/bundles)")
    parser.add_argument("--check", action="store_true", help="check the art, write nothing")
    parser.add_argument("--page-max", type=int, default=PAGE_MAX, help="a page's largest side (for fixtures)")
    parser.add_argument("--no-code-sprites", action="store_true",
                        help="skip the sprites the game's code asks for (for fixtures)")
    args = parser.parse_args()
    try:
        sprites = read_art(args.art, args.content, [] if args.no_code_sprites else CODE_SPRITES)
        if args.check:
            print(f"{len(sprites)} sprites keep to the style")
            return 0
        total = write_bundles(sprites, args.out or args.content / "bundles", args.page_max)
    except ArtError as error:
        print(error, file=sys.stderr)
        return 1
    print(f"total page pixels: {total} ({total / 1e6:.2f} M of at most {PIXEL_LIMIT / 1e6:.2f} M)")
    if total > PIXEL_LIMIT:
        print("the pages hold more pixels than the limit", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
