#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/PostProcess.h"
#include "scavenge/actions/EventAction.h"
#include "scavenge/scenes/SceneComponentReader.h"

#include <string>
#include <vector>

namespace quelvar {

// No shake presets exist here: only the missing name is reported.
class ScreenShakeAction : public EventAction {
public:
    std::string ShakePresetName;

protected:
    void Act(const EventActionArgs* args) override;
};

class SwapPostProcessAction : public EventAction {
public:
    platform::Weak<platform::PostProcessComponent> PostProcessComponent;
    const platform::PostProcessProfile* ToProfile = nullptr;

protected:
    void Act(const EventActionArgs* args) override;
};

// No rich presence service exists here.
class SetRichPresenceAction : public EventAction {
public:
    std::string richPresenceId;

protected:
    void Act(const EventActionArgs*) override {}
};

// Raises the calls wired in the scene.
class SceneEventAction : public EventAction {
public:
    std::vector<WiredCall> action;

protected:
    void Act(const EventActionArgs* args) override;
};

enum class DebugMessageType { Log = 0, Warning = 1, Error = 2 };

class DebugAction : public EventAction {
public:
    std::string Message;
    quelvar::DebugMessageType DebugMessageType = DebugMessageType::Log;
    std::string _format = "{0} : {1} : {2}";

protected:
    void Act(const EventActionArgs* args) override;
};

class LoggerTestAction : public EventAction {
public:
    std::string DebugTekst;

protected:
    void Act(const EventActionArgs* args) override;
};

// Rumbles the event's avatar's last used pad, unless it already rumbles at least as strongly.
class VibrateAction : public EventAction {
public:
    struct Setting {
        float MotorSpeed = 0;
        float Duration = 0;
    };
    Setting VibrationSetting;

protected:
    void Act(const EventActionArgs* args) override;
};

} // namespace quelvar
