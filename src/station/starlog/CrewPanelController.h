#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quelvar {

namespace platform {
class Image;
class Label;
class Widget;
} // namespace platform

class Character;
class CharacterList;

// One crew slot of the journal: portrait, name, attributes with their levels, the captain's
// personal goal, the member's history and the deceased or missing marker.
struct StarlogCrewMemberController {
    static constexpr size_t ATTRIBUTE_LABELS = 4;
    static constexpr std::string_view PERSONAL_GOAL_TERM = "STARLOG_PERSONAL_GOAL";
    // Used while the term has no translation.
    static constexpr std::string_view DEFAULT_PERSONAL_GOAL_TEXT = "Personal goal:";
    static constexpr std::string_view NO_GOAL_NAME = "NO GOAL NAME SET";
    static constexpr std::string_view NO_GOAL_DESCRIPTION = "NO GOAL DESCRIPTION SET";
    static constexpr std::string_view NO_PERSONAL_GOAL = "NO PERSONAL GOAL SET!";

    int32_t CharacterIndex = 0;
    platform::Widget* Root = nullptr;
    platform::Image* PortraitImage = nullptr;
    platform::Label* NameField = nullptr;
    std::array<platform::Label*, ATTRIBUTE_LABELS> AttributesField{};
    platform::Label* TopDescriptionField = nullptr;
    platform::Label* PersonalGoalField = nullptr;
    platform::Label* UpdateField = nullptr;
    platform::Label* DeceasedText = nullptr;
    platform::Label* MissingText = nullptr;

    // Leaves the slot as it was when its index is beyond the crew list.
    void OnShow(const CharacterList& crew) const;
};

// The crew panel: the living members first, in crew order, then the dead or missing ones from
// the last slot upward; separators between shown members.
class CrewPanelController {
public:
    static constexpr int32_t MAX_CHARACTER_COUNT = 4;
    static constexpr std::string_view CHARACTER_SEX_PARAMETER = "TTCHARACTER_SEX";

    CrewPanelController(platform::Widget& panel, CharacterList* crew);

    void UpdateCrewPanel();
    std::optional<std::string> GetParameterValue(std::string_view parameter) const;

    // The slots' names in the order shown.
    std::array<std::string, MAX_CHARACTER_COUNT> DisplayOrder() const;

private:
    void SortByDead(int32_t characterCount);

    platform::Widget* _panel;
    CharacterList* _characterList;
    std::array<StarlogCrewMemberController, MAX_CHARACTER_COUNT> _crewMemberControllers;
    std::array<platform::Widget*, MAX_CHARACTER_COUNT - 1> _separators{};
    std::array<platform::Widget*, MAX_CHARACTER_COUNT> _crewMemberTransforms{};
    int32_t _startDeadIndex = MAX_CHARACTER_COUNT - 1;
    const Character* _currentCharacter = nullptr;
};

} // namespace quelvar
