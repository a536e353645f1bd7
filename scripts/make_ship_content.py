#!/usr/bin/env python3
"""Writes the scavenge ship's scene files and data assets.

content/scavenge/templates, modules and rooms hold the scene files (format in
docs/ARCHITECTURE.md); content/assets/ship/ the ship's self-contained assets
(materials, room and module databases) and content/assets/scavenge_items.json
the items that can lie on the ship.

Every scene the generator loads is named with "Scav" (the tutorial's with "Tut"): the content
storage files a scene's atlases under "Scavenge_start" by these parts of the name.

Rooms are made from their slot's outline: every type gets a room of every
shape, told apart by its furniture, spawn points and tints; cafeterias have a
soup machine. Floors, walls, doors and furniture show grey pictures of the
scavenge atlas that their material (which carries the picture) or tint colours,
one colour per room type;
items, crew, the soup machine and the pod have pictures in their own colours
(art/Scavenge, packed by scripts/make_art.py).

Standard library only.
"""

import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCENES = ROOT / "content" / "scavenge"
ASSETS = ROOT / "content" / "assets"

TYPES = {
    # type: (accent colour, floor colour, container kind, furniture layout)
    "CommandCentre": ((70, 120, 230), (34, 44, 78), "Container_armor", "desks"),
    "Cafeteria": ((235, 150, 50), (78, 56, 34), "Container_soup", "tables"),
    "Bathroom": ((80, 210, 220), (36, 70, 76), "Container_soup", "stalls"),
    "ScienceRoom": ((90, 200, 90), (34, 70, 40), "Container_book", "benches"),
    "SleepingQuaters": ((170, 100, 220), (56, 38, 76), "Container_book", "beds"),
    "EngineeringRoom": ((220, 70, 60), (76, 36, 34), "Container_gun", "machines"),
}
LEFT_SHAPES = ["RectangleLeft", "CutSmallLeft", "CutLargeLeft"]
RIGHT_SHAPES = ["RectangleRight", "CutSmallRight", "CutLargeRight"]
ROOM_W, ROOM_D = 11.0, 7.0
WALL_T = 0.5
WALL_H = 1.5
ROW_Y = [8.0, 0.0, -8.0]
SLOT_X = 7.5
CORRIDOR_W = 4.0
HULL_Y = 12.5
HULL_COLOUR = (60, 64, 80)
# Marks the ship's scenes as the scavenge phase's.
SCENE_PREFIX = "Scav_"


def obj(name, pos=(0, 0, 0), components=None, children=None, **extra):
    record = {"name": name, "position": [round(v, 3) for v in pos]}
    record.update(extra)
    if components:
        record["components"] = components
    if children:
        record["children"] = children
    return record


def sprite(size, tint, flat=False, pivot=(0.5, 0.5), layer=0):
    return {"Size": [round(size[0], 3), round(size[1], 3)], "Tint": list(tint) + [255] if len(tint) == 3 else list(tint),
            "Flat": flat, "Pivot": list(pivot), "SortingLayer": layer}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1) + "\n")


# ---- templates ------------------------------------------------------------

def wall_template(name, length, vertical, panel_tint):
    """A wall piece: slots 0 back face, 1 front face, 2 top, 3 sides."""
    size = (WALL_T, length) if vertical else (length, WALL_T)
    front_width = WALL_T if vertical else length
    # The faces' picture comes with their material.
    parts = [
        obj("Back", (0, WALL_T / 2, 0), {"SpriteRenderer": sprite((front_width, WALL_H), (255, 255, 255), pivot=(0.5, 0))}),
        obj("Front", (0, -size[1] / 2, 0), {"SpriteRenderer": sprite((front_width, WALL_H), (255, 255, 255), pivot=(0.5, 0)),
                                             "SpriteZOrder": {"AnchorOffset": 0}}),
        obj("Top", (0, 0, 0), {"SpriteRenderer": sprite(size, (255, 255, 255), flat=True, layer=-1)}),
        obj("Sides", (0, -size[1] / 2, 0), {"SpriteRenderer": sprite((0.12, WALL_H), panel_tint, pivot=(0.5, 0))}),
    ]
    return {"objects": [obj(name, components={
        "MaterialRenderer": {"Parts": [f"{name}/Back", f"{name}/Front", f"{name}/Top", f"{name}/Sides"],
                             "Materials": ["mat_hull", "mat_hull", "mat_top", "mat_hull"]},
        "Wall": {"MeshRenderer": name},
        "CameraTransparencyWall": {"Wall": name},
        "BoxCollider": {"Size": list(size)},
    }, children=parts, tag="Walls")]}


