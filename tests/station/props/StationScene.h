#pragma once

#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiLayer.h"
#include "station/props/StationProps.h"
#include "station/windows/WindowView.h"
#include "support/CampaignRun.h"
#include "support/TapFeed.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quelvar::testing {

inline const std::vector<std::string> STATION_PROPS{"EventComputer", "StarlogComputer", "DayDisplay",
                                                    "Workshop", "Map"};
inline constexpr platform::Point BESIDE_WINDOWS{60, 60};

inline std::string LampColourName(platform::Color colour) {
    if (colour == LAMP_RED) return "red";
    if (colour == LAMP_YELLOW) return "yellow";
    if (colour == LAMP_GREEN) return "green";
    return "other";
}

// The survival scene of the fixture campaign, driven by taps through the interface and the
// scene layer as the game loop routes them, and read from what the scene layer draws.
class StationScene {
public:
    explicit StationScene(CampaignRun& run) : _run(run) {}

    const std::vector<platform::SceneLayer::DrawnSprite>& Draw() {
        sceneLayer.Draw(renderer);
        return sceneLayer.Drawn();
    }

    std::optional<platform::Rect> AreaOf(const std::string& object) {
        for (const auto& sprite : Draw())
            if (sprite.Object == object) return sprite.Area;
        return std::nullopt;
    }

    bool IsDrawn(const std::string& object) { return AreaOf(object).has_value(); }

    // The lamp colours each prop shows now.
    std::map<std::string, std::string> Lamps() {
        std::map<std::string, std::string> lit;
        const auto drawn = Draw();
        for (const auto& prop : STATION_PROPS) {
            const auto area = AreaOf(prop);
            if (!area) continue;
            for (const auto& sprite : drawn)
                if (sprite.Object.ends_with("Lamp") && area->Contains(sprite.Area.Origin()))
                    lit[prop] += (lit[prop].empty() ? "" : "+") + LampColourName(sprite.Tint);
        }
        return lit;
    }

    std::vector<std::string> HintsShown() {
        std::vector<std::string> shown;
        const auto drawn = Draw();
        for (const auto& prop : STATION_PROPS)
            for (const auto& sprite : drawn)
                if (sprite.Object == "TapHere" && sprite.Area.Y + sprite.Area.Height == AreaOf(prop)->Y &&
                    AreaOf(prop)->Contains({sprite.Area.X, AreaOf(prop)->Y}))
                    shown.push_back(prop);
        return shown;
    }

    void Tap(platform::Point at) {
        for (bool pressed : {true, false}) {
            input.Next = {{pressed, at}};
            input.BeginFrame();
            router.Route(input, _run.screen);
            sceneLayer.Route(input, _run.screen);
            _run.Step();
        }
    }

    void TapProp(const std::string& prop) {
        const auto area = AreaOf(prop);
        ASSERT_TRUE(area) << prop << " is not drawn";
        Tap({area->X + area->Width / 2, area->Y + area->Height / 2});
    }

    // A widget of a window, by its path under the window's layer.
    platform::Widget* WindowWidget(const std::string& window, const std::string& path) const {
        for (auto* layer : platform::FindAll<platform::UiLayer>())
            if (layer->Object().Name() == window) return layer->Root().Find(path);
        return nullptr;
    }

    // Taps the widget where it shows on the screen, as a player would.
    void TapWidget(const std::string& window, const std::string& path) {
        auto* widget = WindowWidget(window, path);
        ASSERT_TRUE(widget) << path << " is not in " << window;
        const auto area = widget->ScreenRect();
        Tap({area.X + area.Width / 2, area.Y + area.Height / 2});
    }

    // Opens the event computer, picks the card, accepts it and taps the window away.
    void AnswerEvent(const std::string& card) {
        TapProp("EventComputer");
        TapWidget("EventWindow", card);
        TapWidget("EventWindow", "Accept");
        Tap(BESIDE_WINDOWS);
    }

    // Ends the day, lets the night play and taps its report away.
    void PlayNight() {
        _run.EndDay();
        _run.StepSeconds(0.2);
        Tap(BESIDE_WINDOWS);
    }

    static std::string OpenWindow() {
        const auto* window = WindowView::CurrentlyOpenedWindowView();
        return window ? window->Object().Name() : "none";
    }

    TapFeed input;
    platform::UiInputRouter router;
    platform::SceneLayer sceneLayer;
    platform::HeadlessRenderer renderer;

private:
    CampaignRun& _run;
};

} // namespace quelvar::testing
