/*
 * Turns the hooks a component receives into text that tests can compare as one ordered list.
 * Recorders share the list by reference, so it must outlive them, including hooks run at engine
 * shutdown.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace quelvar::platform::testing {

// Writes "label:Hook" into a shared list for every hook it receives, and runs
// an optional action in Update.
class HookRecorder : public Component {
public:
    HookRecorder(std::vector<std::string>& log, std::string label) : _log(log), _label(std::move(label)) {}

    std::function<void(HookRecorder&)> OnUpdate;
    // Off by default, so expected lists needn't contain an entry per fixed step.
    bool LogFixedUpdate = false;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        // Recorded before the action, so whatever the action causes follows its own Update in the
        // list.
        Record("Update");
        if (OnUpdate) OnUpdate(*this);
    }
    void FixedUpdate() override {
        if (LogFixedUpdate) Record("FixedUpdate");
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* hook) { _log.push_back(_label + ":" + hook); }

    std::vector<std::string>& _log;
    std::string _label;
};

} // namespace quelvar::platform::testing