def item_template(name, size, picture, extra=None):
    """An item standing on the floor, drawn by its placeholder picture, with a flat outline under it."""
    children = [obj("Outline", (0, 0, 0), {"SpriteRenderer": sprite((size[0] + 0.6, size[0] + 0.6), (255, 255, 255, 160), flat=True, layer=-1)})]
    return {"objects": [obj(name, components={
        "SpriteRenderer": dict(sprite(size, (255, 255, 255), pivot=(0.5, 0)), Sprite=picture),
        "SpriteZOrder": {"IsStatic": True},
        "ScavengeItem": {"outline": f"{name}/Outline", "PickUpSoundPath": "event:/Scavenge/SFX/Action/PickUp"},
        "ScavangeItemController": {"_outline": f"{name}/Outline"},
    }, children=children + (extra or []))]}


# Spawn kind -> template suffix and what marks it: on a wall the item hangs on a bracket, in a
# container it sits in an open crate.
KIND_SUFFIX = {"Standard": "", "Wall": "_wall", "Container_soup": "_box", "Container_gun": "_box",
               "Container_book": "_box", "Container_armor": "_box"}
KIND_MARKS = {
    "": [],
    "_wall": [obj("Bracket", (0, 0.05, 0), {"SpriteRenderer": sprite((0.9, 0.12), (150, 150, 165), pivot=(0.5, 0), layer=-1)})],
    "_box": [obj("Crate", (0, -0.05, 0), {"SpriteRenderer": sprite((0.95, 0.35), (120, 85, 50), pivot=(0.5, 0), layer=1)})],
}
# Item picture -> standing size in world units.
ITEM_PICTURES = {
    "soup": (0.5, 0.5), "supplies": (0.8, 0.7), "water": (0.45, 0.55), "medkit": (0.6, 0.55), "tablets": (0.5, 0.4),
}
CREW = ["captain", "tobin", "ilse", "corwin", "nadia", "emeka"]


def item_templates():
    templates = {}
    for item, size in ITEM_PICTURES.items():
        for suffix, marks in KIND_MARKS.items():
            name = f"item_{item}{suffix}"
            templates[name] = item_template(name, size, f"scavenge_{item}", marks)
    for member in CREW:
        templates[f"item_crew_{member}"] = item_template(f"item_crew_{member}", (0.7, 1.4), f"scavenge_crew_{member}")
    return templates


TEMPLATES = {
    "wall_h_plain": wall_template("wall_h_plain", 2.2, False, (200, 200, 210)),
    "wall_h_panel": wall_template("wall_h_panel", 2.2, False, (240, 210, 90)),
    "wall_v_plain": wall_template("wall_v_plain", ROOM_D / 3, True, (200, 200, 210)),
    "wall_v_panel": wall_template("wall_v_panel", ROOM_D / 3, True, (240, 210, 90)),
    # Where a soup machine drops its soups.
    "soup_drop_point": {"objects": [obj("soup_drop_point", components={
        "ItemSpawnPoint": {"SpawnType": "Standard"}, "CircleCollider": {"Radius": 0.8, "IsTrigger": True}}, layer=13)]},
    **item_templates(),
}


# ---- modules --------------------------------------------------------------

def spawners(prefix, count, start, step, vertical, templates):
    """Wall spawners along a side; returns (objects, their paths' names)."""
    objects = []
    for i in range(count):
        x, y = start[0] + (0 if not vertical else 0), start[1]
        if vertical:
            y = start[1] + i * step
        else:
            x = start[0] + i * step
        objects.append(obj(f"{prefix}{i}", (x, y, 0), {"RandomTemplateSpawner": {"Range": templates}}))
    return objects


