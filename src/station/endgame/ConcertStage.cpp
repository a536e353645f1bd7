/*
 * Builds the concert scene shown with an end-of-game slide: a backdrop, four framed screens and
 * the controller that fills them. The slide, character list, cast and view sprites come from the
 * settings file, and entries with an unknown view name are logged and dropped. The finished object
 * is left inactive and returned together with its slide.
 */
#include "station/endgame/ConcertStage.h"

#include "core/content/ContentManager.h"
#include "core/flow/SceneSettings.h"
#include "outcomes/endgame/EndGameCanvas.h"
#include "outcomes/endgame/PipkinConcertEndingController.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "survival/crew/CharacterList.h"

#include <string>
#include <vector>

namespace quelvar {

using namespace platform;

namespace {

constexpr const char* SETTINGS_FILE = "EndOfGame";
constexpr const char* COMPONENT = "PipkinConcertEndingController";
// Over the slide's panel colour, which the stage's backdrop takes over while it shows.
constexpr Color BACKDROP_COLOR{8, 10, 24, 255};
constexpr Color SCREEN_FRAME_COLOR{40, 44, 70, 255};
constexpr float SCREEN_SIZE = 340;
constexpr float SCREEN_GAP = 60;
constexpr float SCREEN_TOP = 150;

struct CastRecord {
    std::string Guid;
    std::string View;
    QUELVAR_JSON_RECORD(CastRecord, Guid, View)
};

struct ViewSpriteRecord {
    std::string ConcertView;
    std::string ViewSprite;
    QUELVAR_JSON_RECORD(ViewSpriteRecord, ConcertView, ViewSprite)
};

using View = PipkinConcertEndingController::EConcertView;

// The key goes into the error message to tell which settings list holds the bad name. The empty
// result lets the caller skip that one entry and go on.
std::optional<View> ReadView(const std::string& name, const char* key) {
    auto view = PipkinConcertEndingController::ViewNamed(name);
    if (!view)
        Log::Error("{0}.json: {1}.{2}: there is no concert view '{3}'", SETTINGS_FILE, COMPONENT, key, name);
    return view;
}

} // namespace

SlideStage BuildConcertStage(SceneObject& root, const AssetDatabase& assets) {
    const SceneSettings file(SETTINGS_FILE, COMPONENT);
    SlideStage stage{file.Asset<EndGameCanvas>(assets, "_slide"), {}};
    auto& object = root.CreateChild("ConcertStage");
    AddStageSprite(object, "Backdrop", {0, 0, 1920, 1080}, BACKDROP_COLOR, 0);
    std::vector<Weak<SpriteRenderer>> screens;
    // Centres the row: (1920 - 1360 - 180) / 2 = 190, so the screens start at x 190, 590, 990 and
    // 1390, and the last ends at 1730, leaving 190 on the right as well.
    const float left = (1920 - 4 * SCREEN_SIZE - 3 * SCREEN_GAP) / 2;
    for (int i = 0; i < 4; ++i) {
        const float x = left + static_cast<float>(i) * (SCREEN_SIZE + SCREEN_GAP);
        // The frame reaches 10 units past the screen on each side, so the first one starts at x
        // 180, y 140 and measures 360 by 360.
        AddStageSprite(object, "ScreenFrame" + std::to_string(i),
                       {x - 10, SCREEN_TOP - 10, SCREEN_SIZE + 20, SCREEN_SIZE + 20}, SCREEN_FRAME_COLOR, 1);
        screens.emplace_back(&AddStageSprite(object, "Screen" + std::to_string(i),
                                             {x, SCREEN_TOP, SCREEN_SIZE, SCREEN_SIZE},
                                             Color{255, 255, 255, 255}, 2));
    }
    auto& concert = object.AddComponent<PipkinConcertEndingController>();
    concert._characterList = file.Asset<CharacterList>(assets, "_characterList");
    // The list is moved out here, so screens must not be used below. Its order is left to right,
    // as built by the loop.
    concert._concertScreensRenderers = std::move(screens);
    std::vector<CastRecord> cast;
    file.Read("_cast", cast);
    // An empty list keeps the cast the controller already has. A non-empty one replaces it whole,
    // so if none of its views is known the cast ends up empty.
    if (!cast.empty()) {
        concert._cast.clear();
        for (const auto& member : cast)
            if (const auto view = ReadView(member.View, "_cast"))
                concert._cast.push_back({member.Guid, *view});
    }
    std::vector<ViewSpriteRecord> sprites;
    file.Read("_concertViewsSprites", sprites);
    for (const auto& pair : sprites)
        if (const auto view = ReadView(pair.ConcertView, "_concertViewsSprites"))
            concert._concertViewsSprites.push_back({*view, ContentManager::GetSprite(pair.ViewSprite)});
    // Switched off once the children and the controller are set up, so the stage stays hidden
    // until it is activated.
    object.SetActive(false);
    stage.Stage = &object;
    return stage;
}

} // namespace quelvar
