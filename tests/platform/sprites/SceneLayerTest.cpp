#include "platform/sprites/SceneLayer.h"
#include "platform/input/IInput.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SceneTapTarget.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRoot.h"
#include "support/TapFeed.h"

#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

using namespace quelvar::platform;
using ::testing::ElementsAre;
using quelvar::testing::TapFeed;

namespace {

class SceneLayerTest : public quelvar::platform::testing::EngineTest {
protected:
    SpriteRenderer& AddSprite(SceneObject& object, Rect area, int layer, int order) {
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.Object().Transform().LocalPosition = {area.X, area.Y, 0};
        sprite.Size = {area.Width, area.Height};
        sprite.SortingLayer = layer;
        sprite.OrderInLayer = order;
        return sprite;
    }

    std::vector<std::string> DrawnNames() {
        HeadlessRenderer renderer;
        layer.Draw(renderer);
        std::vector<std::string> names;
        for (const auto& each : layer.Drawn())
            names.push_back(each.Object);
        return names;
    }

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

    console->Alpha = 0.5f;
    lamp->SetActive(false);
    EXPECT_THAT(DrawnNames(), ElementsAre("Wall", "Console", "Crew"));
    EXPECT_EQ(layer.Drawn()[1].Tint.A, 128);
}

TEST_F(SceneLayerTest, ATapReachesTheTopmostTargetOnlyWhenTheInterfaceDoesNotStopIt) {
    std::vector<std::string> tapped;
    LoadNow("Station", [&](Scene& scene) {
        for (auto [name, area, order] : {std::tuple{"Computer", Rect{0, 0, 400, 400}, 0},
                                         std::tuple{"Journal", Rect{300, 300, 200, 200}, 1},
                                         std::tuple{"Shelf", Rect{800, 0, 100, 100}, 0}}) {
            auto& object = scene.CreateObject(name);
            AddSprite(object, area, 0, order);
            if (std::string(name) == "Shelf") continue; // a picture, not a prop
            object.AddComponent<SceneTapTarget>().OnTap.AddListener(
                [&tapped, name = std::string(name)] { tapped.push_back(name); });
        }
    });
    auto& panel = screen.AddLayer("Hud", 0).AddChild<Image>("Panel", Rect{0, 0, 100, 100});

    Tap({350, 350}, {360, 360});
    Tap({50, 50}, {50, 50});
    Tap({200, 200}, {450, 450});
    Tap({850, 50}, {850, 50});
    EXPECT_THAT(tapped, ElementsAre("Journal")) << "over the interface, two props, no target: no tap";

    panel.Visible = false;
    Tap({50, 50}, {50, 50});
    EXPECT_THAT(tapped, ElementsAre("Journal", "Computer"));
}
