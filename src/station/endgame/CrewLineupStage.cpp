/*
 * Builds the crew line-up shown with an end-of-game slide: a backdrop, a floor and one sprite per
 * figure named in the settings. Each figure object is handed to two components, LivingCrewFigures
 * with its Guid and the placement helper as a visual to position. The stage is returned inactive,
 * paired with its slide.
 */
#include "station/endgame/CrewLineupStage.h"

#include "core/content/ContentManager.h"
#include "core/flow/SceneSettings.h"
#include "outcomes/endgame/DuskraidCharactersPlacementHelper.h"
#include "outcomes/endgame/EndGameCanvas.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "station/endgame/LivingCrewFigures.h"
#include "survival/crew/CharacterList.h"

#include <array>
#include <string>
#include <vector>

namespace quelvar {

using namespace platform;

namespace {

constexpr const char* SETTINGS_FILE = "EndOfGame";
constexpr const char* COMPONENT = "DuskraidCharactersPlacementHelper";
// Over the slide's panel colour, which the stage's backdrop takes over while it shows.
constexpr Color BACKDROP_COLOR{14, 18, 30, 255};
constexpr Color FLOOR_COLOR{44, 48, 66, 255};
constexpr Size FIGURE_SIZE{150, 300};
constexpr float FIGURE_TOP = 190;
// Above every station sprite, which the backdrop hides.
constexpr int STAGE_LAYER = 10;

struct FigureRecord {
    std::string Guid;
    std::string Sprite;
    QUELVAR_JSON_RECORD(FigureRecord, Guid, Sprite)
};

// Turns a rectangle into a child object: its corner becomes the local position and its extent the
// sprite size. The shared layer keeps the stage together, and order sorts sprites within it, here
// backdrop 0, floor 1 and figures 2.
SpriteRenderer& AddStageSprite(SceneObject& parent, const std::string& name, Rect area, Color tint,
                               int order) {
    auto& object = parent.CreateChild(name);
    object.Transform().LocalPosition = {area.X, area.Y, 0};
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.Size = {area.Width, area.Height};
    sprite.Tint = tint;
    sprite.SortingLayer = STAGE_LAYER;
    sprite.OrderInLayer = order;
    return sprite;
}

} // namespace

SlideStage BuildCrewLineupStage(SceneObject& root, const AssetDatabase& assets) {
    const SceneSettings file(SETTINGS_FILE, COMPONENT);
    SlideStage stage{file.Asset<EndGameCanvas>(assets, "_slide"), {}};
    auto& object = root.CreateChild("CrewLineupStage");
    AddStageSprite(object, "Backdrop", {0, 0, 1920, 1080}, BACKDROP_COLOR, 0);
    // The floor starts at 190 + 300 - 20 = 470 and ends at 510, so the figures' lower edge at 490
    // falls on its middle. Changing FIGURE_TOP or the figure height moves the floor along.
    AddStageSprite(object, "Floor", {0, FIGURE_TOP + FIGURE_SIZE.Height - 20, 1920, 40}, FLOOR_COLOR, 1);

    std::vector<FigureRecord> figures;
    file.Read("_figures", figures);
    std::vector<std::array<float, 2>> positions;
    file.Read("_possiblePositions", positions);
    // Too few places is reported but does not stop the build: with 3 places for 4 figures, all 4
    // are still created and handed to the helper. Spare places are accepted silently.
    if (positions.size() < figures.size())
        Log::Error("{0}.json: {1}._possiblePositions: {2} places for {3} figures", SETTINGS_FILE, COMPONENT,
                   positions.size(), figures.size());

    // Added first, so its first update decides who stands before the helper places them.
    auto& living = object.AddComponent<LivingCrewFigures>();
    living._characterList = file.Asset<CharacterList>(assets, "_characterList");
    auto& helper = object.AddComponent<DuskraidCharactersPlacementHelper>();
    for (const auto& figure : figures) {
        // Every figure starts at x 0, since its place comes later from _possiblePositions; until
        // then the figures overlap.
        auto& sprite = AddStageSprite(object, "Figure_" + figure.Guid,
                                      {0, FIGURE_TOP, FIGURE_SIZE.Width, FIGURE_SIZE.Height},
                                      Color{255, 255, 255, 255}, 2);
        sprite.Picture = ContentManager::GetSprite(figure.Sprite);
        // Both components refer to the same object, so switching it off or moving it in one is
        // seen by the other.
        living._figures.push_back({figure.Guid, &sprite.Object()});
        helper._visualsList.emplace_back(&sprite.Object());
    }
    for (const auto& [x, y] : positions)
        helper._possiblePositions.push_back({x, y});
    // Comes after both components are filled, so the stage is complete before anything activates
    // it.
    object.SetActive(false);
    stage.Stage = &object;
    return stage;
}

} // namespace quelvar
