#!/usr/bin/env python3
"""Writes the tutorial scene and the scavenge effects (pool, bridges, clock ticks, grading) under content/scavenge."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content", "scavenge")

# The tutorial's fixed ship: the seeds pin modules, corridor, room order and items;
# the three rooms are the ones of the shape their slots have under these seeds.
BASE_SEED = {"RoomSeed": 3, "CorridorSeed": 0, "LeftModuleSeed": 0, "RightModuleSeed": 1, "ItemSeed": 11}
TUTORIAL_ROOMS = {
    "TutorialSleepingQuater": "roomdata_SleepingQuaters_CutSmallRight",
    "TutorialBathroom": "roomdata_Bathroom_CutSmallLeft",
    "TutorialEngineering": "roomdata_EngineeringRoom_RectangleLeft",
}
SOUP = "scavenge_item_soup"
SUPPLIES = "scavenge_item_supplies"


def obj(name, pos=(0, 0, 0), components=None, children=None, **extra):
    made = {"name": name, "position": list(pos), "components": components or {}}
    made.update(extra)
    if children:
        made["children"] = children
    return made


def hint(term, time, duration, alignment="Middle"):
    return {"Time": time, "Duration": duration, "TextLoc": term, "alignment": alignment}


def task(name, kind, hints, **settings):
    return obj(name, components={kind: dict(settings, Hints=hints)})


def priority_point(name, pos, item):
    return obj(name, pos, {
        "PriorityItemSpawnPoint": {"SpawnType": "Standard", "SpawnItem": item, "SpawnRoomType": "Cafeteria"},
        "CircleCollider": {"Radius": 0.8, "IsTrigger": True},
    }, layer=13)


def tutorial():
    tasks = [
        task("Move", "MovementTask", [hint("TUTORIAL_HINT_MOVE", 0.5, 4.5)], DelayChecking=4.5),
        task("PickSoup", "PickUpTask", [hint("TUTORIAL_HINT_PICK_SOUP", 0.2, 6)], Items=[SOUP]),
        task("DropSoup", "AirlockDropTask", [hint("TUTORIAL_HINT_DROP", 0.2, 6)]),
        task("PickTwo", "PickUpTaskMultiple", [hint("TUTORIAL_HINT_PICK_TWO", 0.2, 6)], Items=[SOUP, SUPPLIES]),
        task("DropTwo", "AirlockDropTask", [hint("TUTORIAL_HINT_DROP_TWO", 0.2, 5)]),
        task("Ready", "WaitTask", [hint("TUTORIAL_HINT_HUNT", 0.1, 4, "Top")], Duration=2),
    ]
    fail = [task("TryAgain", "WaitTask", [hint("TUTORIAL_HINT_TRY_AGAIN", 0.1, 3)], Duration=2)]
    points = [
        priority_point("SoupPoint", (0, -3, 0), SOUP),
        priority_point("SecondSoupPoint", (1, -5.5, 0), SOUP),
        priority_point("SuppliesPoint", (-1, -5.5, 0), SUPPLIES),
    ]
    driver = dict({
        "Tasks": ["Tutorial/" + t["name"] for t in tasks],
        "FailFlowTasks": ["Tutorial/" + t["name"] for t in fail],
        "BaseSeed": BASE_SEED,
        "SpawnPoint": "Tutorial/Start",
        "SpawnPoints": ["Tutorial/" + p["name"] for p in points],
        "DelayAfterTasks": 3,
        "_playerResources": "player_resources",
    }, **TUTORIAL_ROOMS)
    return {"objects": [obj("Tutorial", components={"ScavengeTutorialDriver": driver},
                            children=[obj("Start", (0, 2, 0))] + tasks + fail + points)]}


def burst(name, tint, count, lifetime, speed):
    """An effect the pool hands out: one burst of particles that fly out and fade."""
    return {"objects": [obj(name, components={"PoolableParticleSystem": {
        "PoolName": name, "ParticleSystem": name + "/Particles"}}, children=[
        obj("Particles", components={"ParticleSystem": {
            "Duration": 0, "Bursts": [{"Time": 0, "Count": count}], "LifetimeMin": lifetime * 0.6,
            "LifetimeMax": lifetime, "SpeedMin": speed * 0.5, "SpeedMax": speed, "StartSize": 0.22,
            "EndSize": 0.05, "StartColor": tint + [255], "EndColor": tint + [0]}})])]}


def effects():
    root = "scavenge_effects"
    return {"objects": [obj(root, children=[
        # The first pool lives on across runs; the bridges stay with their scene.
        obj("Pool", components={"ParticleSystemPool": {"Entries": [
            {"Name": "fx_pickup_burst", "Template": "fx_pickup_burst", "Count": 4},
            {"Name": "fx_pod_drop", "Template": "fx_pod_drop", "Count": 2}]}}),
        # Every pick-up on the ship, through the global item hub.
        obj("PickUpBridge", components={"ActionOnScavengeItemEvent": {
            "Event": "PickUpSuccess", "ListenToAllActors": True, "Actions": [root + "/PickUpBurst"]}}),
        obj("PickUpBurst", components={"PoolableParticleBurstAction": {
            "PoolName": "fx_pickup_burst", "EffectTarget": "Actor"}}),
        # Drops into the pod: particles where the captain stands, and the drop's sound.
        obj("DropBridge", components={"ActionOnActorEvent": {
            "Event": "DropItemsToPod", "ListenToAllActors": True,
            "Actions": [root + "/DropBurst", root + "/DropSound"]}}),
        obj("DropBurst", components={"PoolableParticleBurstAction": {
            "PoolName": "fx_pod_drop", "EffectTarget": "Actor"}}),
        obj("DropSound", components={"PlaySoundEventAction": {"Path": "event:/Scavenge/SFX/Action/DropToShuttle"}}),
    ])]}


def clock_ticks():
    root = "clock_ticks"
    return {"objects": [obj(root, children=[
        obj("TickBridge", components={"ActionOnClockEvent": {"Event": "Tick", "Actions": [root + "/TickSound"]}}),
        obj("TickSound", components={"PlaySoundEventAction": {"Path": "event:/Scavenge/SFX/UI/ClockTick"}}),
    ])]}


def grading():
    """The scavenge camera's colour grading: by picture quality, darker once the hunt's alarm sounds."""
    root = "scavenge_grading"
    levels = [{"Name": name, "Profile": "pp_scavenge_" + name.lower()} for name in ("Low", "Medium", "High")]
    return {"objects": [obj(root, components={
        "PostProcessComponent": {"Profile": "pp_scavenge_low"},
        "PostProcessSettingsSelector": {"PostProcessComponent": root, "Levels": levels}}, children=[
        obj("HuntBridge", components={"ActionOnScavengeManagerEvent": {
            "Event": "StartedvHunt", "ListenToAllActors": True, "Actions": [root + "/HuntGrade"]}}),
        obj("HuntGrade", components={"SwapPostProcessAction": {
            "PostProcessComponent": root, "ToProfile": "pp_scavenge_hunt"}}),
    ])]}


def write(relative, data):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def main():
    # "Tut" in the name files its atlases with the scavenge phase's.
    write("modules/TutorialShip.json", tutorial())
    write("templates/scavenge_effects.json", effects())
    write("templates/fx_pickup_burst.json", burst("fx_pickup_burst", [255, 230, 120], 14, 0.5, 3.0))
    write("templates/fx_pod_drop.json", burst("fx_pod_drop", [140, 255, 200], 24, 0.8, 2.2))
    write("templates/clock_ticks.json", clock_ticks())
    write("templates/scavenge_grading.json", grading())


if __name__ == "__main__":
    main()
