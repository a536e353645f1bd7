/*
 * Reads one figure and its fidgets from the settings and assembles them into an object with an
 * animator, a timer that fires triggers and a pose that moves the figure. The fidget's trigger
 * name ties these together: it is the animator's parameter, the state that parameter leads to, and
 * the key by which the pose finds its sway and bob. Changing the name in just one of these places
 * would leave the fidget without its trigger or its movement.
 */
#include "station/visuals/StationVisitor.h"

#include "core/flow/SceneSettings.h"
#include "platform/animation/Animator.h"
#include "platform/json/JsonRecord.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "station/props/PropSprites.h"
#include "station/shipview/ShipViewScene.h"
#include "station/visuals/VisitorAnimationTrigger.h"
#include "station/visuals/VisitorPose.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quelvar {

using namespace platform;

namespace {

constexpr const char* SETTINGS_FILE = "Survival";
constexpr const char* COMPONENT = "StationVisitor";
constexpr const char* IDLE = "Idle";

struct FidgetRecord {
    // The animator trigger and the state it plays.
    std::string _trigger;
    float _seconds = 1;
    float _sway = 0;
    float _bob = 0;

    QUELVAR_JSON_RECORD(FidgetRecord, _trigger, _seconds, _sway, _bob)
};

// Idle until a fidget's trigger, back to idle when its clip has played.
AnimatorController Fidgets(const std::vector<FidgetRecord>& fidgets) {
    AnimatorController controller;
    AnimatorLayer layer;
    // Idle has to be a state of its own, since each fidget starts from it and returns to it.
    layer.States.push_back({IDLE, 1, std::nullopt, true, {}});
    for (const auto& fidget : fidgets) {
        controller.Parameters.push_back({fidget._trigger, AnimatorParameterKind::Trigger, 0});
        layer.States.push_back({fidget._trigger, fidget._seconds, std::nullopt, false, {}});
        // Fidgets start only from idle, so there is no transition by which one fidget cuts into
        // another.
        layer.Transitions.push_back(
            {IDLE, fidget._trigger, {{fidget._trigger, ConditionMode::If, 0}}, std::nullopt, 0});
        // The way back has no condition; it rests on the exit time of 1.0, the end of the clip.
        layer.Transitions.push_back({fidget._trigger, IDLE, {}, 1.0f, 0});
    }
    layer.DefaultState = IDLE;
    controller.Layers.push_back(std::move(layer));
    return controller;
}

} // namespace

void BuildStationVisitor(Scene& scene) {
    const SceneSettings settings(SETTINGS_FILE, COMPONENT);
    ShipSpriteRecord figure;
    settings.Read("_figure", figure);
    // A figure needs all four area numbers. Leaving here, before any object is created, is what
    // gives a scene without a visitor when the entry is absent.
    if (figure._area.size() < 4) return;
    std::vector<float> position;
    settings.Read("_position", position);
    std::vector<FidgetRecord> fidgets;
    settings.Read("_fidgets", fidgets);
    float minInterval = VisitorAnimationTrigger::DEFAULT_MIN_TRIGGER_INTERVAL;
    float maxInterval = VisitorAnimationTrigger::DEFAULT_MAX_TRIGGER_INTERVAL;
    settings.Read("_minTriggerInterval", minInterval);
    settings.Read("_maxTriggerInterval", maxInterval);

    auto& visitor = scene.CreateObject(COMPONENT);
    // A missing coordinate counts as 0, so a position of {12} places the visitor at x 12, y 0.
    visitor.Transform().LocalPosition = {position.size() > 0 ? position[0] : 0,
                                         position.size() > 1 ? position[1] : 0, 0};
    auto& body = visitor.CreateChild(figure._name.empty() ? "Figure" : figure._name);
    // Missing channels, alpha included, count as 255 and the others are clamped: a tint of {300,
    // 20} becomes 255, 20, 255, 255.
    const auto channel = [&figure](size_t index) {
        return static_cast<uint8_t>(
            std::clamp(index < figure._tint.size() ? figure._tint[index] : 255, 0, 255));
    };
    AddPropSprite(body, {figure._area[0], figure._area[1], figure._area[2], figure._area[3]},
                  {channel(0), channel(1), channel(2), channel(3)}, figure._order,
                  figure._picture.empty() ? nullptr : figure._picture.c_str());
    // The animator sits on the visitor itself, because VisitorAnimationTrigger looks for it on its
    // own object. The pose is handed the child instead, so swaying leaves the visitor's own
    // position alone.
    auto& animator = visitor.AddComponent<Animator>(Fidgets(fidgets));
    std::vector<std::string> triggers;
    std::vector<VisitorPose::Fidget> poses;
    for (const auto& fidget : fidgets) {
        triggers.push_back(fidget._trigger);
        poses.push_back({fidget._trigger, fidget._sway, fidget._bob});
    }
    visitor.AddComponent<VisitorAnimationTrigger>(std::move(triggers), minInterval, maxInterval);
    visitor.AddComponent<VisitorPose>(&animator, &body, std::move(poses));
}

} // namespace quelvar