def door(name, pos, path):
    """A vertical door pair in a room's corridor-side wall, with three countdown lights per side."""
    leaf = lambda n, dy: obj(n, (0, dy, 0), {
        "BoxCollider": {"Size": [0.4, 1.15]},
        "MaterialRenderer": {"Parts": [f"{path}/{n}"], "Materials": ["mat_door_working"]},
        "SpriteRenderer": sprite((0.4, WALL_H), (255, 255, 255), pivot=(0.5, 0)),
    })
    lights = lambda side, dx: [obj(f"Light{side}{i}", (dx, -0.8 + 0.8 * i, 0), {
        "SpriteRenderer": dict(sprite((0.25, 0.25), (255, 240, 120), flat=True, layer=-1), Enabled=False)}) for i in range(3)]
    return obj(name, pos, {
        "SpaceDoors": {
            "doorA": f"{path}/LeafA", "doorB": f"{path}/LeafB", "Leaves": [f"{path}/LeafA", f"{path}/LeafB"],
            "lightsA": [f"{path}/LightA{i}" for i in range(3)], "lightsB": [f"{path}/LightB{i}" for i in range(3)],
            "materials": [
                {"state": "Working", "materialA": "mat_door_working", "materialB": "mat_door_working"},
                {"state": "Damaged", "materialA": "mat_door_damaged", "materialB": "mat_door_damaged"},
                {"state": "NonWorking", "materialA": "mat_door_closed", "materialB": "mat_door_closed"},
            ],
        },
        "BoxCollider": {"Size": [3.0, 2.6], "IsTrigger": True},
    }, [leaf("LeafA", 0.6), leaf("LeafB", -0.6),
        obj("Doorway", (0, 0, 0), {"SpaceDoorsBlock": {"doors": path}, "BoxCollider": {"Size": [0.8, 2.3], "IsTrigger": True}})]
       + lights("A", 0.6) + lights("B", -0.6))


def pod_bay(path):
    """The wall along the pod's left side, its faces in the bay's colour over the hull's; it stands
    beside the pod, so it never hides it from the camera."""
    name = path.rsplit("/", 1)[1]
    wall = wall_template(name, 2.4, True, (255, 255, 255))["objects"][0]
    wall["position"] = [-1.9, -10.2, 0]
    wall["components"]["MaterialRenderer"]["Parts"] = [f"{path}/{part['name']}" for part in wall["children"]]
    wall["components"]["Wall"]["MeshRenderer"] = path
    wall["components"]["CameraTransparencyWall"]["Wall"] = path
    faces = {"Wall": path, "TransparentMaterial": "mat_pod_bay_seethrough", "Material": "mat_pod_bay"}
    wall["children"] += [obj("BackFace", components={"BackWallMaterialSetter": faces}),
                         obj("FrontFace", components={"FrontWallMaterialSetter": faces})]
    return wall


def slot(root, name, shape, cx, cy, side, templates_h, templates_v):
    """A room slot: its spawners, floor and the door to the corridor."""
    path = f"{root}/{name}"
    half_w, half_d = ROOM_W / 2, ROOM_D / 2
    top = spawners("Top", 5, (cx - half_w + 1.1, cy + half_d + WALL_T / 2), 2.2, False, templates_h)
    bottom = spawners("Bottom", 5, (cx - half_w + 1.1, cy - half_d - WALL_T / 2), 2.2, False, templates_h)
    third = ROOM_D / 3
    outer_x = cx - half_w - WALL_T / 2 if side == "Left" else cx + half_w + WALL_T / 2
    inner_x = cx + half_w + WALL_T / 2 if side == "Left" else cx - half_w - WALL_T / 2
    outer = spawners("Outer", 3, (outer_x, cy - half_d + third / 2), third, True, templates_v)
    inner = [obj("Inner0", (inner_x, cy - half_d + third / 2, 0), {"RandomTemplateSpawner": {"Range": templates_v}}),
             obj("Inner1", (inner_x, cy + half_d - third / 2, 0), {"RandomTemplateSpawner": {"Range": templates_v}})]
    # Positions above are world ones; children sit relative to the slot.
    children = []
    for o in top + bottom + outer + inner:
        o["position"] = [round(o["position"][0] - cx, 3), round(o["position"][1] - cy, 3), 0]
        children.append(o)
    children.append(obj("Floor", (0, 0, 0), {
        "SpriteRenderer": sprite((ROOM_W, ROOM_D), (255, 255, 255), flat=True, layer=-3),
        "MaterialRenderer": {"Parts": [f"{path}/Floor"]}}))
    children.append(door("Door", (inner_x - cx, 0, 0), f"{path}/Door"))
    left_list, right_list = (outer, inner) if side == "Left" else (inner, outer)
    component = {
        "RoomShape": shape, "TopWallTransparent": False, "BottomWallTransparent": True,
        "TopWalls": [f"{path}/{o['name']}" for o in top], "BottomWalls": [f"{path}/{o['name']}" for o in bottom],
        "LeftWalls": [f"{path}/{o['name']}" for o in left_list], "RightWalls": [f"{path}/{o['name']}" for o in right_list],
        "Floor": f"{path}/Floor",
    }
    return obj(name, (cx, cy, 0), {"RoomSlot": component}, children)


