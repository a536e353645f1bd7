/*
 * A goal row is a plain value with weak handles to its widgets, so the panel can keep rows in a
 * vector while the widgets live under the holder. The panel is wired through its public fields and
 * refreshes on enable or when another controller reports a new current mission. Its start links
 * are used only when a mission is started.
 */
#pragma once

#include "frontend/missions/MissionStart.h"
#include "platform/l10n/LocalizedString.h"
#include "platform/lifetime/Weak.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace quelvar {

namespace platform {
class Button;
class Image;
class Label;
class Widget;
} // namespace platform

class MissionSlotController;
struct MedalReward;

// One goal line of the description panel with its medal.
class MissionGoalController {
public:
    // White at alpha 84 of 255, which fades the medal of a goal that is not achieved yet.
    static constexpr platform::Color TRANSPARENT_COLOR{255, 255, 255, 84};

    platform::Weak<platform::Widget> Root;
    platform::Weak<platform::Image> _medalImageMain;
    platform::Weak<platform::Image> _medalImageSecondary;
    platform::Weak<platform::Label> _goalName;

    void SetGoal(const MedalReward& medalReward, bool isAchieved,
                 const platform::LocalizedString& mainObjectiveTerm,
                 const platform::LocalizedString& challangeObjectiveTerm);
    void SetActive(bool active);
};

// The current mission's picture, name, description and goals, and the start button.
class MissionDescriptionPanelController : public platform::Component {
public:
    platform::Weak<MissionSlotController> _missionSlot;
    platform::Weak<platform::Label> _missionTitle;
    platform::Weak<platform::Label> _missionDescription;
    // New rows need both this and the template; without either, goals beyond the rows already
    // built are not shown.
    platform::Weak<platform::Widget> _missionGoalsHolder;
    // Builds entry i under the holder (the scene's goal template).
    std::function<MissionGoalController(platform::Widget& holder, size_t index)> _missionGoalTemplate;
    platform::Weak<platform::Button> _startButton;
    MissionStartLinks Links;
    platform::LocalizedString _mainObjectiveTerm;
    platform::LocalizedString _challengeObjectiveTerm;

    void SetCurrentMissionDescription();
    void StartMission();

    const std::vector<MissionGoalController>& MissionGoals() const { return _missionGoals; }

protected:
    void OnEnable() override { SetCurrentMissionDescription(); }

private:
    // Entry i shows goal i; the vector grows to the largest goal count shown and does not shrink.
    std::vector<MissionGoalController> _missionGoals;
};

} // namespace quelvar
