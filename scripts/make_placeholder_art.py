#!/usr/bin/env python3
"""Makes the placeholder sounds and sprite-atlas bundles under content/.

Sounds: every file named in content/audio/events.json that does not exist yet
gets a short generated WAV (with --force, every one is made again). Looping
events get a few seconds of arpeggio, the others a blip whose pitch comes from
the file name, so different events sound different.

Bundles: one bundle per content pack under content/bundles/, named
"<bundle>.<variant>": a JSON manifest of its atlases, each a PNG of coloured
shapes with named sprite rectangles. Pictures of the content (portraits, item
and resource icons, event pictures) each get a colour and a shape of their own,
portraits the member's initial, so that they can be told apart at a glance.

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

# Pack name -> content pictures: (name, width and height in cells, background, shape, foreground).
# A shape is one that picture_pixel draws, or "letter:X" for a portrait's initial.
PICTURES = {
    "Common": [
        ("portrait_captain", 2, (40, 60, 110), "letter:M", (250, 220, 120)),
        # The resources show in the hunt (its station and summary) as well as on the station.
        ("icon_chemical", 1, (30, 70, 40), "flask", (120, 240, 120)),
        ("icon_mineral", 1, (60, 60, 70), "diamond", (190, 190, 210)),
        ("icon_power", 1, (50, 40, 10), "bolt", (255, 220, 40)),
        ("portrait_tobin", 2, (150, 70, 30), "letter:T", (255, 240, 220)),
        ("portrait_ilse", 2, (40, 120, 60), "letter:I", (230, 255, 230)),
        ("portrait_corwin", 2, (120, 40, 110), "letter:C", (255, 220, 250)),
        ("portrait_nadia", 2, (20, 110, 130), "letter:N", (220, 250, 255)),
        ("portrait_emeka", 2, (110, 110, 30), "letter:E", (255, 255, 210)),
        ("poster_scavenge", 3, (90, 20, 20), "bolt", (255, 200, 120)),
        ("poster_rations", 3, (60, 45, 25), "tin", (240, 210, 140)),
        ("poster_expeditions", 3, (15, 25, 60), "crescent", (150, 200, 255)),
        ("poster_crew", 3, (10, 40, 60), "capsule", (200, 240, 255)),
        ("poster_storms", 3, (40, 10, 30), "streaks", (255, 150, 110)),
        # Attribute levels: the attribute's shape over one to three pips.
        ("icon_level_strength_1", 1, (90, 30, 20), "level:bars:1", (255, 170, 120)),
        ("icon_level_strength_2", 1, (90, 30, 20), "level:bars:2", (255, 170, 120)),
        ("icon_level_strength_3", 1, (90, 30, 20), "level:bars:3", (255, 170, 120)),
        ("icon_level_wits_1", 1, (20, 40, 90), "level:star:1", (150, 200, 255)),
        ("icon_level_wits_2", 1, (20, 40, 90), "level:star:2", (150, 200, 255)),
        ("icon_level_wits_3", 1, (20, 40, 90), "level:star:3", (150, 200, 255)),
        ("icon_level_scavenge_int_1", 1, (30, 60, 70), "level:rings:1", (160, 250, 230)),
        ("icon_level_scavenge_int_2", 1, (30, 60, 70), "level:rings:2", (160, 250, 230)),
        ("icon_level_scavenge_int_3", 1, (30, 60, 70), "level:rings:3", (160, 250, 230)),
        ("icon_level_scavenge_str_1", 1, (80, 50, 10), "level:crate:1", (250, 200, 90)),
        ("icon_level_scavenge_str_2", 1, (80, 50, 10), "level:crate:2", (250, 200, 90)),
        ("icon_level_scavenge_str_3", 1, (80, 50, 10), "level:crate:3", (250, 200, 90)),
        ("icon_level_scavenge_agl_1", 1, (50, 20, 70), "level:bolt:1", (230, 170, 255)),
        ("icon_level_scavenge_agl_2", 1, (50, 20, 70), "level:bolt:2", (230, 170, 255)),
        ("icon_level_scavenge_agl_3", 1, (50, 20, 70), "level:bolt:3", (230, 170, 255)),
        ("medal_gold", 1, (70, 50, 0), "star", (255, 200, 40)),
        ("medal_gold_white", 1, (30, 30, 30), "star", (255, 255, 255)),
        ("medal_silver", 1, (40, 45, 60), "circle", (200, 210, 225)),
        ("medal_silver_white", 1, (30, 30, 30), "circle", (255, 255, 255)),
        # Achievement icons: the menu's achievement row shows them once achieved.
        ("icon_achievement_dont_panic", 1, (20, 80, 90), "ring", (170, 255, 240)),
        ("icon_achievement_hands_full", 1, (110, 60, 20), "palm", (255, 210, 160)),
        ("icon_achievement_soup_odyssey", 1, (120, 20, 20), "tin", (255, 200, 120)),
        ("icon_achievement_all_seats", 1, (60, 30, 100), "bars", (230, 200, 255)),
        ("icon_achievement_first_week", 1, (30, 90, 30), "calendar", (220, 255, 200)),
        ("icon_achievement_space_selfie", 1, (10, 20, 70), "camera", (255, 240, 150)),
        ("icon_achievement_recycler_keeper", 1, (20, 70, 60), "rings", (120, 255, 170)),
    ],
    # World pictures stand on no background (None): the shape alone, outlined dark so it reads on any floor.
    "Scavenge": [
        ("scavenge_soup", 1, None, "tin", (230, 50, 40)),
        ("scavenge_water", 1, None, "drop", (90, 170, 255)),
        ("scavenge_medkit", 1, None, "cross", (250, 250, 250)),
        ("scavenge_tablets", 1, None, "capsule", (250, 160, 60)),
        ("scavenge_supplies", 1, None, "crate", (200, 140, 70)),
        ("scavenge_crew_captain", 1, None, "person:M", (250, 220, 120)),
        ("scavenge_crew_tobin", 1, None, "person:T", (235, 130, 70)),
        ("scavenge_crew_ilse", 1, None, "person:I", (110, 220, 130)),
        ("scavenge_crew_corwin", 1, None, "person:C", (220, 120, 230)),
        ("scavenge_crew_nadia", 1, None, "person:N", (90, 210, 230)),
        ("scavenge_crew_emeka", 1, None, "person:E", (220, 220, 90)),
        ("scavenge_hand", 1, (30, 30, 40), "palm", (240, 200, 160)),
        ("scavenge_pod", 2, None, "pod", (200, 210, 230)),
        ("scavenge_soup_machine", 1, None, "machine", (230, 90, 60)),
    ] + [(f"brask_{state}_{view}", 1, None, f"avatar:{view}", colour)
         for state, colour in (("idle", (250, 200, 60)), ("run", (255, 150, 40)), ("catch", (120, 230, 120)))
         for view in ("front", "side", "back")] + [("brask_jump", 1, None, "avatar:front", (140, 200, 255))],
    "Survival": [
        ("icon_food", 1, (90, 70, 50), "tin", (220, 190, 120)),
        ("icon_water", 1, (20, 40, 80), "drop", (110, 180, 255)),
        ("icon_medkit", 1, (235, 235, 235), "cross", (210, 40, 40)),
        ("icon_tablets", 1, (60, 30, 70), "capsule", (250, 160, 60)),
        ("card_yes", 1, (30, 90, 40), "tick", (180, 255, 180)),
        ("card_no", 1, (100, 30, 30), "saltire", (255, 190, 190)),
        ("card_no_choice", 1, (60, 60, 60), "ring", (210, 210, 210)),
        ("event_station", 3, (10, 15, 40), "station", (200, 200, 220)),
        ("event_quiet_day", 3, (15, 20, 50), "dots", (240, 240, 200)),
        ("event_hull_hiss", 3, (70, 70, 80), "wave", (200, 230, 255)),
        ("event_drifting_pod", 3, (10, 30, 60), "capsule", (170, 220, 240)),
        ("event_cargo_crate", 3, (40, 30, 20), "crate", (210, 150, 70)),
        ("event_power_dip", 3, (20, 20, 20), "bolt", (160, 140, 40)),
        ("event_card_game", 3, (20, 70, 40), "diamond", (230, 40, 60)),
        ("event_fever_bug", 3, (80, 60, 20), "circle", (250, 120, 50)),
        ("event_meteor_shower", 3, (30, 10, 10), "streaks", (250, 170, 90)),
        ("event_solar_flare", 3, (80, 30, 0), "star", (255, 230, 80)),
        ("event_radio_chatter", 3, (30, 30, 60), "rings", (140, 255, 200)),
        ("event_greenhouse", 3, (20, 50, 20), "leaf", (120, 230, 90)),
        ("event_workout", 3, (60, 50, 70), "bars", (240, 200, 240)),
        ("event_strange_noise", 3, (15, 15, 25), "zigzag", (200, 200, 255)),
        ("event_quarrel", 3, (70, 20, 40), "saltire", (255, 170, 120)),
        ("event_distress_call", 3, (60, 0, 0), "triangle", (255, 80, 80)),
        ("event_old_charts", 3, (70, 60, 30), "grid", (240, 220, 170)),
        ("event_wreck_scrap", 3, (40, 40, 50), "crate", (150, 160, 180)),
        ("event_wreck_field_ends", 3, (20, 20, 35), "crescent", (190, 190, 230)),
        ("event_water_leak", 3, (30, 40, 50), "drop", (90, 160, 230)),
        ("event_inventory", 3, (50, 40, 30), "tin", (200, 200, 160)),
        ("event_birthday", 3, (70, 20, 70), "flame", (255, 200, 60)),
        ("event_roster", 3, (40, 50, 40), "bars", (200, 255, 200)),
        ("event_medical_check", 3, (230, 230, 240), "cross", (40, 120, 200)),
        ("event_captains_log", 3, (50, 30, 20), "grid", (255, 240, 200)),
        ("event_antenna_mount", 3, (15, 25, 45), "antenna", (230, 230, 250)),
        ("event_night_shift", 3, (10, 10, 30), "crescent", (250, 230, 140)),
        ("event_sick_bay", 3, (200, 220, 230), "cross", (230, 90, 110)),
        ("event_trader_skiff", 3, (20, 30, 40), "skiff", (250, 180, 60)),
        ("event_jammed_valve", 3, (40, 50, 60), "valve", (120, 200, 250)),
        ("event_coolant_flush", 3, (10, 40, 50), "wave", (90, 250, 220)),
        ("event_route_hatch", 3, (45, 35, 25), "hatch", (230, 200, 120)),
        ("event_spiced_stew", 3, (60, 25, 15), "pot", (250, 110, 50)),
        ("pick_route_lift", 1, (50, 40, 10), "lift", (255, 220, 40)),
        ("pick_route_crawlway", 1, (40, 30, 30), "tunnel", (220, 170, 130)),
        ("pick_route_medbay", 1, (235, 235, 235), "cross", (40, 150, 90)),
        ("pick_route_cold_deck", 1, (20, 40, 80), "snowflake", (200, 240, 255)),
        ("event_recycler", 3, (25, 45, 40), "rings", (120, 255, 170)),
        ("event_blackout", 3, (5, 5, 10), "crescent", (70, 70, 110)),
        ("icon_cutter", 1, (50, 50, 60), "nozzle", (255, 150, 60)),
        ("icon_cutter_damaged", 1, (50, 50, 60), "nozzle", (120, 110, 100)),
        ("icon_scanner", 1, (20, 50, 50), "scanner", (120, 255, 220)),
        ("icon_scanner_damaged", 1, (20, 50, 50), "scanner", (110, 120, 120)),
        ("event_trader_pod", 3, (20, 20, 50), "pod", (250, 210, 90)),
        ("event_spoiled_crate", 3, (40, 50, 20), "crate", (150, 200, 60)),
        ("event_cutter_job", 3, (30, 30, 40), "nozzle", (255, 130, 50)),
        ("event_wreck_locker", 3, (25, 30, 35), "locker", (170, 190, 200)),
        ("event_stock_check", 3, (45, 40, 30), "checklist", (240, 230, 190)),
        ("event_rack_strike", 3, (20, 15, 30), "rack", (230, 120, 120)),
        ("icon_patch_kit", 1, (70, 50, 30), "bars", (210, 210, 220)),
        ("event_power_cut", 3, (10, 10, 15), "zigzag", (255, 200, 40)),
        ("event_overhaul", 3, (30, 40, 60), "ring", (200, 220, 255)),
        ("event_workshop_fire", 3, (60, 20, 10), "flame", (255, 110, 30)),
        ("event_quartermaster", 3, (30, 50, 40), "crate", (230, 230, 120)),
        # The workshop's duration mark, one per day a job takes.
        ("crafting_time_icon", 1, (40, 35, 60), "hourglass", (250, 220, 130)),
        ("event_beacon_ping", 3, (60, 30, 10), "rings", (255, 190, 80)),
        ("event_surface_storm", 3, (90, 70, 30), "streaks", (240, 210, 150)),
        ("event_dust_goggles", 3, (40, 40, 50), "ring", (120, 220, 255)),
        ("event_bay_radio", 3, (20, 40, 30), "wave", (150, 255, 150)),
        ("event_trip_log", 3, (30, 40, 60), "grid", (180, 210, 255)),
        # The journal's personal-goal pips: an empty ring, and the disc of a day survived.
        ("goal_pip_border", 1, (30, 45, 40), "ring", (200, 225, 210)),
        ("goal_pip_fill", 1, (30, 45, 40), "circle", (90, 230, 120)),
        # Expedition threats and destinations on the planning map and the papers.
        ("icon_threat_dust_storm", 1, (80, 60, 20), "streaks", (250, 210, 130)),
        ("icon_threat_rockfall", 1, (50, 40, 40), "triangle", (220, 180, 160)),
        ("destination_crater", 3, (40, 30, 20), "ring", (230, 170, 90)),
        ("destination_ice_cave", 3, (20, 40, 60), "snowflake", (200, 240, 255)),
        ("destination_beacon", 3, (30, 20, 10), "rings", (255, 190, 80)),
        # The journal's knob; its point shows which way it is turned.
        ("starlog_knob", 1, (60, 90, 80), "triangle", (240, 210, 40)),
    ],
    "Menu": [
        ("mission_long_haul", 3, (10, 25, 60), "crescent", (170, 210, 255)),
        ("mission_dark_drift", 3, (15, 10, 20), "dots", (140, 120, 200)),
        ("mission_lifeline", 3, (50, 10, 10), "rings", (255, 140, 90)),
    ],
}

# Pack name -> ship pictures on a transparent ground: (name, width and height in cells, shape).
# The figures, eyelids, frames and boards are drawn white so that their tint gives the member's
# or the wood's colour; faces, supplies and props carry their own colours.
SHIP_PICTURES = {
    "Survival": [
        ("crew_pose_well", 1, 2, "figure_well"),
        ("crew_pose_hurt", 1, 2, "figure_hurt"),
        ("crew_pose_dead", 4, 1, "figure_dead"),
        ("crew_eyelids", 2, 1, "eyelids"),
        ("crew_face_calm", 1, 1, "face_calm"),
        ("crew_face_gaunt", 1, 1, "face_gaunt"),
        ("crew_face_hurt", 1, 1, "face_hurt"),
        ("crew_face_dead", 1, 1, "face_dead"),
        ("crew_mark_bandage", 3, 1, "bandage"),
        ("crew_mark_fever", 1, 1, "fever"),
        ("ship_shelf_frame", 1, 2, "shelf_frame"),
        ("ship_shelf_board", 2, 1, "shelf_board"),
        ("ship_food_unit", 1, 1, "food_tin"),
        ("ship_water_unit", 1, 1, "water_bottle"),
        ("ship_food_overflow", 2, 1, "food_crate"),
        ("ship_water_overflow", 2, 1, "water_barrel"),
        ("ship_open_unit", 1, 1, "open_tin"),
        ("prop_medkit", 1, 1, "medkit"),
        ("prop_tablets", 1, 1, "tablets"),
        ("prop_damaged", 1, 1, "damaged"),
        ("prop_cutter", 1, 1, "cutter"),
        ("prop_cutter_tuned", 1, 1, "cutter_tuned"),
    ],
}

# Capitals of the initials, 5 x 7, row by row.
GLYPHS = {
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "N": ["10001", "11001", "10101", "10101", "10011", "10001", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
}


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


def avatar_pixel(view, x, y):
    """The captain seen from the front (two eyes), the side (one eye and a nose, facing left) or the back (a pack)."""
    head = math.hypot(x, y + 0.22) < 0.16
    body = abs(x) < 0.17 and -0.06 < y < 0.3
    legs = 0.3 <= y < 0.45 and 0.04 < abs(x) < 0.14
    eyes = {"front": [(-0.06, -0.25), (0.06, -0.25)], "side": [(-0.08, -0.25)], "back": []}[view]
    if any(math.hypot(x - ex, y - ey) < 0.03 for ex, ey in eyes):
        return False
    if view == "side" and -0.22 < x < -0.14 and abs(y + 0.2) < 0.025:
        return True
    if view == "back" and abs(x) < 0.11 and 0.0 < y < 0.2 and (abs(x) > 0.08 or y < 0.03 or y > 0.17):
        return False
    return head or body or legs


def picture_pixel(shape, u, v):
    """Whether the point (u, v) of a picture, both from 0 to 1 (v down), belongs to its shape."""
    x, y = u - 0.5, v - 0.5
    r = math.hypot(x, y)
    if shape.startswith("avatar:"):
        return avatar_pixel(shape.split(":", 1)[1], x, y)
    if shape.startswith("person:"):
        # A body with the member's initial on the chest.
        glyph = GLYPHS[shape.split(":", 1)[1]]
        if 0.32 <= u < 0.68 and 0.3 <= v < 0.72:
            return glyph[int((v - 0.3) / 0.42 * 7)][int((u - 0.32) / 0.36 * 5)] != "1"
        return math.hypot(x, y + 0.32) < 0.13 or (abs(x) < 0.22 and -0.2 < y < 0.45)
    if shape == "palm":
        fingers = any(abs(x - fx) < 0.045 and -0.32 < y < 0.0 for fx in (-0.15, -0.05, 0.05, 0.15))
        thumb = abs((x + 0.22) - (y - 0.1) * 0.6) < 0.05 and -0.05 < y < 0.2
        return fingers or thumb or (abs(x) < 0.2 and -0.02 < y < 0.3)
    if shape == "pod":
        inside = math.hypot(x * 0.7, y) < 0.3 and not math.hypot(x * 0.7 + 0.08, y + 0.05) < 0.12
        return inside or (abs(y) < 0.03 and abs(x) < 0.45)
    if shape == "machine":
        box = abs(x) < 0.3 and -0.4 < y < 0.4
        window = abs(x) < 0.18 and -0.3 < y < -0.05
        slot = abs(x) < 0.1 and 0.15 < y < 0.25
        return box and not window and not slot
    if shape.startswith("letter:"):
        glyph = GLYPHS[shape.split(":", 1)[1]]
        if not (0.2 <= u < 0.8 and 0.15 <= v < 0.85):
            return r > 0.47
        return glyph[int((v - 0.15) / 0.7 * 7)][int((u - 0.2) / 0.6 * 5)] == "1"
    if shape.startswith("level:"):
        _, base, pips = shape.split(":")
        if v < 0.72:
            return picture_pixel(base, (u - 0.5) / 0.75 + 0.5, (v - 0.02) / 0.72)
        count = int(pips)
        return any(math.hypot(u - (0.5 + (k - (count - 1) / 2) * 0.22), v - 0.85) < 0.07 for k in range(count))
    if shape == "circle":
        return r < 0.3
    if shape == "ring":
        return 0.22 < r < 0.32
    if shape == "rings":
        return any(abs(r - k) < 0.03 for k in (0.1, 0.2, 0.3, 0.4))
    if shape == "diamond":
        return abs(x) + abs(y) < 0.32
    if shape == "triangle":
        return v > 0.2 and v < 0.8 and abs(x) < (v - 0.2) * 0.6
    if shape == "cross":
        return (abs(x) < 0.1 and abs(y) < 0.32) or (abs(y) < 0.1 and abs(x) < 0.32)
    if shape == "saltire":
        return (abs(x - y) < 0.09 or abs(x + y) < 0.09) and r < 0.38
    if shape == "tick":
        return (abs(y - (x + 0.05)) < 0.09 and -0.3 < x < -0.05) or (abs(y + 1.2 * x - 0.03) < 0.1 and -0.1 < x < 0.32)
    if shape == "star":
        angle = math.atan2(y, x)
        return r < 0.18 + 0.14 * (0.5 + 0.5 * math.cos(5 * angle))
    if shape == "drop":
        return (r < 0.22 and v > 0.45) or (v <= 0.45 and v > 0.12 and abs(x) < (v - 0.12) * 0.65)
    if shape == "capsule":
        inside = abs(y) < 0.15 and abs(x) < 0.3 or math.hypot(abs(x) - 0.3, y) < 0.15
        return inside and not (abs(x) < 0.015)
    if shape == "flask":
        return (abs(x) < 0.07 and 0.15 < v < 0.45) or (0.45 <= v < 0.82 and abs(x) < 0.07 + (v - 0.45) * 0.7)
    if shape == "bolt":
        return (0.12 < v < 0.52 and abs(x - (0.1 - (v - 0.12) * 0.5)) < 0.08) or \
               (0.48 < v < 0.88 and abs(x - (0.1 - (v - 0.48) * 0.5)) < 0.08)
    if shape == "tin":
        return abs(x) < 0.25 and abs(y) < 0.3 and not (abs(y) < 0.05)
    if shape == "crate":
        box = abs(x) < 0.3 and abs(y) < 0.3
        edge = abs(x) > 0.25 or abs(y) > 0.25 or abs(x - y) < 0.05 or abs(x + y) < 0.05
        return box and edge
    if shape == "dots":
        return math.hypot((u * 6) % 1 - 0.5, (v * 4) % 1 - 0.5) < 0.12 and (int(u * 6) + int(v * 4)) % 3 == 0
    if shape == "wave":
        return abs(y - 0.12 * math.sin(u * 4 * math.pi)) < 0.06
    if shape == "streaks":
        return abs(((u - v) * 5) % 1 - 0.5) < 0.08 and (u + v) % 0.5 < 0.3
    if shape == "leaf":
        return math.hypot(x * 1.8, y + 0.0) < 0.3 and abs(x) > 0.02 or (abs(x) < 0.02 and abs(y) < 0.35)
    if shape == "bars":
        return abs(y) < 0.3 and int(u * 8) % 2 == 0 and abs(x) < 0.35
    if shape == "zigzag":
        return abs(y - 0.15 * (abs((u * 4) % 2 - 1) * 2 - 1)) < 0.05
    if shape == "grid":
        return (abs((u * 6) % 1 - 0.5) < 0.05 or abs((v * 4) % 1 - 0.5) < 0.05) or math.hypot(x - 0.15, y + 0.1) < 0.06
    if shape == "crescent":
        return r < 0.3 and math.hypot(x - 0.12, y + 0.05) > 0.25
    if shape == "flame":
        return (abs(x) < 0.04 and 0.55 < v < 0.85) or (math.hypot(x, (v - 0.42) * 0.7) < 0.12)
    if shape == "nozzle":
        # A cutter: a grip, a body and a cone tip to the right.
        grip = abs(x + 0.25) < 0.06 and 0.0 < y < 0.3
        body = abs(y) < 0.1 and -0.35 < x < 0.15
        cone = 0.15 <= x < 0.38 and abs(y) < 0.1 - (x - 0.15) * 0.35
        return grip or body or cone
    if shape == "scanner":
        case = abs(x) < 0.2 and abs(y) < 0.32 and not (abs(x) < 0.13 and -0.24 < y < 0.0)
        waves = any(abs(math.hypot(x, y + 0.45) - k) < 0.025 for k in (0.55, 0.65)) and y < -0.3 and abs(x) < 0.3
        return case or waves
    if shape == "locker":
        box = abs(x) < 0.22 and abs(y) < 0.36
        slots = abs(x) < 0.15 and any(abs(y - k) < 0.02 for k in (-0.25, -0.18, -0.11))
        handle = abs(x - 0.14) < 0.025 and abs(y - 0.08) < 0.07
        return box and not slots and not handle
    if shape == "checklist":
        rows = [-0.25, -0.05, 0.15]
        lines = any(abs(y - k) < 0.03 and -0.05 < x < 0.32 for k in rows)
        boxes = any(abs(abs(x + 0.22) - 0.07) < 0.02 and abs(y - k) < 0.09 or abs(abs(y - k) - 0.07) < 0.02 and abs(x + 0.22) < 0.09 for k in rows)
        return lines or boxes
    if shape == "rack":
        bars = any(abs(x - k) < 0.04 for k in (-0.24, -0.08, 0.08, 0.24)) and abs(y) < 0.32
        hole = math.hypot(x - 0.05, y + 0.05) < 0.1
        return (bars or abs(abs(y) - 0.32) < 0.03 and abs(x) < 0.3) and not hole
    if shape == "station":
        return (abs(y) < 0.05 and abs(x) < 0.42) or r < 0.16 or (abs(x) > 0.3 and abs(x) < 0.42 and abs(y) < 0.18)
    if shape == "antenna":
        mast = abs(x) < 0.03 and -0.1 < y < 0.38
        dish = abs(math.hypot(x, y + 0.45) - 0.38) < 0.04 and y < -0.12
        return mast or dish or (abs(y - 0.38) < 0.04 and abs(x) < 0.2)
    if shape == "skiff":
        hull = abs(y) < 0.12 - abs(x) * 0.25 and abs(x) < 0.42
        return hull or (abs(x + 0.05) < 0.1 and -0.25 < y < -0.08)
    if shape == "valve":
        wheel = abs(r - 0.25) < 0.04 or ((abs(x) < 0.03 or abs(y) < 0.03) and r < 0.25)
        return wheel or (abs(y) < 0.06 and abs(x) > 0.25 and abs(x) < 0.45)
    if shape == "hatch":
        return abs(r - 0.3) < 0.05 or (abs(x) < 0.04 and abs(y) < 0.3) or (abs(y) < 0.04 and abs(x) < 0.3)
    if shape == "pot":
        body = abs(x) < 0.3 and 0.0 < y < 0.3
        steam = any(abs(x - sx - 0.04 * math.sin(v * 20)) < 0.025 and -0.35 < y < -0.08 for sx in (-0.12, 0.0, 0.12))
        return body or steam or (abs(y) < 0.03 and abs(x) < 0.38)
    if shape == "lift":
        box = (abs(x) < 0.3 and abs(y) < 0.36) and not (abs(x) < 0.24 and abs(y) < 0.3)
        up = y < 0.0 and abs(x) < (y + 0.28) * 0.9 and y > -0.24
        down = y > 0.06 and abs(x) < (0.28 - y) * 0.9 and y < 0.26
        return box or up or down
    if shape == "tunnel":
        return 0.22 < math.hypot(x, y * 1.4) < 0.36 or (0.08 < math.hypot(x, y * 1.4) < 0.13)
    if shape == "snowflake":
        angle = math.atan2(y, x) % (math.pi / 3)
        return r < 0.38 and (min(angle, math.pi / 3 - angle) * r < 0.03 or abs(r - 0.22) < 0.03 and
                             min(angle, math.pi / 3 - angle) < 0.35)
    if shape == "hourglass":
        caps = abs(abs(y) - 0.36) < 0.04 and abs(x) < 0.26
        glass = abs(y) < 0.33 and abs(x) < 0.04 + abs(y) * 0.6
        return caps or glass
    if shape == "calendar":
        page = abs(x) < 0.32 and -0.26 < y < 0.34
        rings = any(abs(x - k) < 0.04 for k in (-0.16, 0.16)) and -0.36 < y < -0.2
        days = -0.1 < y < 0.3 and abs(((u - 0.18) * 7 / 0.64) % 1 - 0.5) < 0.3 and abs(((v - 0.4) * 3 / 0.4) % 1 - 0.5) < 0.3
        return rings or page and not (y > -0.14 and not days and abs(x) < 0.28 and y < 0.3)
    if shape == "camera":
        body = abs(x) < 0.36 and -0.18 < y < 0.26
        bump = abs(x + 0.18) < 0.08 and -0.26 < y <= -0.18
        lens = math.hypot(x, y - 0.04) < 0.15
        return (body or bump) and not (lens and math.hypot(x, y - 0.04) > 0.08)
    raise ValueError("unknown picture shape " + shape)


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


def tinted_cell(shape, colour, size):
    return lambda x, y: list(colour) + [255] if shape_pixel(shape, x, y, size) else [0, 0, 0, 0]


def picture_cell(shape, background, foreground, width, height):
    """A picture on its own background, with a thin light frame; without a background, the shape
    alone with a dark edge."""
    def inside_at(x, y):
        side = min(width, height)
        u = (x - (width - side) / 2 + 0.5) / side
        v = (y - (height - side) / 2 + 0.5) / side
        return 0 <= u <= 1 and picture_pixel(shape, u, v)

    def bare(x, y):
        if inside_at(x, y):
            return list(foreground) + [255]
        edge = any(inside_at(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        return [20, 20, 28, 255] if edge else [0, 0, 0, 0]

    if background is None:
        return bare

    def pixel(x, y):
        if x < 1 or y < 1 or x >= width - 1 or y >= height - 1:
            return [255, 255, 255, 255]
        # Wide pictures keep their shapes round: the shape sits in a square at the centre.
        side = min(width, height)
        u = (x - (width - side) / 2 + 0.5) / side
        v = (y - (height - side) / 2 + 0.5) / side
        inside = 0 <= u <= 1 and picture_pixel(shape, u, v)
        return list(foreground if inside else background) + [255]
    return pixel


INK = (30, 30, 40, 255)
SKIN = (245, 225, 200, 255)


def ship_pixel(shape, u, v, aspect):
    """The colour of the point (u, v) of a ship picture, both from 0 to 1 (v down), or None.

    aspect is width over height, so round parts stay round in tall and wide pictures."""
    white = (255, 255, 255, 255)
    x, y = (u - 0.5) * aspect, v - 0.5
    if shape == "figure_well":
        head = math.hypot(x, v - 0.13) < 0.11
        body = abs(x) < 0.28 and 0.24 < v < 0.62
        arms = 0.28 <= abs(x) < 0.4 and 0.26 < v < 0.55
        legs = 0.62 <= v < 0.98 and 0.06 < abs(x) < 0.24
        return white if head or body or arms or legs else None
    if shape == "figure_hurt":
        # Bent over: the head low and forward, one arm hanging, knees bent.
        head = math.hypot((u - 0.35) * aspect, v - 0.2) < 0.12
        body = abs(x - (0.3 - v * 0.4)) < 0.22 and 0.3 < v < 0.66
        arm = abs(x + 0.28) < 0.07 and 0.35 < v < 0.7
        legs = 0.66 <= v < 0.98 and (abs(x - 0.12) < 0.09 or abs(x + 0.12 - (v - 0.66)) < 0.09)
        return white if head or body or arm or legs else None
    if shape == "figure_dead":
        head = math.hypot((u - 0.1) * aspect, y * 1.0) < 0.32
        body = 0.18 < u < 0.98 and abs(y) < 0.22
        return white if head or body else None
    if shape == "eyelids":
        lid = any(abs(u - c) < 0.18 and abs(y) < 0.35 for c in (0.28, 0.72))
        return white if lid else None
    if shape.startswith("face_"):
        r = math.hypot(x, y)
        if r >= 0.46:
            return None
        skin = (200, 225, 170, 255) if shape == "face_gaunt" else (200, 200, 210, 255) if shape == "face_dead" else SKIN
        if shape == "face_dead":
            cross = any(abs(abs(x - c) - abs(y + 0.1)) < 0.04 and abs(y + 0.1) < 0.09 for c in (-0.17, 0.17))
            if cross:
                return INK
        elif math.hypot(abs(x) - 0.17, y + 0.1) < 0.07:
            return INK
        if shape == "face_calm" and abs(math.hypot(x, y + 0.05) - 0.25) < 0.04 and y > 0.1:
            return INK
        if shape == "face_hurt" and abs(math.hypot(x, y - 0.42) - 0.25) < 0.04 and y < 0.25:
            return INK
        if shape in ("face_gaunt", "face_dead") and abs(y - 0.22) < 0.035 and abs(x) < 0.18:
            return INK
        if shape == "face_gaunt" and abs(abs(x) - 0.3) < 0.03 and -0.02 < y < 0.2:
            return (120, 140, 90, 255)
        return skin
    if shape == "bandage":
        if abs(y) >= 0.42:
            return None
        if abs(u - 0.5) * aspect < 0.08 or (abs(y) < 0.1 and abs(u - 0.5) * aspect < 0.28):
            return (210, 40, 40, 255)
        return (250, 250, 245, 255)
    if shape == "fever":
        drop = (math.hypot(x, y - 0.12) < 0.26) or (y < 0.12 and abs(x) < (y + 0.42) * 0.5 and y > -0.42)
        return white if drop else None
    if shape == "shelf_frame":
        edge = u < 0.06 or u > 0.94 or v < 0.03 or v > 0.97
        shelves = any(abs(v - k) < 0.015 for k in (0.27, 0.54, 0.81))
        return white if edge or shelves else (255, 255, 255, 90)
    if shape == "shelf_board":
        edge = u < 0.03 or u > 0.97 or abs(y) > 0.4
        grain = abs(((v * 5) % 1) - 0.5) < 0.06
        knob = math.hypot((u - 0.9) * aspect, y) < 0.08
        if knob:
            return INK
        return (200, 200, 200, 255) if edge or grain else white
    if shape == "food_tin":
        if abs(x) < 0.3 and abs(y) < 0.38:
            return (150, 40, 30, 255) if abs(y) < 0.12 else (200, 200, 205, 255)
        return None
    if shape == "water_bottle":
        neck = abs(x) < 0.09 and -0.45 < y < -0.2
        body = abs(x) < 0.26 and -0.2 <= y < 0.44
        if neck:
            return (40, 60, 140, 255)
        if body:
            return (120, 190, 250, 255) if y > -0.05 else (200, 230, 255, 255)
        return None
    if shape == "food_crate":
        box = abs(x) < 0.9 and abs(y) < 0.42
        slat = abs(y) < 0.05 or abs(abs(x) - 0.45) < 0.04 or abs(x) > 0.84 or abs(y) > 0.36
        return ((110, 70, 30, 255) if slat else (180, 130, 70, 255)) if box else None
    if shape == "water_barrel":
        barrel = abs(x) < 0.85 and abs(y) < 0.42 - 0.1 * (abs(x) / 0.85) ** 2
        hoop = abs(abs(x) - 0.5) < 0.05
        return ((30, 50, 110, 255) if hoop else (70, 130, 220, 255)) if barrel else None
    if shape == "open_tin":
        if abs(x) < 0.3 and 0.0 < y < 0.38:
            return (200, 200, 205, 255)
        lid = abs(y + 0.1 + x * 0.6) < 0.05 and -0.3 < x < 0.35
        return (240, 240, 245, 255) if lid else None
    if shape == "medkit":
        if abs(x) < 0.42 and abs(y) < 0.34:
            cross = (abs(x) < 0.08 and abs(y) < 0.24) or (abs(y) < 0.08 and abs(x) < 0.24)
            return (210, 40, 40, 255) if cross else (250, 250, 250, 255)
        return None
    if shape == "tablets":
        if abs(x) < 0.36 and abs(y) < 0.4:
            pill = any(math.hypot(x - cx, y - cy) < 0.09 for cx in (-0.17, 0.17) for cy in (-0.2, 0.05, 0.27))
            return (250, 160, 60, 255) if pill else (90, 50, 100, 255)
        return None
    if shape == "damaged":
        if abs(x) < 0.42 and abs(y) < 0.34:
            crack = abs(x - 0.25 * math.sin(y * 12)) < 0.05
            return (20, 20, 20, 255) if crack else (110, 105, 100, 255)
        return None
    if shape.startswith("cutter"):
        grip = abs(x + 0.2) < 0.07 and 0.0 < y < 0.34
        body = abs(y) < 0.12 and -0.4 < x < 0.18
        cone = 0.18 <= x < 0.44 and abs(y) < 0.12 - (x - 0.18) * 0.35
        stripe = shape == "cutter_tuned" and abs(x + 0.05) < 0.05 and abs(y) < 0.12
        if stripe:
            return (60, 140, 255, 255)
        if cone:
            return (255, 140, 40, 255)
        return (170, 170, 180, 255) if grip or body else None
    raise ValueError("unknown ship picture shape " + shape)


def ship_cell(shape, width, height):
    def pixel(x, y):
        colour = ship_pixel(shape, (x + 0.5) / width, (y + 0.5) / height, width / height)
        return list(colour) if colour else [0, 0, 0, 0]
    return pixel


def make_bundles():
    BUNDLES.mkdir(parents=True, exist_ok=True)
    for pack, (bundle, colour) in PACKS.items():
        for variant, size in VARIANT_SPRITE_SIZES.items():
            atlas = pack + "Atlas"
            texture = f"{bundle}.{variant}.png"
            cells = [(f"{pack.lower()}_{shape}", size, size, tinted_cell(shape, colour, size))
                     for shape in SHAPES]
            cells += [(name, size, size, tinted_cell(shape, WHITE, size)) for name, shape in NAMED_SPRITES.get(pack, [])]
            for name, scale, background, shape, foreground in PICTURES.get(pack, []):
                height = size * 2 if scale > 1 else size
                cells.append((name, size * scale, height, picture_cell(shape, background, foreground, size * scale, height)))
            for name, columns, lines, shape in SHIP_PICTURES.get(pack, []):
                cells.append((name, size * columns, size * lines, ship_cell(shape, size * columns, size * lines)))
            width, height = sum(cell[1] for cell in cells), max(cell[2] for cell in cells)
            rows = [[] for _ in range(height)]
            sprites = []
            x = 0
            for name, cell_width, cell_height, pixel in cells:
                for y in range(height):
                    for u in range(cell_width):
                        rows[y] += pixel(u, y) if y < cell_height else [0, 0, 0, 0]
                sprites.append({"Name": name, "X": x, "Y": 0, "Width": cell_width, "Height": cell_height})
                x += cell_width
            write_png(BUNDLES / texture, width, height, rows)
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