def module(name, side, shapes, with_corridor, templates_h, templates_v, lamp_tint):
    sign = -1 if side == "Left" else 1
    children = []
    slot_paths = []
    for i, (shape, y) in enumerate(zip(shapes, ROW_Y)):
        children.append(slot(name, f"Slot{i}", shape, sign * SLOT_X, y, side, templates_h, templates_v))
        slot_paths.append(f"{name}/Slot{i}")
    if with_corridor:
        children.append(obj("CorridorSlot", (0, 0, 0), {"RoomSlot": {"RoomShape": "VerticalCorridor"}}))
        slot_paths.insert(1, f"{name}/CorridorSlot")
        children.append(obj("RescuePod", (0, -10.2, 0), {
            "SpriteRenderer": sprite((3.2, 2.4), (60, 190, 100), flat=True, layer=-2)}, [
            obj("PodEntrance", (0, 0, 0), {"RescurePodEntrance": {}, "BoxCollider": {"Size": [2.6, 2.0], "IsTrigger": True}}),
            # Towards the pod's far end: the hull wall in front hides its near half.
            obj("PodMark", (0, 0.95, 0), {"SpriteRenderer": dict(sprite((2.4, 1.0), (255, 255, 255), flat=True, layer=-1),
                                                              Sprite="scavenge_pod")})]))
        children.append(pod_bay(f"{name}/PodBay"))
        children.append(obj("PlayerSpawn", (0, 2, 0)))
    hull_x0 = -SLOT_X * 2 if side == "Left" else 0
    count = 7
    front = spawners("HullFront", count, (hull_x0 + 1.1 * (1 if side == "Left" else 1) + (0 if side == "Left" else 0.0), -HULL_Y), 2.2, False, ["wall_h_plain"])
    back = spawners("HullBack", count, (hull_x0 + 1.1, HULL_Y), 2.2, False, ["wall_h_plain"])
    children += front + back
    lamps = [obj(f"Lamp{i}", (sign * SLOT_X + dx, y + 2.6, 0), {
        "SpriteRenderer": sprite((0.5, 0.3), lamp_tint, flat=True, layer=-1)}) for i, (dx, y) in enumerate(
        [(-3, ROW_Y[0]), (3, ROW_Y[0]), (-3, ROW_Y[1]), (3, ROW_Y[1]), (-3, ROW_Y[2]), (3, ROW_Y[2])])]
    children += lamps
    groups = [{"GroupName": f"Row{i}", "doors": [f"{name}/Slot{i}/Door"]} for i in range(3)]
    return {"objects": [obj(name, components={"ShipModule": {
        "RoomSlots": slot_paths,
        "FrontOutsideWalls": [f"{name}/{o['name']}" for o in front],
        "BackOutsidetWalls": [f"{name}/{o['name']}" for o in back],
        "SpaceDoorsGroups": groups,
    }}, children=children)]}


RESOURCE_TINTS = [(120, 230, 160), (200, 170, 120), (250, 220, 90)]


