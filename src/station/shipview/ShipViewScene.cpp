/*
 * Turns the JSON records of one settings component into scene objects. BuildShipView reads four
 * lists of records and passes each record to its Build function, which creates an object, gathers
 * what the controlling component needs into a links struct and moves that struct into the
 * component's constructor. The links therefore have to be complete before AddComponent runs.
 * Common carries the assets that the builders share. A sprite record without an area yields a null
 * pointer, which still takes its place in the lists of units, boards and levels, so an index there
 * matches the index in the record.
 */
#include "station/shipview/ShipViewScene.h"

#include "core/flow/SceneSettings.h"
#include "core/sound/OnSpriteClickedSoundPlayer.h"
#include "outcomes/endgame/EndGameData.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "station/endofday/RationingView.h"
#include "station/lamps/ComputerLampsListenerList.h"
#include "station/props/PropSprites.h"
#include "station/shipview/CharacterBodyTemplate.h"
#include "station/shipview/CharacterSlot.h"
#include "station/shipview/SpaceshipConsumableShelfController.h"
#include "station/shipview/SpaceshipShelfDoors.h"
#include "station/visuals/StationVisitor.h"
#include "station/windows/DisplayViewControllers.h"
#include "station/workshop/ArmorVisibility.h"
#include "station/workshop/SuitSystemView.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemVisibility.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/systems/SuitData.h"

#include <algorithm>
#include <string>

