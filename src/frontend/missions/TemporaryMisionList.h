#pragma once

#include "frontend/missions/MissionStart.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <functional>

namespace quelvar {

namespace platform {
class Button;
class Widget;
} // namespace platform

class Mission;
class MissionList;

// One mission button of the plain list: a tap starts the mission.
class LoadMission : public platform::Component {
public:
    LoadMission(Mission& mission, platform::Weak<platform::Button> button, MissionStartLinks links)
        : _mission(mission), _button(std::move(button)), _links(std::move(links)) {}

    void LoadGameMission();

protected:
    void Start() override;

private:
    Mission& _mission;
    platform::Weak<platform::Button> _button;
    MissionStartLinks _links;
};

// The plain list of mission buttons, usable only for unlocked missions.
class TemporaryMisionList : public platform::Component {
public:
    MissionList* _missionList = nullptr;
    // Builds button i (with a text label) under the container.
    std::function<platform::Button&(platform::Widget& container, size_t index)> _buttonTemplate;
    platform::Weak<platform::Widget> _container;
    MissionStartLinks Links;

protected:
    void Awake() override;
};

} // namespace quelvar
