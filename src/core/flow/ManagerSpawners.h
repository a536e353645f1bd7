#pragma once

#include "core/flow/ManagerTemplateNames.h"
#include "platform/scene/Component.h"

#include <string>

namespace quelvar {

class SceneSettings;

// Creates, from their templates, the persistent services that do not exist
// yet, and keeps the screen awake. A second start-up finds them all.
class ManagerSpawners : public platform::Component {
public:
    // The names of the templates.
    struct Settings {
        std::string PauseMenuTemplate = PAUSE_MENU_TEMPLATE;
        std::string StorageManagerTemplate = STORAGE_MANAGER_TEMPLATE;
        std::string NewGameManager = GAME_MANAGER_TEMPLATE;

        void Read(const SceneSettings& settings);
    };

    // Whether the pause menu, which lives above core, is there already.
    using PauseMenuProbe = bool (*)();

    ManagerSpawners(Settings settings, PauseMenuProbe pauseMenuExists)
        : _settings(std::move(settings)), _pauseMenuExists(pauseMenuExists) {}

protected:
    void Awake() override;

private:
    Settings _settings;
    PauseMenuProbe _pauseMenuExists;
};

} // namespace quelvar
