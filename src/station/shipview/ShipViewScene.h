#pragma once

#include "platform/json/JsonRecord.h"

#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class AssetDatabase;
class Scene;
} // namespace platform

// A sprite of the ship as a scene file gives it; an empty area means no object.
struct ShipSpriteRecord {
    std::string _name;
    // From the survival atlas; a tinted rectangle stands in while it is not loaded.
    std::string _picture;
    // x, y, width, height in reference pixels, from the owner's place.
    std::vector<float> _area;
    // Red, green, blue and optionally alpha.
    std::vector<int> _tint;
    int _order = 0;

    QUELVAR_JSON_RECORD(ShipSpriteRecord, _name, _picture, _area, _tint, _order)
};

struct CharacterPositionRecord {
    std::string _character;
    std::vector<float> _position;

    QUELVAR_JSON_RECORD(CharacterPositionRecord, _character, _position)
};

struct CharacterSlotRecord {
    std::string _name;
    int _characterIndex = 0;
    // Where a tap takes the member; the body stands at its top-left corner.
    std::vector<float> _area;
    std::string _forcedCharacter;
    // Below 0: the parts keep their own layer.
    int _sortingLayerForBody = -1;
    std::vector<CharacterPositionRecord> _posForCharacters;

    QUELVAR_JSON_RECORD(CharacterSlotRecord, _name, _characterIndex, _area, _forcedCharacter,
                        _sortingLayerForBody, _posForCharacters)
};

struct ConsumableShelfRecord {
    std::string _name;
    std::string _consumable;
    std::vector<float> _position;
    ShipSpriteRecord _frame;
    std::vector<ShipSpriteRecord> _units;
    ShipSpriteRecord _overflow;
    ShipSpriteRecord _open;
    int _overflowWorth = 0;
    // The closed looks of boards 0 to 2 and of the item compartment; none: no shelf doors.
    std::vector<ShipSpriteRecord> _boards;

    QUELVAR_JSON_RECORD(ConsumableShelfRecord, _name, _consumable, _position, _frame, _units, _overflow,
                        _open, _overflowWorth, _boards)
};

struct ItemLookRecord {
    ShipSpriteRecord _normal;
    ShipSpriteRecord _damaged;

    QUELVAR_JSON_RECORD(ItemLookRecord, _normal, _damaged)
};

struct ItemPropRecord {
    std::string _name;
    std::string _item;
    std::vector<float> _position;
    // Entry i is level i + 1.
    std::vector<ItemLookRecord> _itemContainers;

    QUELVAR_JSON_RECORD(ItemPropRecord, _name, _item, _position, _itemContainers)
};

// The suit on its stand, with the item the stand holds: the suit shows per level while it is
// aboard; while it is away the stand shows the item in its own looks, or stands empty.
struct SuitStandRecord {
    std::string _name;
    std::string _suit;
    std::vector<float> _position;
    // Entry i is suit level i + 1.
    std::vector<ShipSpriteRecord> _suitLevels;
    std::string _item;
    // Entry i is item level i + 1, with the suit aboard.
    std::vector<ItemLookRecord> _itemContainers;
    // Entry 0 is the empty stand, entry k the item at level k, with the suit away.
    std::vector<ItemLookRecord> _itemContainersWithoutSuit;
    ShipSpriteRecord _armorWithSuit;
    ShipSpriteRecord _armorWithoutSuit;

    QUELVAR_JSON_RECORD(SuitStandRecord, _name, _suit, _position, _suitLevels, _item, _itemContainers,
                        _itemContainersWithoutSuit, _armorWithSuit, _armorWithoutSuit)
};

// The crew, food shelves and item props of the ship, from the scene file's "ShipView" entry.
// Slots take the rationing window of their index, which the station props must have built.
// Records that name no such asset are logged and built without it.
void BuildShipView(platform::Scene& scene, const platform::AssetDatabase& assets);

} // namespace quelvar
