/*
 * Checks which sprites a SceneLayer draws, in what order and where, and which tap target a point
 * on the screen hits. Sprites are built inside the callback given to LoadNow; a draw then leaves
 * its results in Drawn(), while taps go from the fed input through Route to the target's
 * listeners. Two tests compare the layer's answers with a plain search over all sprites, after
 * changes made to the live scene. The active renderer and the pixels per unit are shared outside
 * the fixture, so the test that sets them also puts them back.
 */
#include "platform/sprites/SceneLayer.h"
#include "platform/input/IInput.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/Camera2D.h"
#include "platform/sprites/ScenePixels.h"
#include "platform/sprites/SceneTapTarget.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRoot.h"
#include "support/TapFeed.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace quelvar::platform;
using quelvar::testing::TapFeed;
using ::testing::ElementsAre;

namespace {

class SceneLayerTest : public quelvar::platform::testing::EngineTest {
protected:
    // Places the sprite by the corner and size of area, and returns it so a caller can go on to
    // tint it, disable it or keep a pointer to it. The position is local, so for a child object
    // area is an offset from its parent.
    SpriteRenderer& AddSprite(SceneObject& object, Rect area, int layer, int order) {
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.Object().Transform().LocalPosition = {area.X, area.Y, 0};
        sprite.Size = {area.Width, area.Height};
        sprite.SortingLayer = layer;
        sprite.OrderInLayer = order;
        return sprite;
    }

    // Runs a full draw into a throwaway renderer, since Drawn() holds what the last draw left; the
    // names come out back to front.
    std::vector<std::string> DrawnNames() {
        HeadlessRenderer renderer;
        layer.Draw(renderer);
        std::vector<std::string> names;
        for (const auto& each : layer.Drawn())
            names.push_back(each.Object);
        return names;
    }

    // A tap takes two frames, one with the press and one with the release, and Route must run
    // after each BeginFrame to see both. Separate points let a test press on one target and let go
    // on another.
    void Tap(Point press, Point release) {
        input.Next = {{true, press}};
        input.BeginFrame();
        layer.Route(input, screen);
        input.Next = {{false, release}};
        input.BeginFrame();
        layer.Route(input, screen);
    }

    UiRoot screen;
    TapFeed input;
    SceneLayer layer;
};

} // namespace

// Crew is created first yet draws last, because its layer 2 outranks creation order, and Wall on
// layer 0 draws first. Console and Lamp share layer 1 and are told apart by their orders 5 and 6.
TEST_F(SceneLayerTest, DrawsActiveSpritesByLayerThenOrderAtOffsetsFromTheirParentSprite) {
    SceneObject* lamp = nullptr;
    SpriteRenderer* console = nullptr;
    LoadNow("Station", [&](Scene& scene) {
        AddSprite(scene.CreateObject("Crew"), {0, 0, 10, 10}, 2, 0);
        auto& consoleObject = scene.CreateObject("Console");
        console = &AddSprite(consoleObject, {100, 200, 300, 300}, 1, 5);
        lamp = &consoleObject.CreateChild("Lamp");
        AddSprite(*lamp, {10, 20, 8, 8}, 1, 6).Tint = {255, 0, 0, 255};
        AddSprite(scene.CreateObject("Wall"), {0, 0, 1920, 1080}, 0, 0);
        AddSprite(scene.CreateObject("Hidden"), {0, 0, 1, 1}, 0, 0).Object().SetActive(false);
        AddSprite(scene.CreateObject("Off"), {0, 0, 1, 1}, 0, 0).SetEnabled(false);
    });
    EXPECT_THAT(DrawnNames(), ElementsAre("Wall", "Console", "Lamp", "Crew"));
    EXPECT_EQ(layer.Drawn()[2].Area, (Rect{110, 220, 8, 8}));
    EXPECT_EQ(layer.Drawn()[2].Tint, (Color{255, 0, 0, 255}));

    // Half of 255 is 127.5, which comes out as 128. Hiding the lamp leaves Console at index 1.
    console->Alpha = 0.5f;
    lamp->SetActive(false);
    EXPECT_THAT(DrawnNames(), ElementsAre("Wall", "Console", "Crew"));
    EXPECT_EQ(layer.Drawn()[1].Tint.A, 128);
}

