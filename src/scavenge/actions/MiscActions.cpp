/*
 * Gives small scene actions their effects, from swapping a profile to writing log lines and
 * rumbling a pad. Those that need the event's actor or object get them through weak references, so
 * each may be absent and is checked before use.
 */
#include "scavenge/actions/MiscActions.h"

#include "core/hubs/IActorBrain.h"
#include "platform/input/InputPlayer.h"
#include "platform/input/PadRumble.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

void ScreenShakeAction::Act(const EventActionArgs*) {
    if (ShakePresetName.empty()) platform::Log::Error("ShakePresetName not set in: {0}", Object().Name());
}

void SwapPostProcessAction::Act(const EventActionArgs*) {
    if (auto* component = PostProcessComponent.Get()) component->SetProfile(ToProfile);
}

void SceneEventAction::Act(const EventActionArgs*) {
    for (const auto& call : action)
        call.Invoke();
}

void DebugAction::Act(const EventActionArgs* args) {
    const auto* actor = args ? args->Actor() : nullptr;
    const auto* object = args ? args->Object() : nullptr;
    // With the default format, message Hit, actor Guard and object Crate give "Hit : Guard :
    // Crate"; an absent actor or object leaves its place empty.
    const std::string line = platform::Log::Format(_format, Message, actor ? actor->Name() : std::string(),
                                                   object ? object->Name() : std::string());
    switch (DebugMessageType) {
    case DebugMessageType::Log:
        // Passed as an argument rather than as the format, so braces inside the finished line
        // aren't read as placeholders.
        platform::Log::Info("{0}", line);
        break;
    case DebugMessageType::Warning:
        platform::Log::Warning("{0}", line);
        break;
    case DebugMessageType::Error:
        platform::Log::Error("{0}", line);
        break;
    }
}

void LoggerTestAction::Act(const EventActionArgs*) {
    platform::Log::Info("{0}", DebugTekst);
}

void VibrateAction::Act(const EventActionArgs* args) {
    if (!args) {
        platform::Log::Info("VibrateAction args are null");
        return;
    }
    const auto* actor = args->Actor();
    if (!actor) {
        platform::Log::Info("VibrateAction args.Actor is null");
        return;
    }
    const auto* player = actor->InputPlayer();
    if (!player) {
        platform::Log::Info("VibrateAction args.Actor.Player is null");
        return;
    }
    auto& rumble = platform::PadRumble::Instance();
    const auto pad = rumble.LastActiveJoystick(player->Id());
    if (!pad || !rumble.SupportsVibration(*pad)) return;
    // Against a running 0.5, a request of 0.6 takes over, while another 0.5 is dropped and doesn't
    // extend the duration.
    if (VibrationSetting.MotorSpeed > rumble.StrongestVibration(*pad))
        rumble.SetVibration(*pad, VibrationSetting.MotorSpeed, VibrationSetting.Duration);
}

} // namespace quelvar
