/*
 * Fills the shared component registry with a named reader for each ship component, and gives an
 * asset database the ship's data-asset types through a separate entry point. A reader adds its
 * component to the reader's object first, then fills the fields from the settings, with a fallback
 * where one is given. Helpers take base-class references, so related components read their common
 * settings through the same code. Nested rows get a Reader of their own over the same object and
 * assets, and rows that hold component references also share the outer reader's pending state.
 * Operations are registered beside the components, as calls by type and name.
 */
#include "scavenge/scenes/ShipSceneRegistration.h"

#include "graph/variables/GlobalVariables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/physics/Colliders.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/sprites/TextRenderer.h"
#include "scavenge/actions/ActionSceneRegistration.h"
#include "scavenge/generation/Module.h"
#include "scavenge/generation/RoomSlot.h"
#include "scavenge/generation/ShipDatabases.h"
#include "scavenge/generation/ShipModule.h"
#include "scavenge/items/DropSoup.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/RescurePodEntrance.h"
#include "scavenge/items/ResourceStation.h"
#include "scavenge/items/ScavangeItemController.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/items/ScavangeItemsDatabase.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/items/ScavengeItemKinds.h"
#include "scavenge/scenes/SceneComponentReader.h"
#include "scavenge/seethrough/CameraTransparency.h"
#include "scavenge/walls/Material.h"
#include "scavenge/walls/MaterialRenderer.h"
#include "scavenge/walls/RandomTemplateSpawner.h"
#include "scavenge/walls/RoomMaterialsDatabase.h"
#include "scavenge/walls/SpaceDoors.h"
#include "scavenge/walls/Wall.h"
#include "scavenge/walls/WallMaterialSetters.h"
#include "scavenge/world/PostProcessSettingsSelector.h"
#include "scavenge/world/SpriteZOrder.h"
#include "survival/items/PlayerResources.h"