def resource_station():
    """The store's resources on the corridor floor before the pod: an icon and an amount per resource,
    shown again at the start, at every pick-up and when a hunt starts. A template the scavenge scene
    places, where the global hubs its bridges listen to live."""
    root = "resource_station"
    children, entries = [], []
    for i, tint in enumerate(RESOURCE_TINTS):
        # Within the corridor's pillars.
        x = (i - 1) * 1.0
        children.append(obj(f"Icon{i}", (x - 0.22, 0, 0), {"SpriteRenderer": sprite((0.4, 0.4), tint, flat=True, layer=-1)}))
        children.append(obj(f"Amount{i}", (x + 0.22, 0, 0), {"TextRenderer": dict(
            sprite((0.5, 0.4), (255, 255, 255), flat=True, layer=-1), Text="0", FontSize=24)}))
        entries.append({"amount": f"{root}/Amount{i}", "icon": f"{root}/Icon{i}"})
    refresh = [f"{root}/Refresh"]
    children += [
        obj("Refresh", components={"SceneEventAction": {"action": [
            {"object": root, "component": "ResourceStation", "operation": "Refresh"}]}}),
        obj("OnStart", components={"ActionOnSceneObjectEvent": {"Event": "Started", "Actions": refresh}}),
        obj("OnPickUp", components={"ActionOnScavengeItemEvent": {
            "Event": "PickUpSuccess", "ListenToAllActors": True, "Actions": refresh}}),
        obj("OnHunt", components={"ActionOnScavengeManagerEvent": {
            "Event": "StartedvHunt", "ListenToAllActors": True, "Actions": refresh}}),
    ]
    return {"objects": [obj(root, (0, -8.4, 0), {"ResourceStation": {
        "playerResFile": "player_resources", "entries": entries}}, children)]}


# ---- rooms ----------------------------------------------------------------

def spawn_point(name, pos, kind):
    return obj(name, pos, {
        "ItemSpawnPoint": {"SpawnType": kind},
        "CircleCollider": {"Radius": 0.8, "IsTrigger": True},
    }, layer=13)


def furniture(name, pos, size, tint, picture, container=None, soup_machine=False):
    children = []
    if container:
        children.append(spawn_point("Spawn", (0, -size[1] / 2 - 0.35, 0), container))
    components = {
        "Furniture": {}, "BoxCollider": {"Size": list(size)},
        "SpriteRenderer": dict(sprite((size[0], 1.0), tint, pivot=(0.5, 0)), Sprite=picture),
        "SpriteZOrder": {"AnchorOffset": -size[1] / 2},
        "CameraTransparencyObject": {},
    }
    if soup_machine:
        # A bump drops a soup in front of it while its own soup is gone, twice at most.
        components["SpriteRenderer"] = dict(sprite((size[0], 1.4), (255, 255, 255), pivot=(0.5, 0)), Sprite="scavenge_soup_machine")
        components["DropSoup"] = {"_itemSpawnPoint": "soup_drop_point", "_soup": "scavenge_item_soup", "_maxSoupsToDrop": 2,
                                  "_offset": [0, -size[1] / 2 - 1.2, 0], "_isTutorial": "var_is_tutorial"}
    return obj(name, pos, components, children, layer=12, tag="Enviroment")


# Furniture layout -> the grey picture its tint colours.
FURNITURE_PICTURES = {"desks": "scavenge_desk", "tables": "scavenge_table", "stalls": "scavenge_stall",
                      "benches": "scavenge_bench", "beds": "scavenge_bed", "machines": "scavenge_machine"}


