/*
 * Creates the sprites that props are made of. AddPropSprite sets up one renderer on an object, and
 * BuildPropLamps uses it for three coloured lamps, returned as weak handles together with the
 * Lamps value that switches them.
 */
#include "station/props/PropSprites.h"

#include "core/content/ContentManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "station/props/StationProps.h"

namespace quelvar {

using namespace platform;

namespace {

constexpr int PROP_LAYER = 0;
constexpr Size LAMP_SIZE{36, 36};

} // namespace

SpriteRenderer& AddPropSprite(SceneObject& object, Rect area, Color tint, int order, const char* picture) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    // Moves the object itself, so each object should carry one such sprite.
    sprite.Object().Transform().LocalPosition = {area.X, area.Y, 0};
    sprite.Size = {area.Width, area.Height};
    sprite.Tint = tint;
    sprite.SortingLayer = PROP_LAYER;
    sprite.OrderInLayer = order;
    // Without a picture name only the tint and size are set.
    if (picture) sprite.Picture = ContentManager::GetSprite(picture);
    return sprite;
}

PropLamps BuildPropLamps(SceneObject& prop) {
    const auto lamp = [&prop](const char* name, int place, Color colour) {
        auto& object = prop.CreateChild(name);
        // Places 0, 1 and 2 start at x 20, 68 and 116, which leaves 12 between lamps 36 wide.
        AddPropSprite(object,
                      {20.0f + 48.0f * static_cast<float>(place), 16, LAMP_SIZE.Width, LAMP_SIZE.Height},
                      colour, PROP_DETAIL_ORDER, "survival_lamp");
        return Weak<SceneObject>(&object);
    };
    PropLamps lamps;
    lamps.Red = lamp("RedLamp", 0, LAMP_RED);
    lamps.Yellow = lamp("YellowLamp", 1, LAMP_YELLOW);
    lamps.Green = lamp("GreenLamp", 2, LAMP_GREEN);
    // Lamps takes green first and red last, the reverse of the order on the prop.
    lamps.Light = Lamps({lamps.Green, {}}, {lamps.Yellow, {}}, {lamps.Red, {}});
    return lamps;
}

} // namespace quelvar