TEST_F(SceneLayerTest, ATapReachesTheTopmostTargetOnlyWhenTheInterfaceDoesNotStopIt) {
    std::vector<std::string> tapped;
    LoadNow("Station", [&](Scene& scene) {
        // Computer and Journal overlap from 300 to 400 on both axes, with Journal on top by its
        // order 1.
        for (auto [name, area, order] : {std::tuple{"Computer", Rect{0, 0, 400, 400}, 0},
                                         std::tuple{"Journal", Rect{300, 300, 200, 200}, 1},
                                         std::tuple{"Shelf", Rect{800, 0, 100, 100}, 0}}) {
            auto& object = scene.CreateObject(name);
            AddSprite(object, area, 0, order);
            if (std::string(name) == "Shelf") continue; // a picture, not a prop
            // The listener keeps its own copy of the name because the loop's variable is gone by
            // the time a tap calls it.
            object.AddComponent<SceneTapTarget>().OnTap.AddListener(
                [&tapped, name = std::string(name)] { tapped.push_back(name); });
        }
    });
    auto& panel = screen.AddLayer("Hud", 0).AddChild<Image>("Panel", Rect{0, 0, 100, 100});

    // In turn: a point on both props, where only the top one answers; one under the panel; a press
    // on Computer released on Journal; and a sprite without a target. Just the first yields a tap.
    Tap({350, 350}, {360, 360});
    Tap({50, 50}, {50, 50});
    Tap({200, 200}, {450, 450});
    Tap({850, 50}, {850, 50});
    EXPECT_THAT(tapped, ElementsAre("Journal")) << "over the interface, two props, no target: no tap";

    panel.Visible = false;
    Tap({50, 50}, {50, 50});
    EXPECT_THAT(tapped, ElementsAre("Journal", "Computer"));
}

namespace {

// The topmost enabled tap target under the point, searched afresh over every scene.
SceneTapTarget* FullSearch(Point point) {
    auto sprites = FindAll<SpriteRenderer>();
    std::erase_if(sprites, [](const SpriteRenderer* sprite) { return !sprite->IsActiveAndEnabled(); });
    // Sorted back to front; among sprites of equal layer and order the later created one ends up
    // in front.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return std::tuple(a->SortingLayer, a->OrderInLayer, a->CreationOrder()) <
               std::tuple(b->SortingLayer, b->OrderInLayer, b->CreationOrder());
    });
    Camera2D* camera = nullptr;
    for (auto* each : FindAll<Camera2D>())
        if (!camera && each->IsActiveAndEnabled()) camera = each;
    // Walks from the front back. A sprite without an enabled target does not stop the search, so
    // one below it can still be hit, and a sprite with no screen area is skipped.
    for (auto sprite = sprites.rbegin(); sprite != sprites.rend(); ++sprite) {
        const auto area = (*sprite)->ScreenRect(camera);
        auto* target = (*sprite)->Object().GetComponent<SceneTapTarget>();
        if (area && area->Contains(point) && target && target->IsActiveAndEnabled()) return target;
    }
    return nullptr;
}

} // namespace