namespace quelvar {

using namespace platform;

namespace {

// SETTINGS_FILE and COMPONENT select the settings entry and also appear in the message that Named
// logs, so an error points at the place in the JSON to correct.
constexpr const char* SETTINGS_FILE = "Survival";
constexpr const char* COMPONENT = "ShipView";
constexpr const char* RATIONING_WINDOW_PREFIX = "RationingWindow";

// Reads a coordinate from a list that may be too short: a missing entry counts as 0, so {40} used
// as a position gives x 40 and y 0.
float At(const std::vector<float>& values, size_t index) {
    return index < values.size() ? values[index] : 0.0f;
}

// Each channel falls back to 255 when it is missing and is clamped before the cast, which would
// otherwise wrap. For example {300, -5} gives red 255, green 0, blue 255 and alpha 255, and an
// empty tint gives opaque white.
Color TintOf(const std::vector<int>& tint) {
    const auto channel = [&tint](size_t index, int fallback) {
        return static_cast<uint8_t>(std::clamp(index < tint.size() ? tint[index] : fallback, 0, 255));
    };
    return {channel(0, 255), channel(1, 255), channel(2, 255), channel(3, 255)};
}

// The sprite's object under the owner; none when the record has no area.
SceneObject* AddShipSprite(SceneObject& owner, const ShipSpriteRecord& record,
                           const std::string& fallbackName) {
    // All four numbers are needed for a rectangle. Callers must accept the null result, which is
    // how a record leaves out an optional sprite such as the overflow or a damaged look.
    if (record._area.size() < 4) return nullptr;
    auto& object = owner.CreateChild(record._name.empty() ? fallbackName : record._name);
    // The area is relative to the owner, since the sprite belongs to a child object. An empty
    // picture name is passed as a null pointer, not as an empty string.
    AddPropSprite(object, {record._area[0], record._area[1], record._area[2], record._area[3]},
                  TintOf(record._tint), record._order,
                  record._picture.empty() ? nullptr : record._picture.c_str());
    return &object;
}

// Only x and y come from the record; z is fixed at 0, and a third number in the position is
// ignored.
SceneObject& CreatePlaced(Scene& scene, const std::string& name, const std::vector<float>& position) {
    auto& object = scene.CreateObject(name);
    object.Transform().LocalPosition = {At(position, 0), At(position, 1), 0};
    return object;
}

// Finds the window by its object name, so index 2 looks for "RationingWindow2". Only root objects
// are searched: a window nested under another object is not found, and the result is then an empty
// weak reference.
Weak<WindowView> RationingWindowOf(const Scene& scene, int index) {
    const auto name = RATIONING_WINDOW_PREFIX + std::to_string(index);
    for (auto* root : scene.Roots())
        if (root->Name() == name) return root->GetComponent<RationingView>();
    return {};
}

// Shared by the builders for the length of one BuildShipView call. It holds a reference and plain
// pointers and owns none of them.
struct Common {
    const AssetDatabase& Assets;
    EndOfDayListenerList* EndOfDay;
    CharacterList* Crew;
};

// Resolves an asset reference from a record. An empty guid means that the record names nothing and
// gives null silently; a guid that finds no asset of type T also gives null but is logged, with
// the field name in what. Callers have to handle null in both cases.
template <typename T> T* Named(const Common& common, const std::string& guid, const char* what) {
    if (guid.empty()) return nullptr;
    auto* asset = common.Assets.Find<T>(guid);
    if (!asset)
        Log::Error("{0}.json: {1}.{2}: there is no such asset '{3}'", SETTINGS_FILE, COMPONENT, what, guid);
    return asset;
}

void BuildSlot(Scene& scene, const Common& common, const CharacterSlotRecord& record,
               const Delegate<bool()>& isRunEnding) {
    CharacterSlot::Links links;
    links.CharacterIndex = record._characterIndex;
    links.Crew = common.Crew;
    // A negative layer leaves SortingLayerForBody at the default that Links gives it, so the body
    // parts keep their own layers.
    if (record._sortingLayerForBody >= 0) links.SortingLayerForBody = record._sortingLayerForBody;
    links.ForcedCharacter = Named<Character>(common, record._forcedCharacter, "_forcedCharacter");
    links.EndOfDay = common.EndOfDay;
    // A position whose character cannot be resolved is dropped, so this list can be shorter than
    // the record's. That is harmless to the lookup because each entry carries its own member
    // pointer and no index is relied on.
    for (const auto& position : record._posForCharacters)
        if (auto* member = Named<Character>(common, position._character, "_posForCharacters"))
            links.PosForCharacters.push_back(
                {member, {At(position._position, 0), At(position._position, 1), At(position._position, 2)}});
    // The lookup happens once, here. A window created after this point would not be linked to the
    // slot.
    links.RationingWindowView = RationingWindowOf(scene, record._characterIndex);
    // The template is looked up by name when the slot asks for it. The delegate keeps a reference
    // to the asset database, so the database has to outlive the slot.
    links.FindBodyTemplate = [&assets = common.Assets](std::string_view name) {
        return assets.FindByName<CharacterBodyTemplate>(name);
    };
    links.IsRunEnding = isRunEnding;
    auto& object = scene.CreateObject(record._name);
    // The tap area, drawn fully transparent under the body; the body stands at its corner.
    auto& hit = AddPropSprite(
        object, {At(record._area, 0), At(record._area, 1), At(record._area, 2), At(record._area, 3)},
        {255, 255, 255, 255}, -1, nullptr);
    hit.Alpha = 0;
    object.AddComponent<OnSpriteClickedSoundPlayer>();
    object.AddComponent<CharacterSlot>(std::move(links));
}

void BuildShelf(Scene& scene, const Common& common, const ConsumableShelfRecord& record) {
    auto& object = CreatePlaced(scene, record._name, record._position);
    AddShipSprite(object, record._frame, "Frame");
    SpaceshipConsumableShelfController::Links links;
    links.EndOfDay = common.EndOfDay;
    links.Consumable = Named<ConsumableRemedium>(common, record._consumable, "_consumable");
    // A unit without an area still adds an empty reference. Skipping it would shift the later
    // units, and the shelf controller assigns units to boards by index: 0 to 2, 3 to 5 and 6 to 8.
    for (size_t unit = 0; unit < record._units.size(); ++unit)
        links.Units.emplace_back(AddShipSprite(object, record._units[unit], "Unit" + std::to_string(unit)));
    links.Overflow = AddShipSprite(object, record._overflow, "Overflow");
    links.Open = AddShipSprite(object, record._open, "Open");
    links.OverflowWorth = record._overflowWorth;
    // The door component is made first because the shelf controller's links must already refer to
    // it when they are moved. With no boards LeftShelf stays empty, and the controller then leaves
    // out its door handling.
    if (!record._boards.empty()) {
        std::vector<Weak<SceneObject>> boards;
        for (size_t board = 0; board < record._boards.size(); ++board)
            boards.emplace_back(
                AddShipSprite(object, record._boards[board], "Board" + std::to_string(board)));
        links.LeftShelf = &object.AddComponent<SpaceshipLeftShelfController>(std::move(boards));
    }
    object.AddComponent<SpaceshipConsumableShelfController>(std::move(links));
}

void BuildItemProp(Scene& scene, const Common& common, const ItemPropRecord& record) {
    auto& object = CreatePlaced(scene, record._name, record._position);
    ItemVisibility::Links links{common.EndOfDay, Named<IItem>(common, record._item, "_item"), {}};
    // Levels count from 1 while the list counts from 0, so entry 0 gets the fallback names
    // "Level1" and "Level1Damaged". Either look may be null when its record has no area.
    for (size_t level = 0; level < record._itemContainers.size(); ++level) {
        const auto& look = record._itemContainers[level];
        const auto name = "Level" + std::to_string(level + 1);
        links.ItemContainers.push_back({AddShipSprite(object, look._normal, name),
                                        AddShipSprite(object, look._damaged, name + "Damaged")});
    }
    object.AddComponent<ItemVisibility>(std::move(links));
}

// Builds a normal and a damaged sprite per entry under the given object. firstLevel only shifts
// the number in the fallback names: prefix "Stand" with 0 starts at "Stand0", while "Level" with 1
// starts at "Level1".
std::vector<SurvivalItemSceneReference> ItemLooks(SceneObject& object,
                                                  const std::vector<ItemLookRecord>& looks,
                                                  const std::string& prefix, size_t firstLevel) {
    std::vector<SurvivalItemSceneReference> references;
    for (size_t index = 0; index < looks.size(); ++index) {
        const auto name = prefix + std::to_string(index + firstLevel);
        references.push_back({AddShipSprite(object, looks[index]._normal, name),
                              AddShipSprite(object, looks[index]._damaged, name + "Damaged")});
    }
    return references;
}

// Puts two components on one object: the suit view, which shows the suit by level, and the armor
// view, which needs a reference to that suit view and so has to be added second.
void BuildSuitStand(Scene& scene, const Common& common, const SuitStandRecord& record,
                    ComputerLampsListenerList* lamps) {
    auto& object = CreatePlaced(scene, record._name, record._position);
    SystemView::Links suitLinks;
    for (size_t level = 0; level < record._suitLevels.size(); ++level)
        suitLinks.Levels.emplace_back(
            AddShipSprite(object, record._suitLevels[level], "Suit" + std::to_string(level + 1)));
    suitLinks.DisableOtherLevelsObjects = true;
    suitLinks.Pipeline = common.EndOfDay;
    suitLinks.LampsList = lamps;
    auto& suit = object.AddComponent<SuitSystemView>(std::move(suitLinks),
                                                     Named<SuitData>(common, record._suit, "_suit"));
    ArmorVisibility::ArmorLinks armor;
    armor.Suit = Weak<SuitSystemView>(&suit);
    armor.ArmorWithSuit = AddShipSprite(object, record._armorWithSuit, "ArmorWithSuit");
    // The raw pointer is kept besides the weak link because the looks created below use this
    // object as their parent. Without a bare stand sprite they are attached to the stand object
    // itself.
    auto* withoutSuit = AddShipSprite(object, record._armorWithoutSuit, "ArmorWithoutSuit");
    armor.ArmorWithoutSuit = withoutSuit;
    // The stand's own looks go with the bare stand, so they hide while the suit is aboard.
    armor.ItemContainersWithoutSuitSystemOn =
        ItemLooks(withoutSuit ? *withoutSuit : object, record._itemContainersWithoutSuit, "Stand", 0);
    // These looks hang on the stand object and not on either armor sprite, so hiding an armor
    // sprite does not hide them through their parent.
    ItemVisibility::Links item{common.EndOfDay, Named<IItem>(common, record._item, "_item"),
                               ItemLooks(object, record._itemContainers, "Level", 1)};
    object.AddComponent<ArmorVisibility>(std::move(item), std::move(armor));
}

} // namespace

void BuildShipView(Scene& scene, const AssetDatabase& assets) {
    const SceneSettings settings(SETTINGS_FILE, COMPONENT);
    const auto* endGame = settings.Asset<EndGameData>(assets, "_endGameData");
    // The delegate keeps the pointer and asks EndGameData at each call, so slots see the state of
    // that moment and not the one at build time. Without the asset it answers false.
    const auto isRunEnding =
        Delegate<bool()>::FromFunction([endGame] { return endGame && endGame->ShouldEndGame(); });
    const Common common{assets, settings.Asset<EndOfDayListenerList>(assets, "_endOfDayListenerList"),
                        settings.Asset<CharacterList>(assets, "_characterList")};
    std::vector<ConsumableShelfRecord> shelves;
    settings.Read("_consumableShelves", shelves);
    for (const auto& shelf : shelves)
        BuildShelf(scene, common, shelf);
    std::vector<ItemPropRecord> items;
    settings.Read("_itemProps", items);
    for (const auto& item : items)
        BuildItemProp(scene, common, item);
    std::vector<SuitStandRecord> stands;
    settings.Read("_suitStands", stands);
    for (const auto& stand : stands)
        BuildSuitStand(scene, common, stand,
                       settings.Asset<ComputerLampsListenerList>(assets, "_computerLampsListenerList"));
    std::vector<CharacterSlotRecord> slots;
    settings.Read("_characterSlots", slots);
    for (const auto& slot : slots)
        BuildSlot(scene, common, slot, isRunEnding);
    BuildStationVisitor(scene);
    // After the windows and the props above, which it makes open their windows.
    AddDisplayViewControllers(scene);
}

} // namespace quelvar