namespace quelvar {

using Reader = SceneComponentReader;

namespace {

platform::Color ReadColor(Reader& reader, std::string_view field, platform::Color fallback) {
    return reader.Colour(field, fallback);
}

// Takes the base class, so box and circle read these two settings alike before adding their own
// Size or Radius. A collider that doesn't mention IsTrigger is not a trigger.
void ReadCollider(Reader& reader, platform::Collider& collider) {
    collider.IsTrigger = reader.Optional<bool>("IsTrigger", false);
    collider.Offset = reader.Vector2("Offset");
}

// Common part of the standard, priority and runtime spawn points. The fields are filled through
// the base reference, so a setting added here reaches all three.
void ReadSpawnPoint(Reader& reader, ItemSpawnPoint& point) {
    point.SpawnType = reader.Enum("SpawnType", ESpawnPointType::Standard, SpawnPointTypeNamed);
    reader.ComponentRef("Collider", point.Collider);
    reader.ComponentRef("Marker", point.Marker);
}

// Used for Wall and BottomCorridorWall. Transparency is off unless the settings turn it on, and
// CameraTransparencyWall::SetTransparent leaves walls without it alone, so a wall meant to fade
// needs CanBeTransparent as well as that component.
void ReadWall(Reader& reader, Wall& wall) {
    wall.FlipFace = reader.Optional<bool>("FlipFace", false);
    wall.CanTrimSideMaterials = reader.Optional<bool>("CanTrimSideMaterials", true);
    wall.SetCanBeTransparent(reader.Optional<bool>("CanBeTransparent", false));
    reader.ComponentRef("MeshRenderer", wall.MeshRenderer);
}

// Both faces' setters name the wall and its two materials alike.
void ReadWallMaterialSetter(Reader& reader, WallMaterialSetter& setter) {
    reader.ComponentRef("Wall", setter.Wall);
    setter.TransparentMaterial = reader.Asset<Material>("TransparentMaterial");
    setter.Material = reader.Asset<Material>("Material");
}

// TextRenderer passes through here as well, so a label gets the same size, pivot, sorting and tint
// settings. Fallbacks give a 1 by 1 sprite pivoted at its centre, with an opaque white tint.
void ReadSprite(Reader& reader, platform::SpriteRenderer& sprite) {
    sprite.InWorld = true;
    const auto size = reader.Vector2("Size", {1, 1});
    sprite.Size = {size.X, size.Y};
    sprite.Flat = reader.Optional<bool>("Flat", false);
    sprite.Pivot = reader.Vector2("Pivot", {0.5f, 0.5f});
    sprite.SortingLayer = reader.Optional<int>("SortingLayer", 0);
    sprite.OrderInLayer = reader.Optional<int>("OrderInLayer", 0);
    sprite.Tint = ReadColor(reader, "Tint", {255, 255, 255, 255});
    sprite.SetEnabled(reader.Optional<bool>("Enabled", true));
    // Without a name the renderer keeps the Picture it was built with; no sprite is looked up.
    // Labels usually need none.
    if (const auto name = reader.Optional<std::string>("Sprite"); !name.empty())
        sprite.Picture = AuthoredSprite(name).Get();
}

// For components with no settings of their own: the reader only adds T to the object. A type that
// gains a setting needs a full Register call instead.
template <typename T> void Plain(const char* name) {
    SceneComponents::Instance().Register(name, [](Reader& reader) { reader.Object().AddComponent<T>(); });
}

// Wraps a parameterless method of T in a call that takes any component. The cast finds the T
// behind the base reference, and a component that isn't a T is passed over silently. The method
// pointer is captured by value, so it outlives this function.
template <typename T> void Operation(const char* type, const char* name, void (T::*method)()) {
    SceneComponents::Instance().RegisterOperation(type, name, [method](platform::Component& component) {
        if (auto* target = dynamic_cast<T*>(&component)) (target->*method)();
    });
}

void RegisterWorldComponents(SceneComponents& components) {
    components.Register("SpriteRenderer", [](Reader& reader) {
        ReadSprite(reader, reader.Object().AddComponent<platform::SpriteRenderer>());
    });
    // A label in the world, centred in its rectangle; its size in reference pixels.
    components.Register("TextRenderer", [](Reader& reader) {
        auto& label = reader.Object().AddComponent<platform::TextRenderer>();
        // Runs before the label's own settings; the two alignments below are fixed and can't be
        // changed from the file.
        ReadSprite(reader, label);
        label.Text = reader.Optional<std::string>("Text");
        // The fallback is the size the new label already has, so an omitted FontSize keeps the
        // component's own default instead of a second number kept here.
        label.Style.FontSize = reader.Optional<int>("FontSize", label.Style.FontSize);
        label.Style.Horizontal = platform::HorizontalAlignment::Center;
        label.Style.Vertical = platform::VerticalAlignment::Middle;
    });
    components.Register("SpriteZOrder", [](Reader& reader) {
        auto& order = reader.Object().AddComponent<SpriteZOrder>();
        order.IsStatic = reader.Optional<bool>("IsStatic", true);
        order.AnchorOffset = reader.Optional<float>("AnchorOffset", 0);
    });
    components.Register("PostProcessComponent", [](Reader& reader) {
        reader.Object().AddComponent<platform::PostProcessComponent>().SetProfile(
            reader.Asset<platform::PostProcessProfile>("Profile"));
    });
    components.Register("PostProcessSettingsSelector", [](Reader& reader) {
        auto& selector = reader.Object().AddComponent<PostProcessSettingsSelector>();
        reader.ComponentRef("PostProcessComponent", selector.PostProcessComponent);
        // A temporary Reader over the row makes Profile come from that level's settings rather
        // than from the selector's. It needs no pending state because a level holds a name and an
        // asset, no component references.
        for (auto& row : reader.Settings().NestedList("Levels"))
            selector.Levels.push_back(
                {row->Optional<std::string>("Name"), Reader(*row, reader.Object(), reader.Assets())
                                                         .Asset<platform::PostProcessProfile>("Profile")});
    });
    components.Register("BoxCollider", [](Reader& reader) {
        auto& box = reader.Object().AddComponent<platform::BoxCollider>();
        ReadCollider(reader, box);
        box.Size = reader.Vector2("Size", {1, 1});
    });
    components.Register("CircleCollider", [](Reader& reader) {
        auto& circle = reader.Object().AddComponent<platform::CircleCollider>();
        ReadCollider(reader, circle);
        circle.Radius = reader.Optional<float>("Radius", 0.5f);
    });
    components.Register("MaterialRenderer", [](Reader& reader) {
        auto& renderer = reader.Object().AddComponent<MaterialRenderer>();
        reader.ComponentRefList("Parts", renderer.Parts);
        // Materials are gathered into one set and handed over in a single call, so the renderer
        // doesn't see a partly filled set.
        MaterialSet materials;
        for (auto* material : reader.AssetList<Material>("Materials"))
            materials.push_back(material);
        renderer.SetSharedMaterials(std::move(materials));
    });
}

void RegisterShipComponents(SceneComponents& components) {
    components.Register("ShipModule", [](Reader& reader) {
        auto& module = reader.Object().AddComponent<ShipModule>();
        reader.ComponentRefList("RoomSlots", module.RoomSlots);
        reader.ComponentRefList("FrontOutsideWalls", module.FrontOutsideWalls);
        reader.ComponentRefList("BackOutsidetWalls", module.BackOutsidetWalls);
        reader.ComponentRefList("StationWalls", module.StationWalls);
        auto groups = reader.Settings().NestedList("SpaceDoorsGroups");
        // Sized before the loop because each group's door list is passed on by reference. Growing
        // the vector row by row could move earlier groups and leave such a reference pointing at
        // freed memory if it is still held. With three rows, elements 0 to 2 stay put throughout
        // the loop.
        module.SpaceDoorsGroups.resize(groups.size());
        for (size_t i = 0; i < groups.size(); ++i) {
            module.SpaceDoorsGroups[i].GroupName = groups[i]->Optional<std::string>("GroupName");
            Reader group(*groups[i], reader.Object(), reader.Assets());
            // Puts the row's door references into the same pending state as the module's walls and
            // slots. It has to come before ComponentRefList, which is where the row's references
            // are read.
            group.SetPending(reader.Pending());
            group.ComponentRefList("doors", module.SpaceDoorsGroups[i].doors);
        }
    });
    Plain<Room>("Room");
    Plain<Ship>("Ship");
    Plain<Furniture>("Furniture");
    components.Register("RoomSlot", [](Reader& reader) {
        auto& slot = reader.Object().AddComponent<RoomSlot>();
        // A slot without a RoomShape counts as RectangleLeft. The four wall lists and the floor
        // are references to components, so the slot itself creates none of them.
        slot.RoomShape = reader.Enum("RoomShape", RoomShape::RectangleLeft, RoomShapeNamed);
        reader.ObjectRef("Centre", slot.Centre);
        slot.TopWallTransparent = reader.Optional<bool>("TopWallTransparent", false);
        slot.BottomWallTransparent = reader.Optional<bool>("BottomWallTransparent", false);
        reader.ComponentRefList("TopWalls", slot.TopWalls);
        reader.ComponentRefList("RightWalls", slot.RightWalls);
        reader.ComponentRefList("BottomWalls", slot.BottomWalls);
        reader.ComponentRefList("LeftWalls", slot.LeftWalls);
        reader.ComponentRef("Floor", slot.Floor);
    });
    components.Register("Wall",
                        [](Reader& reader) { ReadWall(reader, reader.Object().AddComponent<Wall>()); });
    // Registered under its own name because AddComponent needs the concrete type; the settings are
    // those of a plain Wall.
    components.Register("BottomCorridorWall", [](Reader& reader) {
        ReadWall(reader, reader.Object().AddComponent<BottomCorridorWall>());
    });
    components.Register("BackWallMaterialSetter", [](Reader& reader) {
        ReadWallMaterialSetter(reader, reader.Object().AddComponent<BackWallMaterialSetter>());
    });
    components.Register("FrontWallMaterialSetter", [](Reader& reader) {
        ReadWallMaterialSetter(reader, reader.Object().AddComponent<FrontWallMaterialSetter>());
    });
    components.Register("CameraTransparencyWall", [](Reader& reader) {
        auto& wall = reader.Object().AddComponent<CameraTransparencyWall>();
        // Half transparent unless the file says otherwise, the same number as the component's own
        // default; keep the two in step when changing either.
        wall.TransparentValue = reader.Optional<float>("TransparentValue", 0.5f);
        reader.ComponentRef("Wall", wall.Wall);
    });
    components.Register("CameraTransparencyObject", [](Reader& reader) {
        reader.Object().AddComponent<CameraTransparencyObject>().TransparentValue =
            reader.Optional<float>("TransparentValue", 0.5f);
    });
    // Both flags are off by default. Range lists templates, not built objects, and the calls wired
    // to Spawned are collected in SpawnedCalls.
    components.Register("RandomTemplateSpawner", [](Reader& reader) {
        auto& spawner = reader.Object().AddComponent<RandomTemplateSpawner>();
        spawner.Range = reader.TemplateList("Range");
        spawner.InheritRotation = reader.Optional<bool>("InheritRotation", false);
        spawner.Scale111 = reader.Optional<bool>("Scale111", false);
        reader.WiredCalls("Spawned", spawner.SpawnedCalls);
    });
    components.Register("SpaceDoors", [](Reader& reader) {
        auto& doors = reader.Object().AddComponent<SpaceDoors>();
        // Doors work unless the file names another state. The rows of materials below use the same
        // fallback, so a row without a state describes working doors.
        doors.doorOperational =
            reader.Enum("doorOperational", DoorOperationalState::Working, DoorOperationalStateNamed);
        reader.ComponentRef("doorA", doors.doorA);
        reader.ComponentRef("doorB", doors.doorB);
        reader.ComponentRefList("Leaves", doors.Leaves);
        // An omitted path keeps the one the component starts with, while the two times below fall
        // back to 3, a number set here.
        doors.DoorOpeningSoundPath =
            reader.Optional<std::string>("DoorOpeningSoundPath", doors.DoorOpeningSoundPath);
        doors.closedTime = reader.Optional<float>("closedTime", 3);
        doors.openedTime = reader.Optional<float>("openedTime", 3);
        reader.ComponentRefList("lightsA", doors.lightsA);
        reader.ComponentRefList("lightsB", doors.lightsB);
        // Each row is built as a local entry and moved into the list, unlike the groups of
        // ShipModule. That works because a row holds only assets, a sprite and plain values:
        // nothing refers back to the entry's address, so the vector may grow freely.
        for (auto& row : reader.Settings().NestedList("materials")) {
            Reader rowReader(*row, reader.Object(), reader.Assets());
            DoorTypeMaterial entry;
            entry.materialA = rowReader.Asset<Material>("materialA");
            entry.materialB = rowReader.Asset<Material>("materialB");
            entry.lights = AuthoredSprite(rowReader.Optional<std::string>("lights"));
            entry.state = rowReader.Enum("state", DoorOperationalState::Working, DoorOperationalStateNamed);
            entry.DoorOpeningClipName = rowReader.Optional<std::string>("DoorOpeningClipName");
            entry.DoorClosingClipName = rowReader.Optional<std::string>("DoorClosingClipName");
            doors.materials.push_back(std::move(entry));
        }
    });
    components.Register("SpaceDoorsBlock", [](Reader& reader) {
        reader.ComponentRef("doors", reader.Object().AddComponent<SpaceDoorsBlock>().doors);
    });
    // These names are what scene files use to call the doors. The type string has to match the
    // name SpaceDoors is registered under above, and renaming a method in C++ leaves the file's
    // name unchanged.
    Operation<SpaceDoors>("SpaceDoors", "ChangeDoorToCycle", &SpaceDoors::ChangeDoorToCycle);
    Operation<SpaceDoors>("SpaceDoors", "ChangeDoorToClose", &SpaceDoors::ChangeDoorToClose);
    Operation<SpaceDoors>("SpaceDoors", "ChangeDoorToOpen", &SpaceDoors::ChangeDoorToOpen);
}

void RegisterItemComponents(SceneComponents& components) {
    components.Register("ItemSpawnPoint", [](Reader& reader) {
        ReadSpawnPoint(reader, reader.Object().AddComponent<ItemSpawnPoint>());
    });
    components.Register("PriorityItemSpawnPoint", [](Reader& reader) {
        auto& point = reader.Object().AddComponent<PriorityItemSpawnPoint>();
        // Base settings first, then the two that only a priority point has. The helper sees the
        // point as an ItemSpawnPoint and can't touch SpawnItem or SpawnRoomType.
        ReadSpawnPoint(reader, point);
        point.SpawnItem = reader.Asset<ScavangeItemData>("SpawnItem");
        // Bathroom is the fallback, so a point for another room has to name its type.
        point.SpawnRoomType = reader.Enum("SpawnRoomType", RoomType::Bathroom, RoomTypeNamed);
    });
    components.Register("RuntimeItemSpawnPoint", [](Reader& reader) {
        ReadSpawnPoint(reader, reader.Object().AddComponent<RuntimeItemSpawnPoint>());
    });
    components.Register("ScavengeItem", [](Reader& reader) {
        auto& item = reader.Object().AddComponent<ScavengeItem>();
        reader.ComponentRef("outline", item.outline);
        item.PickUpSoundPath = reader.Optional<std::string>("PickUpSoundPath");
    });
    components.Register("ScavangeItemController", [](Reader& reader) {
        reader.ComponentRef("_outline", reader.Object().AddComponent<ScavangeItemController>()._outline);
    });
    Plain<RescurePodEntrance>("RescurePodEntrance");
    components.Register("ResourceStation", [](Reader& reader) {
        auto& station = reader.Object().AddComponent<ResourceStation>();
        station.playerResFile = reader.Asset<PlayerResources>("playerResFile");
        auto rows = reader.Settings().NestedList("entries");
        // Sized up front for the same reason as the door groups: amount and icon are passed by
        // reference, and the entries must not move while rows are read.
        station.entries.resize(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            Reader rowReader(*rows[i], reader.Object(), reader.Assets());
            // Lets the row's two references join those of the station's own reader; without it the
            // row reader would work with separate pending state.
            rowReader.SetPending(reader.Pending());
            rowReader.ComponentRef("amount", station.entries[i].amount);
            rowReader.ComponentRef("icon", station.entries[i].icon);
        }
    });
    Operation<ResourceStation>("ResourceStation", "Refresh", &ResourceStation::Refresh);
    components.Register("DropSoup", [](Reader& reader) {
        // The soup count falls back to 1 and the offset to the component's own value. The spawn
        // point is a template, whereas the soup and the tutorial flag are assets.
        auto& machine = reader.Object().AddComponent<DropSoup>();
        machine._itemSpawnPoint = reader.Template("_itemSpawnPoint");
        machine._soup = reader.Asset<ScavangeItemData>("_soup");
        machine._maxSoupsToDrop = reader.Optional<int>("_maxSoupsToDrop", 1);
        machine._offset = reader.Vector("_offset", machine._offset);
        machine._isTutorial = reader.Asset<GlobalBoolVariable>("_isTutorial");
    });
}

} // namespace

// Ties each type name to its C++ class in the given database. Unlike the component registration
// there is no guard here, as the types belong to the database passed in and not to the process.
void RegisterScavengeAssetTypes(platform::AssetDatabase& assets) {
    assets.RegisterType<RoomData>("RoomData");
    assets.RegisterType<RoomsDatabase>("RoomsDatabase");
    assets.RegisterType<ShipModulesDatabase>("ShipModulesDatabase");
    assets.RegisterType<RoomMaterialsDatabase>("RoomMaterialsDatabase");
    assets.RegisterType<Material>("Material");
    assets.RegisterType<ScavangeItemData>("ScavangeItemData");
    assets.RegisterType<ScavangeItemsDatabase>("ScavangeItemsDatabase");
    assets.RegisterType<ScavengeCharacterItem>("ScavengeCharacterItem");
    assets.RegisterType<ScavangeResource>("ScavangeResource");
}

void RegisterShipSceneComponents() {
    auto& components = SceneComponents::Instance();
    // ShipModule stands for the whole set: once it is present, later calls return before
    // registering anything, the action components included. Renaming or dropping that registration
    // would make this check miss and every call register again.
    if (components.Contains("ShipModule")) return;
    RegisterWorldComponents(components);
    RegisterShipComponents(components);
    RegisterItemComponents(components);
    RegisterActionSceneComponents();
}

} // namespace quelvar
