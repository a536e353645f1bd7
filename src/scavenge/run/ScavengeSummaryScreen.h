/*
 * Declares a scene component that joins the results of a run to the widgets that display them. Its
 * data comes in as plain const pointers and its widgets as weak references, all public, so they
 * can be set from outside before CustomStart runs. Private methods then divide the display work by
 * subject.
 */
#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"

#include <vector>

namespace quelvar {

class CharacterList;
class CharacterSet;
class PlayerResources;
class ScavangeItemData;
class ScavengeManager;
namespace platform {
class Button;
class Image;
class Label;
} // namespace platform

struct SummaryScreenResourceIcon {
    platform::Weak<platform::Image> icon;
    platform::Weak<platform::Label> amount;
};

// The summary after a run: what was gathered, the resources, the captain and
// the crew; filled on its first frame.
class ScavengeSummaryScreen : public TZBehaviour {
public:
    static constexpr const char* MISMATCH_ERROR = "SummaryScreen items number missmatch icons number";

    std::vector<platform::Weak<platform::Image>> itemIcons;
    std::vector<const ScavangeItemData*> ScavangeItemDatas;
    const ScavangeItemData* soupEntry = nullptr;
    platform::Weak<platform::Label> soupNumber;
    const PlayerResources* playerResources = nullptr;
    std::vector<SummaryScreenResourceIcon> resourceIcons;
    const CharacterSet* availableCharacters = nullptr;
    const CharacterList* crew = nullptr;
    platform::Weak<platform::Image> captainIcon;
    std::vector<platform::Weak<platform::Image>> crewIcons;
    platform::Weak<platform::Button> SurviveButton;
    platform::Weak<platform::Button> ReplayButton;
    platform::Weak<ScavengeManager> scavengeManager;

protected:
    void CustomStart() override;

private:
    // Being const, the fill methods cannot reassign the screen's fields; whatever they show goes
    // out through the widgets those fields refer to.
    void FillItems() const;
    void FillResources() const;
    void FillCrew() const;
};

} // namespace quelvar