def room(type_name, shape):
    accent, _, container, layout = TYPES[type_name]
    dark = tuple(int(c * 0.6) for c in accent)
    hw, hd = ROOM_W / 2, ROOM_D / 2
    right = shape.endswith("Right")
    outer = 1 if right else -1  # the side away from the corridor
    children = [obj("Emblem", (0, 0, 0), {"SpriteRenderer": dict(sprite((2.4, 1.6), accent + (110,), flat=True, layer=-2),
                                                                 Sprite=f"scavenge_emblem_{type_name.lower()}")})]
    layouts = {
        "desks": [((-3, 1.5), (2.0, 0.8)), ((0, 1.5), (2.0, 0.8)), ((3, 1.5), (2.0, 0.8))],
        "tables": [((-2.5, 0.5), (1.6, 1.6)), ((2.5, 0.5), (1.6, 1.6))],
        "stalls": [((-4, 2.4), (1.0, 1.6)), ((-2.6, 2.4), (1.0, 1.6)), ((-1.2, 2.4), (1.0, 1.6))],
        "benches": [((-2.5, 2.0), (3.0, 0.8)), ((2.5, -1.5), (3.0, 0.8))],
        "beds": [((-4, 1.8), (1.4, 2.2)), ((-2, 1.8), (1.4, 2.2)), ((0, 1.8), (1.4, 2.2))],
        "machines": [((-3, 1.6), (2.2, 1.8)), ((3.2, -1.6), (1.6, 1.6))],
    }
    for i, ((x, y), size) in enumerate(layouts[layout]):
        # Each piece's picture is drawn at its width: the small machine has one of its own.
        picture = FURNITURE_PICTURES[layout] + ("_small" if layout == "machines" and size[0] < 2 else "")
        children.append(furniture(f"Furniture{i}", (x * outer * -1 if right else x, y, 0), size, accent if i % 2 == 0 else dark,
                                  picture, container if i == 0 else None, soup_machine=i == 0 and type_name == "Cafeteria"))
    for i, (x, y) in enumerate([(-1.5, -1.8), (1.5, -2.2), (outer * 3.8, -0.2)]):
        children.append(spawn_point(f"Floor{i}", (x, y, 0), "Standard"))
    children.append(spawn_point("WallShelf", (-outer * 1.0, hd - 0.5, 0), "Wall"))
    cut = {"CutSmall": (3.0, 2.0), "CutLarge": (5.0, 3.0)}
    for prefix, (w, d) in cut.items():
        if shape.startswith(prefix):
            cx = outer * (hw - w / 2)
            cy = -hd + d / 2
            children.append(obj("HullCut", (cx, cy, 0), {
                "BoxCollider": {"Size": [w, d]},
                "SpriteRenderer": sprite((w, d), HULL_COLOUR, flat=True, layer=-2)}))
    name = f"{SCENE_PREFIX}room_{type_name}_{shape}"
    return name, {"objects": [obj(name, components={"Room": {}}, children=children)]}


def corridor(name, pillar_tint):
    children = [obj("Floor", (0, 0, 0), {"SpriteRenderer": dict(sprite((CORRIDOR_W, 2 * HULL_Y - 0.5), (46, 50, 62), flat=True, layer=-3),
                                                                Sprite="scavenge_corridor_floor")}),
                spawn_point("Floor0", (0.8, 6, 0), "Standard"), spawn_point("Floor1", (-0.8, -3, 0), "Standard")]
    for i, x in enumerate([-1.6, 1.6]):
        children.append(obj(f"Partition{i}", (x, -6.5, 0), {
            "MaterialRenderer": {"Parts": [f"{name}/Partition{i}/Back", f"{name}/Partition{i}/Front", f"{name}/Partition{i}/Top"],
                                 "Materials": ["mat_corridor", "mat_corridor", "mat_top"]},
            "BottomCorridorWall": {"MeshRenderer": f"{name}/Partition{i}"},
            "CameraTransparencyWall": {"Wall": f"{name}/Partition{i}"},
            "BoxCollider": {"Size": [0.8, WALL_T]}}, [
            obj("Back", (0, WALL_T / 2, 0), {"SpriteRenderer": sprite((0.8, WALL_H), (255, 255, 255), pivot=(0.5, 0))}),
            obj("Front", (0, -WALL_T / 2, 0), {"SpriteRenderer": sprite((0.8, WALL_H), pillar_tint, pivot=(0.5, 0))}),
            obj("Top", (0, 0, 0), {"SpriteRenderer": sprite((0.8, WALL_T), (255, 255, 255), flat=True, layer=-1)})], tag="Walls"))
    return {"objects": [obj(name, components={"Room": {}}, children=children)]}


# ---- assets ---------------------------------------------------------------

def material(guid, tint, picture=None):
    """A tint, and the grey picture it colours (wall faces' bands run across, so the narrow faces
    of the side walls take the same picture)."""
    asset = {"type": "Material", "guid": guid, "name": guid, "Tint": list(tint) + [255]}
    if picture:
        asset["Sprite"] = picture
    return asset


