#pragma once

#include "platform/scene/Component.h"

namespace quelvar {

class SceneSettings;

// Starts the designers' log for the scene when its flag is set.
class DesignStackManager : public platform::Component {
public:
    struct Settings {
        bool _enableDesignStack = false;

        void Read(const SceneSettings& settings);
    };

    explicit DesignStackManager(Settings settings) : _settings(settings) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Settings _settings;
};

} // namespace quelvar
