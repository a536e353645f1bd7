/*
 * Ties the component names in scene files to action classes, pairing each name with a reader that
 * fills an action's fields from its settings. The registrations are grouped by kind, and a single
 * public function runs the groups, taking one registered name as the sign that they have already
 * run. Plain values are returned by the reader and assigned, while component and object references
 * are handed over as fields for it to fill. Setting keys repeat the field names exactly, odd
 * spellings included, so a key can't be tidied without changing the scene data too.
 */
#include "scavenge/actions/ActionSceneRegistration.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Colliders.h"
#include "platform/sprites/SpriteRenderer.h"
#include "scavenge/actions/AnimationActions.h"
#include "scavenge/actions/CompositeActions.h"
#include "scavenge/actions/MiscActions.h"
#include "scavenge/actions/ObjectActions.h"
#include "scavenge/actions/RepeatAction.h"
#include "scavenge/actions/SceneReading.h"
#include "scavenge/actions/SoundActions.h"
#include "scavenge/actions/SpawnMultipleObjectsAction.h"
#include "scavenge/actions/TransformActions.h"

namespace quelvar {

namespace {

// Takes the common base, so the position, local position and rotation actions use it as their
// whole reader and the scale action as its first part. The third range's key starts with a
// capital, RangeZ, unlike rangeX and rangeY, and must match the stored settings.
void ReadRandomAxes(Reader& reader, RandomAxesAction& action) {
    action.useX = reader.Optional<bool>("useX", false);
    action.rangeX = Range::Read(*reader.Settings().Nested("rangeX"));
    action.useY = reader.Optional<bool>("useY", false);
    action.rangeY = Range::Read(*reader.Settings().Nested("rangeY"));
    action.useZ = reader.Optional<bool>("useZ", false);
    action.RangeZ = Range::Read(*reader.Settings().Nested("RangeZ"));
}

// Matches names exactly: "Warning" gives Warning, while "warning" gives no value and leaves the
// outcome to the Enum call this function is passed to.
std::optional<DebugMessageType> DebugMessageTypeNamed(std::string_view name) {
    if (name == "Log") return DebugMessageType::Log;
    if (name == "Warning") return DebugMessageType::Warning;
    if (name == "Error") return DebugMessageType::Error;
    return std::nullopt;
}

void RegisterSwitchActions() {
    RegisterAction<ActivateBehavioursAction>("ActivateBehavioursAction", [](Reader& reader, auto& action) {
        TypedComponentRefList(reader, "Objects", action.Objects);
    });
    RegisterAction<DeactivateBehavioursAction>("DeactivateBehavioursAction",
                                               [](Reader& reader, auto& action) {
                                                   TypedComponentRefList(reader, "Objects", action.Objects);
                                                   reader.ComponentRefList("Colliders", action.Colliders);
                                               });
    // Typed to the base that both object actions share, so one reader serves the activating and
    // the deactivating registration and the two can't drift apart in what they read.
    const auto readObjects = [](Reader& reader, SetObjectsActiveAction& action) {
        action.ActOnTriggeringObject = reader.Optional<bool>("ActOnTriggeringObject", false);
        ObjectRefList(reader, "Objects", action.Objects);
    };
    RegisterAction<ActivateObjectsAction>("ActivateObjectsAction", readObjects);
    RegisterAction<DeactivateObjectsAction>("DeactivateObjectsAction", readObjects);
    const auto readRenderers = [](Reader& reader, SetRenderersEnabledAction& action) {
        reader.ComponentRefList("Objects", action.Objects);
    };
    RegisterAction<ActivateRenderersAction>("ActivateRenderersAction", readRenderers);
    RegisterAction<DeactivateRenderersAction>("DeactivateRenderersAction", readRenderers);
}

void RegisterSoundActions() {
    RegisterAction<PlaySoundEventAction>("PlaySoundEventAction", [](Reader& reader, auto& action) {
        action.Path = reader.Optional<std::string>("Path");
    });
    // Serves SoundAction as well, which therefore has to remain usable as a PlaySoundAction.
    const auto readSounds = [](Reader& reader, PlaySoundAction& action) {
        reader.ComponentRefList("Sounds", action.Sounds);
    };
    RegisterAction<PlaySoundAction>("PlaySoundAction", readSounds);
    RegisterAction<SoundAction>("SoundAction", readSounds);
}

void RegisterCompositeActions() {
    RegisterAction<InvokeActionsAction>("InvokeActionsAction", [](Reader& reader, auto& action) {
        // A missing Chance becomes 1, matching the field's initial value, so an action without the
        // setting isn't made rarer.
        action.Chance = reader.Optional<float>("Chance", 1);
        reader.ComponentRefList("Actions", action.Actions);
    });
    RegisterAction<InvokeRandomActionAction>("InvokeRandomActionAction", [](Reader& reader, auto& action) {
        reader.ComponentRefList("Actions", action.Actions);
        action.RemoveAfterUse = reader.Optional<bool>("RemoveAfterUse", false);
        action.PickRandom = reader.Optional<bool>("PickRandom", false);
    });
    RegisterAction<PropertyChangeAction>("PropertyChangeAction", [](Reader& reader, auto& action) {
        // A scene may store this as true; the action then fires in its first CustomUpdate, which
        // clears the flag again.
        action.FireActions = reader.Optional<bool>("FireActions", false);
        reader.ComponentRefList("Actions", action.Actions);
    });
    RegisterAction<StopActionAction>("StopActionAction", [](Reader& reader, auto& action) {
        // These entries are StopableEventAction references, unlike the lists InvokeEach takes,
        // since stopping needs InvokeStop.
        reader.ComponentRefList("Actions", action.Actions);
    });
    RegisterAction<RepeatAction>("RepeatAction", [](Reader& reader, auto& action) {
        // NaN stands for no legacy value: MigrateLegacy skips it, whereas a missing setting read
        // as 0 would count as a number and replace the new range with a constant 0 when migrated.
        action.Interval = reader.Optional<float>("Interval", EventAction::NOT_A_NUMBER);
        action.Duration = reader.Optional<float>("Duration", EventAction::NOT_A_NUMBER);
        action.NewInterval = FloatOptionalRange::Read(*reader.Settings().Nested("NewInterval"));
        action.NewDuration = FloatOptionalRange::Read(*reader.Settings().Nested("NewDuration"));
        reader.ComponentRefList("Actions", action.Actions);
    });
}

void RegisterTransformActions() {
    RegisterAction<SetRandomFlipAction>("SetRandomFlipAction", [](Reader& reader, auto& action) {
        action.flipX = reader.Optional<bool>("flipX", false);
        action.flipY = reader.Optional<bool>("flipY", false);
        action.flipZ = reader.Optional<bool>("flipZ", false);
    });
    RegisterAction<SetRandomLocalPositionAction>("SetRandomLocalPositionAction", ReadRandomAxes);
    RegisterAction<SetRandomPositionAction>("SetRandomPositionAction", ReadRandomAxes);
    RegisterAction<SetRandomRotationAction>("SetRandomRotationAction", ReadRandomAxes);
    RegisterAction<SetRandomScaleAction>("SetRandomScaleAction", [](Reader& reader, auto& action) {
        // All ranges are read whatever the use flags hold, so turning a flag on later finds its
        // range already filled.
        ReadRandomAxes(reader, action);
        action.useUniform = reader.Optional<bool>("useUniform", false);
        action.RangeUniform = Range::Read(*reader.Settings().Nested("RangeUniform"));
    });
    RegisterAction<TeleportAction>("TeleportAction", [](Reader& reader, auto& action) {
        reader.ComponentRef("Actor", action.Actor);
        reader.ObjectRef("Target", action.Target);
        action.TargetPosition = reader.Vector("TargetPosition");
    });
    RegisterAction<SpawnMultipleObjectsAction>(
        "SpawnMultipleObjectsAction", [](Reader& reader, auto& action) {
            action.Templates = reader.TemplateList("Templates");
            action.HowMuch = IntRange::Read(*reader.Settings().Nested("HowMuch"));
            ObjectRefList(reader, "Targets", action.Targets);
        });
}

void RegisterOtherActions() {
    RegisterAction<AnimationAction>("AnimationAction", [](Reader& reader, auto& action) {
        reader.ComponentRef("Animation", action.Animation);
        action.AnimatonName = reader.Optional<std::string>("AnimatonName");
    });
    RegisterAction<AnimatorAction>("AnimatorAction", [](Reader& reader, auto& action) {
        reader.ComponentRef("Animator", action.Animator);
        action.AnimatorBlockToPlay = reader.Optional<std::string>("AnimatorBlockToPlay");
    });
    RegisterAction<AnimatorTriggerAction>("AnimatorTriggerAction", [](Reader& reader, auto& action) {
        reader.ComponentRef("Animator", action.Animator);
        action.TriggerPlay = reader.Optional<std::string>("TriggerPlay");
    });
    RegisterAction<ScreenShakeAction>("ScreenShakeAction", [](Reader& reader, auto& action) {
        action.ShakePresetName = reader.Optional<std::string>("ShakePresetName");
    });
    RegisterAction<SwapPostProcessAction>("SwapPostProcessAction", [](Reader& reader, auto& action) {
        reader.ComponentRef("PostProcessComponent", action.PostProcessComponent);
        // The action keeps only a plain pointer to the profile, so the asset has to stay loaded
        // for as long as the action may run.
        action.ToProfile = reader.Asset<platform::PostProcessProfile>("ToProfile");
    });
    RegisterAction<SetRichPresenceAction>("SetRichPresenceAction", [](Reader& reader, auto& action) {
        action.richPresenceId = reader.Optional<std::string>("richPresenceId");
    });
    RegisterAction<SceneEventAction>(
        "SceneEventAction", [](Reader& reader, auto& action) { reader.WiredCalls("action", action.action); });
    RegisterAction<DebugAction>("DebugAction", [](Reader& reader, auto& action) {
        action.Message = reader.Optional<std::string>("Message");
        action.DebugMessageType =
            reader.Enum("DebugMessageType", DebugMessageType::Log, DebugMessageTypeNamed);
        // The fallback is the field's own initial format, which keeps that text in one place, the
        // class.
        action._format = reader.Optional<std::string>("_format", action._format);
    });
    RegisterAction<LoggerTestAction>("LoggerTestAction", [](Reader& reader, auto& action) {
        action.DebugTekst = reader.Optional<std::string>("DebugTekst");
    });
    RegisterAction<VibrateAction>("VibrateAction", [](Reader& reader, auto& action) {
        // Kept in a local because two values are read from it; the single reads elsewhere finish
        // within the expression that made their nested settings. With the fallback MotorSpeed of
        // 0, the action can't exceed a rumble of 0 or more, so it leaves the pad alone.
        auto setting = reader.Settings().Nested("VibrationSetting");
        action.VibrationSetting.MotorSpeed = setting->Optional<float>("MotorSpeed", 0);
        action.VibrationSetting.Duration = setting->Optional<float>("Duration", 0);
    });
}

} // namespace

void RegisterActionSceneComponents() {
    // InvokeActionsAction stands for the whole set: a later call finds it and returns before
    // registering anything twice. If the name changed in RegisterCompositeActions but not here,
    // earlier runs would go unnoticed; if other code registered it first, all the groups below
    // would be skipped.
    if (SceneComponents::Instance().Contains("InvokeActionsAction")) return;
    RegisterSwitchActions();
    RegisterSoundActions();
    RegisterCompositeActions();
    RegisterTransformActions();
    RegisterOtherActions();
    // These three are defined elsewhere but run under the same check, so repeated calls here don't
    // repeat them either.
    RegisterBridgeSceneComponents();
    RegisterParticleSceneComponents();
    RegisterTutorialSceneComponents();
}

} // namespace quelvar