def ship_assets(rooms, corridors):
    assets = [material("mat_top", (40, 42, 54)), material("mat_hull", (84, 90, 110), "scavenge_wall"),
              material("mat_corridor", (120, 130, 150), "scavenge_partition"),
              material("mat_door_working", (120, 200, 255), "scavenge_door"),
              material("mat_door_damaged", (255, 120, 60), "scavenge_door"),
              material("mat_door_closed", (90, 90, 90), "scavenge_door"), material("mat_pod_bay", (70, 150, 110)),
              material("mat_pod_bay_seethrough", (100, 190, 140))]
    databases = {"ship_materials_inside": {}, "ship_materials_seethrough": {}, "ship_materials_floor": {}}
    for type_name, (accent, floor, _, _) in TYPES.items():
        wall = tuple(min(255, int(c * 0.45 + 60)) for c in accent)
        assets += [material(f"mat_wall_{type_name}", wall, "scavenge_wall"),
                   material(f"mat_wall_{type_name}_light", tuple(min(255, c + 30) for c in wall), "scavenge_wall"),
                   material(f"mat_floor_{type_name}", floor, "scavenge_floor")]
        databases["ship_materials_inside"][type_name] = [f"mat_wall_{type_name}", f"mat_wall_{type_name}_light"]
        databases["ship_materials_seethrough"][type_name] = [f"mat_wall_{type_name}", f"mat_wall_{type_name}_light"]
        databases["ship_materials_floor"][type_name] = [f"mat_floor_{type_name}"]
    for guid, lists in databases.items():
        record = {"type": "RoomMaterialsDatabase", "guid": guid, "name": guid, "Tops": ["mat_top"]}
        record.update(lists)
        assets.append(record)
    rooms_db = {"type": "RoomsDatabase", "guid": "ship_rooms", "name": "Rooms", "Corridor": []}
    for type_name in TYPES:
        rooms_db[type_name] = []
    for type_name, shape, scene in rooms:
        guid = f"roomdata_{type_name}_{shape}"
        assets.append({"type": "RoomData", "guid": guid, "name": scene, "RoomShape": shape, "Scene": scene})
        rooms_db[type_name].append(guid)
    for scene in corridors:
        guid = f"roomdata_{scene.removeprefix(SCENE_PREFIX)}"
        assets.append({"type": "RoomData", "guid": guid, "name": scene, "RoomShape": "VerticalCorridor", "Scene": scene})
        rooms_db["Corridor"].append(guid)
    assets.append(rooms_db)
    assets.append({"type": "ShipModulesDatabase", "guid": "ship_modules", "name": "ShipModules",
                   "Left": [f"{SCENE_PREFIX}module_left_{v}" for v in "ab"],
                   "Right": [f"{SCENE_PREFIX}module_right_{v}" for v in "ab"]})
    return assets


def item_data(guid, name, survival_item, weight, template, kinds, rooms, spawn_weights):
    return {"type": "ScavangeItemData", "guid": guid, "name": name + "Item", "itemName": name, "survivalItemRef": survival_item,
            "Weight": weight, "handSprite": template.replace("item_", "scavenge_", 1) if not template.startswith("item_crew") else
            "scavenge_crew_" + template.rsplit("_", 1)[1],
            "templateRepresentations": [{"type": k, "template": template + KIND_SUFFIX[k]} for k in kinds],
            "ItemLikesToSpawn": {"PreferableRoom": [{"roomType": t, "weight": w} for t, w in rooms],
                                 "PreferableSpawnType": [{"spawnType": k, "weight": w} for k, w in spawn_weights]}}