// Every kind of change the kept draw order and main camera must follow, one after another.
TEST_F(SceneLayerTest, TheTargetUnderAPointIsTheOneAFullSearchFindsAfterEverySceneChange) {
    SceneObject* stationCamera = nullptr;
    SceneObject* closeCamera = nullptr;
    SceneObject* console = nullptr;
    SceneObject* shelf = nullptr;
    SpriteRenderer* crewSprite = nullptr;
    SpriteRenderer* lampSprite = nullptr;
    SceneTapTarget* lampTarget = nullptr;
    LoadNow("Station", [&](Scene& scene) {
        stationCamera = &scene.CreateObject("StationCamera");
        stationCamera->AddComponent<Camera2D>().ViewSize = {1000, 1000};
        closeCamera = &scene.CreateObject("CloseCamera");
        auto& close = closeCamera->AddComponent<Camera2D>();
        close.ViewSize = {1000, 1000};
        close.PixelsPerUnit = 160;
        closeCamera->SetActive(false);
        // The explicit reference return type matters: callers keep the address of the sprite,
        // which a returned copy would not give them.
        const auto worldProp = [&](SceneObject& object, Vector3 at, Size size, int order) -> SpriteRenderer& {
            object.Transform().LocalPosition = at;
            auto& sprite = object.AddComponent<SpriteRenderer>();
            sprite.InWorld = true;
            sprite.Size = size;
            sprite.OrderInLayer = order;
            object.AddComponent<SceneTapTarget>();
            return sprite;
        };
        console = &scene.CreateObject("Console");
        worldProp(*console, {0, 0, 0}, {4, 4}, 0);
        auto& lamp = console->CreateChild("Lamp");
        lampSprite = &worldProp(lamp, {1, 0, 0}, {2, 2}, 1);
        lampTarget = lamp.GetComponent<SceneTapTarget>();
        crewSprite = &worldProp(scene.CreateObject("Crew"), {-1, 0, 0}, {2, 3}, 2);
        shelf = &scene.CreateObject("Shelf");
        AddSprite(*shelf, {600, 600, 200, 200}, 1, 0);
        shelf->AddComponent<SceneTapTarget>();
    });
    Scene* extra = nullptr;
    // The changes run in this order on one scene, each on top of what the earlier ones left, so
    // moving or removing an entry alters the later cases. For instance, extra is set by the
    // overlay change and then needed by the unload at the end.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"as built", [] {}},
        {"crew sprite disabled", [&] { crewSprite->SetEnabled(false); }},
        {"crew sprite enabled", [&] { crewSprite->SetEnabled(true); }},
        {"console deactivated with its lamp", [&] { console->SetActive(false); }},
        {"console active again", [&] { console->SetActive(true); }},
        {"lamp drawn under the console", [&] { lampSprite->OrderInLayer = -1; }},
        {"crew on the bottom layer", [&] { crewSprite->SortingLayer = -1; }},
        {"console moved",
         [&] {
             // Written straight to the field, with no setter to announce the move, and the lamp
             // moves along as a child.
             console->Transform().LocalPosition = {2, 1, 0};
         }},
        {"lamp's target disabled", [&] { lampTarget->SetEnabled(false); }},
        {"close camera instead",
         [&] {
             closeCamera->SetActive(true);
             stationCamera->SetActive(false);
         }},
        {"both cameras, the first one's scene order counts", [&] { stationCamera->SetActive(true); }},
        {"a later scene with a prop over the shelf",
         [&] {
             // Cover has the same layer 1 and order 0 as the shelf and lies within it, so creation
             // order alone puts it on top.
             extra = &LoadNow("Overlay", [&](Scene& scene) {
                 auto& cover = scene.CreateObject("Cover");
                 AddSprite(cover, {650, 650, 100, 100}, 1, 0);
                 cover.AddComponent<SceneTapTarget>();
             });
         }},
        {"crew destroyed",
         [&] {
             // A frame is stepped before the comparison so that the destruction has taken effect;
             // entries after this one must not use crewSprite.
             Destroy(crewSprite->Object());
             engine.Step(FRAME_SECONDS);
         }},
        {"shelf sprite destroyed, its target left",
         [&] {
             Destroy(*shelf->GetComponent<SpriteRenderer>());
             engine.Step(FRAME_SECONDS);
         }},
        {"the later scene unloaded",
         [&] {
             engine.Scenes().UnloadScene(*extra);
             engine.Step(FRAME_SECONDS);
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        int hits = 0;
        // Steps of 25 give 41 by 41 points, 1681 in all. Counting the hits guards against a pass
        // in which both sides find nothing everywhere.
        for (float x = 0; x <= 1000; x += 25)
            for (float y = 0; y <= 1000; y += 25) {
                const Point point{x, y};
                const auto* expected = FullSearch(point);
                hits += expected != nullptr;
                ASSERT_EQ(SceneLayer::TapTargetAt(point), expected) << what << " at " << x << ", " << y;
            }
        EXPECT_GT(hits, 0) << what << ": the grid must cross some prop";
    }
}

// Within one frame the once-a-frame answer for a point follows each change that alters it, and
// each change undone.
TEST_F(SceneLayerTest, TheFramesAnswerForAPointFollowsEveryChangeWithinTheFrame) {
    SceneObject* wide = nullptr;
    SceneObject* far = nullptr;
    SpriteRenderer* top = nullptr;
    SceneObject* world = nullptr;
    LoadNow("Station", [&](Scene& scene) {
        wide = &scene.CreateObject("WideCamera");
        wide->AddComponent<Camera2D>().ViewSize = {1000, 1000};
        far = &scene.CreateObject("FarCamera");
        // Shifted by 50 units so that the world prop at the origin no longer lies under the tested
        // point once this camera takes over.
        far->Transform().LocalPosition = {50, 0, 0};
        far->AddComponent<Camera2D>().ViewSize = {1000, 1000};
        far->SetActive(false);
        auto& bottom = scene.CreateObject("Bottom");
        AddSprite(bottom, {0, 0, 100, 100}, 0, 0);
        bottom.AddComponent<SceneTapTarget>();
        auto& upper = scene.CreateObject("Top");
        top = &AddSprite(upper, {0, 0, 100, 100}, 0, 1);
        upper.AddComponent<SceneTapTarget>();
        world = &scene.CreateObject("World");
        auto& sprite = world->AddComponent<SpriteRenderer>();
        sprite.InWorld = true;
        sprite.Size = {2, 2};
        world->AddComponent<SceneTapTarget>();
    });
    const Point onProps{50, 50};
    const Point onWorld{500, 500};
    // Unlike the list in the test above, each case takes its change back, so every case starts
    // from the same scene.
    const struct {
        const char* what;
        Point at;
        std::function<void()> change;
        std::function<void()> undo;
    } cases[] = {
        {"top sprite disabled", onProps, [&] { top->SetEnabled(false); }, [&] { top->SetEnabled(true); }},
        {"top target disabled", onProps,
         [&] { top->Object().GetComponent<SceneTapTarget>()->SetEnabled(false); },
         [&] { top->Object().GetComponent<SceneTapTarget>()->SetEnabled(true); }},
        {"top drawn below", onProps, [&] { top->OrderInLayer = -1; }, [&] { top->OrderInLayer = 1; }},
        {"top moved away by its setter", onProps,
         [&] {
             top->Object().Transform().SetPosition({300, 0, 0});
         },
         [&] {
             top->Object().Transform().SetPosition({0, 0, 0});
         }},
        {"the far camera instead", onWorld,
         [&] {
             far->SetActive(true);
             wide->SetActive(false);
         },
         [&] {
             wide->SetActive(true);
             far->SetActive(false);
         }},
        {"the world prop's object deactivated", onWorld, [&] { world->SetActive(false); },
         [&] { world->SetActive(true); }},
    };
    for (const auto& c : cases) {
        // Asking once before the change gives the layer an answer it could hold on to. No frame is
        // stepped in the loop, so a stale answer would show up in the checks after the change and
        // after the undo.
        const auto* before = SceneLayer::FrameTapTargetAt(c.at);
        ASSERT_EQ(before, FullSearch(c.at)) << c.what;
        c.change();
        EXPECT_NE(FullSearch(c.at), before) << c.what << ": the change must matter at the point";
        EXPECT_EQ(SceneLayer::FrameTapTargetAt(c.at), FullSearch(c.at)) << c.what;
        c.undo();
        EXPECT_EQ(SceneLayer::FrameTapTargetAt(c.at), before) << c.what << ", undone";
    }
}

// The scene's pixels per unit are the window's; the frame is fitted into the window, so a
// sprite draws scaled by them over the frame's own scale, about the frame's centre, and is
// tapped where it draws.
TEST_F(SceneLayerTest, ASpriteDrawsAndIsTappedAtTheScenesPixelsPerUnitForTheWindow) {
    // Both drawn and tap are in pixels of the 1920 by 1080 frame, not of the window. The sprite's
    // scale is pixelsPerUnit over the frame's fit: a 1280 by 720 window fits at 2/3, so 0.25 gives
    // 3/8, a width of 960 * 3/8 = 360 and a left edge of 960 - 480 * 3/8 = 780.
    struct Case {
        const char* what;
        Size window;
        std::optional<float> pixelsPerUnit;
        Rect drawn;
        Point tap;
        bool hit;
    };
    const Case cases[] = {
        {"unset: reference pixels", {960, 720}, std::nullopt, {480, 270, 960, 540}, {500, 300}, true},
        {"the window's own half: as the frame", {960, 720}, 0.5f, {480, 270, 960, 540}, {100, 100}, false},
        {"a pixel a unit in a half-size frame: doubled",
         {960, 720},
         1.0f,
         {0, 0, 1920, 1080},
         {100, 100},
         true},
        {"a quarter in a two-thirds frame: 3/8",
         {1280, 720},
         0.25f,
         {780, 438.75f, 360, 202.5f},
         {500, 300},
         false},
    };
    HeadlessRenderer window;
    // TapTargetAt takes no renderer, so the window that the cases resize is also set as the active
    // one.
    SetActiveRenderer(&window);
    SpriteRenderer* sprite = nullptr;
    LoadNow("Station", [&](Scene& scene) {
        auto& object = scene.CreateObject("Console");
        sprite = &AddSprite(object, {480, 270, 960, 540}, 0, 0);
        object.AddComponent<SceneTapTarget>();
    });
    // Only the address counts: it marks who set the pixels per unit.
    const int owner = 0;
    for (const auto& c : cases) {
        window.SetScreenSize(c.window);
        if (c.pixelsPerUnit)
            ScenePixels::SetPixelsPerUnit(&owner, *c.pixelsPerUnit);
        else
            ScenePixels::Release(&owner);
        layer.Draw(window);
        ASSERT_EQ(layer.Drawn().size(), 1u) << c.what;
        EXPECT_EQ(layer.Drawn()[0].Area, c.drawn) << c.what;
        EXPECT_EQ(SceneLayer::TapTargetAt(c.tap) != nullptr, c.hit) << c.what;
    }
    // Null is not the owner, so the 0.25 of the last case stays until the owner itself releases
    // it.
    ScenePixels::Release(nullptr);
    EXPECT_EQ(ScenePixels::PixelsPerUnit(), 0.25f) << "only its setter lets it go";
    ScenePixels::Release(&owner);
    // The window is local to this test, so it must not stay the active renderer after the test
    // ends. With both settings gone the sprite has its reference area again.
    SetActiveRenderer(nullptr);
    EXPECT_EQ(sprite->ScreenRect(), (Rect{480, 270, 960, 540}));
}