def item_assets():
    weights = dict(zip(TYPES, [2, 4, 1, 2, 2, 3]))
    everywhere = list(weights.items())
    containers = ("Container_gun", "Container_book", "Container_armor")
    all_kinds = ("Standard", "Wall", "Container_soup") + containers
    assets = [
        {"type": "ScavangeResource", "guid": "scavenge_pickup_supplies", "name": "Supplies",
         "_staticData": {"_itemId": "pickup_supplies"}, "resources": ["res_chemical", "res_mineral", "res_power"],
         "amount": {"Min": 2, "Max": 5}, "resourcesFile": "player_resources"},
        item_data("scavenge_item_soup", "Soup", "item_asset_food", 1, "item_soup", ("Standard", "Wall", "Container_soup"),
                  [("Cafeteria", 5), ("Bathroom", 1), ("SleepingQuaters", 1)], [("Container_soup", 4), ("Standard", 1)]),
        item_data("scavenge_item_supplies", "Supplies", "scavenge_pickup_supplies", 2, "item_supplies", all_kinds, everywhere,
                  [(k, 1) for k in ("Standard", "Wall") + containers]),
        item_data("scavenge_item_water", "Water", "item_asset_water", 1, "item_water", all_kinds,
                  [("Cafeteria", 3), ("Bathroom", 4), ("EngineeringRoom", 1)], [("Standard", 2), ("Container_soup", 1), ("Wall", 1)]),
        item_data("scavenge_item_medkit", "Medkit", "item_asset_medkit", 2, "item_medkit", all_kinds,
                  [("Bathroom", 3), ("ScienceRoom", 3), ("CommandCentre", 1)], [("Wall", 2), ("Container_armor", 2), ("Standard", 1)]),
        item_data("scavenge_item_tablets", "Tablets", "item_asset_tablets", 1, "item_tablets", all_kinds,
                  [("ScienceRoom", 4), ("SleepingQuaters", 2), ("Bathroom", 1)], [("Container_book", 2), ("Wall", 1), ("Standard", 1)]),
    ]
    crew = []
    for member in CREW:
        assets.append({"type": "ScavengeCharacterItem", "guid": f"scavenge_crew_{member}", "name": f"{member.capitalize()}OnBoard",
                       "_staticData": {"_itemId": f"crew_{member}"}, "character": f"char_{member}", "characterList": "crew_list"})
        assets.append(item_data(f"scavenge_item_{member}", member.capitalize(), f"scavenge_crew_{member}", 0, f"item_crew_{member}",
                                ("Standard",), everywhere, [("Standard", 1)]))
        crew.append({"scavangeItems": f"scavenge_item_{member}", "amount": {"Min": 1, "Max": 1}})
    assets.append({"type": "ScavangeItemsDatabase", "guid": "scavenge_items", "name": "ScavengeItems", "Soup": "scavenge_item_soup",
                   "scavangeItems": [{"scavangeItems": "scavenge_item_soup", "amount": {"Min": 3, "Max": 6}},
                                     {"scavangeItems": "scavenge_item_supplies", "amount": {"Min": 3, "Max": 5}},
                                     {"scavangeItems": "scavenge_item_water", "amount": {"Min": 2, "Max": 4}},
                                     {"scavangeItems": "scavenge_item_medkit", "amount": {"Min": 1, "Max": 2}},
                                     {"scavangeItems": "scavenge_item_tablets", "amount": {"Min": 1, "Max": 2}}],
                   "characterList": crew})
    return assets


def write_module(variant, side, shapes, with_corridor, templates_h, templates_v, lamp_tint):
    name = f"{SCENE_PREFIX}module_{side.lower()}_{variant}"
    write(SCENES / "modules" / f"{name}.json", module(name, side, shapes, with_corridor, templates_h, templates_v, lamp_tint))


def main():
    for name, data in TEMPLATES.items():
        write(SCENES / "templates" / f"{name}.json", data)
    write(SCENES / "templates" / "resource_station.json", resource_station())
    h_walls = ["wall_h_plain", "wall_h_panel"]
    v_walls = ["wall_v_plain", "wall_v_panel"]
    write_module("a", "Left", LEFT_SHAPES, True, h_walls, v_walls, (255, 240, 160))
    write_module("b", "Left", [LEFT_SHAPES[2], LEFT_SHAPES[0], LEFT_SHAPES[1]], True, ["wall_h_panel"], v_walls, (160, 220, 255))
    write_module("a", "Right", RIGHT_SHAPES, False, h_walls, v_walls, (255, 240, 160))
    write_module("b", "Right", [RIGHT_SHAPES[1], RIGHT_SHAPES[2], RIGHT_SHAPES[0]], False, h_walls, ["wall_v_plain"], (160, 220, 255))
    rooms = []
    for type_name in TYPES:
        for shape in LEFT_SHAPES + RIGHT_SHAPES:
            name, data = room(type_name, shape)
            write(SCENES / "rooms" / f"{name}.json", data)
            rooms.append((type_name, shape, name))
    corridors = []
    for variant, pillar_tint in (("a", (150, 160, 180)), ("b", (190, 150, 120))):
        name = f"{SCENE_PREFIX}corridor_{variant}"
        write(SCENES / "rooms" / f"{name}.json", corridor(name, pillar_tint))
        corridors.append(name)
    write(ASSETS / "ship" / "ship.json", ship_assets(rooms, corridors))
    write(ASSETS / "scavenge_items.json", item_assets())


if __name__ == "__main__":
    main()
