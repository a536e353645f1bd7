/*
 * Builds a fixed set of crew slots once and refills them on each UpdateCrewPanel. Translated texts
 * may ask for the sex of the member being shown, so the panel registers itself as a parameter
 * source for the update and keeps that member in _currentCharacter. Filling a slot and placing it
 * are separate steps: SortByDead puts the living first and the dead or missing after them, and
 * unused slots go last. Both steps share _startDeadIndex, which counts down from the last place.
 */
#include "station/starlog/CrewPanelController.h"

#include "core/flow/ScreenWidgets.h"
#include "outcomes/goals/Goal.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Translated.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "survival/crew/AttributeLevel.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/ParameterOptions.h"

namespace quelvar {

using namespace platform;

namespace {

constexpr float SLOT_WIDTH = 1180;
constexpr float SLOT_HEIGHT = 230;
constexpr float PORTRAIT = 150;
constexpr float TEXT_LEFT = 170;
// Works out to 1180 - 170 = 1010, which makes each of the two attribute columns 505 wide.
constexpr float TEXT_WIDTH = SLOT_WIDTH - TEXT_LEFT;
// Two attributes a line, so a long level name has room.
constexpr float ATTRIBUTE_WIDTH = TEXT_WIDTH / 2;
constexpr Color TEXT{235, 235, 225, 255};
constexpr Color MARKER{230, 90, 80, 255};
constexpr TextStyle TEXT_STYLE{.Color = TEXT};
constexpr TextStyle MARKER_STYLE{.Color = MARKER};

std::string OrDefault(std::string text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : text;
}

// Builds "heading name (description)", replacing each empty translation with its default text. A
// member without a goal gets the heading and the NO_PERSONAL_GOAL text.
std::string PersonalGoalText(const Goal* goal) {
    using Slot = StarlogCrewMemberController;
    const auto heading = OrDefault(Translated(Slot::PERSONAL_GOAL_TERM), Slot::DEFAULT_PERSONAL_GOAL_TEXT);
    if (!goal) return heading + " " + std::string(Slot::NO_PERSONAL_GOAL);
    return heading + " " + OrDefault(Translated(goal->DisplayName().Term), Slot::NO_GOAL_NAME) + " (" +
           OrDefault(Translated(goal->Description().Term), Slot::NO_GOAL_DESCRIPTION) + ")";
}

// Adding and removing the source both go through this helper, so the two calls bind the same
// method to the same panel.
Localization::ParameterSource AsParameterSource(const CrewPanelController& panel) {
    return Localization::ParameterSource::Bind<&CrewPanelController::GetParameterValue>(panel);
}

} // namespace

// Fills the widgets that the constructor created, so it must not run on a slot whose pointers are
// unset. An index outside the crew returns at once and leaves the earlier contents in place.
void StarlogCrewMemberController::OnShow(const CharacterList& crew) const {
    if (CharacterIndex < 0 || CharacterIndex >= crew.GetCharacterCount()) return;
    const auto& character = *crew.CharactersInGame()[static_cast<size_t>(CharacterIndex)];
    const auto& data = character.StaticData();
    const auto& runtime = character.RuntimeData();
    PortraitImage->Sprite = data.Icons().PortraitIcon();
    NameField->Text = character.FullName();
    const auto& attributes = runtime.CurrentAttributes();
    // The labels are reused between updates, so one without an attribute has to be cleared or it
    // would keep the text of an earlier member. The others read "name: level", with the level name
    // chosen by the current value.
    for (size_t k = 0; k < AttributesField.size(); ++k) {
        // A label beyond the member's attributes stays empty.
        if (k >= attributes.size() || !attributes[k].Attribute()) {
            AttributesField[k]->Text.clear();
            continue;
        }
        const auto& attribute = *attributes[k].Attribute();
        AttributesField[k]->Text =
            Translated(attribute.NameTerm().Term) + ": " +
            Translated(attribute.GetAttributeLevel(attributes[k].Value()).NameTerm().Term);
    }
    TopDescriptionField->Text = Translated(data.Description().Term);
    // For anyone but the captain the label is only hidden; its old text stays but is written again
    // before it is next shown.
    PersonalGoalField->Visible = runtime.IsCaptain();
    if (runtime.IsCaptain()) PersonalGoalField->Text = PersonalGoalText(data.PersonalGoal());
    std::string history;
    for (const auto& term : runtime.History())
        history += Translated(term.Term);
    UpdateField->Text = std::move(history);
    // Missing takes precedence: a member who is both missing and not alive shows only the missing
    // marker, so the two labels, which share one place, never overlap.
    const bool missing = runtime.IsMissing();
    MissingText->Visible = missing;
    DeceasedText->Visible = !missing && !runtime.IsAlive();
}

// Creates the widgets for every possible slot up front, whatever the size of the crew. Updates
// then only change text, visibility and order, and the stored pointers stay in use.
CrewPanelController::CrewPanelController(Widget& panel, CharacterList* crew)
    : _panel(&panel), _characterList(crew) {
    for (int32_t slot = 0; slot < MAX_CHARACTER_COUNT; ++slot) {
        auto& member = _crewMemberControllers.at(static_cast<size_t>(slot));
        member.CharacterIndex = slot;
        auto& root =
            panel.AddChild<Widget>("Member" + std::to_string(slot), Rect{0, 0, SLOT_WIDTH, SLOT_HEIGHT});
        member.Root = &root;
        member.PortraitImage = &root.AddChild<Image>("Portrait", Rect{0, 0, PORTRAIT, PORTRAIT});
        member.PortraitImage->Color = {255, 255, 255, 255};
        member.NameField = &AddLabel(root, "Name", {TEXT_LEFT, 0, 500, 44}, "", TEXT_STYLE);
        member.NameField->Style.Bold = true;
        // Starts 10 to the right of the 500 wide name label and takes the remaining 1010 - 510 =
        // 500 of the text width.
        member.UpdateField =
            &AddLabel(root, "Update", {TEXT_LEFT + 510, 0, TEXT_WIDTH - 510, 44}, "", Sized(TEXT_STYLE, 22));
        member.UpdateField->Style.Vertical = VerticalAlignment::Middle;
        // Fills two columns row by row. Label 3 falls in column 1 and row 1, so x is 170 + 505 =
        // 675 and y is 50 + 32 = 82. Its bottom edge at 112 clears the description, which starts
        // at 116.
        for (size_t k = 0; k < member.AttributesField.size(); ++k)
            member.AttributesField[k] =
                &AddLabel(root, "Attribute" + std::to_string(k),
                          {TEXT_LEFT + ATTRIBUTE_WIDTH * static_cast<float>(k % 2),
                           50 + 32 * static_cast<float>(k / 2), ATTRIBUTE_WIDTH - 10, 30},
                          "", Sized(TEXT_STYLE, 24));
        member.TopDescriptionField =
            &AddLabel(root, "Description", {TEXT_LEFT, 116, TEXT_WIDTH, 56}, "", Sized(TEXT_STYLE, 22));
        member.TopDescriptionField->Wrap = true;
        member.PersonalGoalField =
            &AddLabel(root, "PersonalGoal", {TEXT_LEFT, 172, TEXT_WIDTH, 56}, "", Sized(TEXT_STYLE, 22));
        member.PersonalGoalField->Wrap = true;
        // Under the portrait, clear of the name and the update line.
        const auto marker = [&root](const char* name) -> Label& {
            auto& label = AddLabel(root, name, {0, PORTRAIT + 5, PORTRAIT, 44}, "", Sized(MARKER_STYLE, 26));
            label.Style.Horizontal = HorizontalAlignment::Center;
            return label;
        };
        member.DeceasedText = &marker("Deceased");
        member.MissingText = &marker("Missing");
        member.DeceasedText->Text = Localization::Instance().TranslationOrTerm("CREW_DECEASED");
        member.MissingText->Text = Localization::Instance().TranslationOrTerm("CREW_MISSING");
        // Separators stand between slots, so the last slot gets none.
        if (slot + 1 < MAX_CHARACTER_COUNT) {
            auto& separator =
                panel.AddChild<Image>("Separator" + std::to_string(slot), Rect{0, 0, SLOT_WIDTH, 4});
            separator.Color = {120, 140, 130, 255};
            _separators.at(static_cast<size_t>(slot)) = &separator;
        }
    }
}

// Refreshes all slots and their order. Without a character list the panel stays as it is.
void CrewPanelController::UpdateCrewPanel() {
    if (!_characterList) return;
    // Has to come before OnShow, whose translations may query GetParameterValue.
    Localization::Instance().AddParameterSource(AsParameterSource(*this));
    // Reset on every update, since the previous one counted it down.
    _startDeadIndex = MAX_CHARACTER_COUNT - 1;
    const auto count = _characterList->GetCharacterCount();
    for (int32_t slot = 0; slot < MAX_CHARACTER_COUNT; ++slot) {
        auto& member = _crewMemberControllers.at(static_cast<size_t>(slot));
        if (slot < count) {
            // Set before OnShow so that parameters in this member's texts resolve to this member
            // and not to the one before.
            _currentCharacter =
                _characterList->CharactersInGame()[static_cast<size_t>(member.CharacterIndex)];
            member.Root->Visible = true;
            member.OnShow(*_characterList);
        } else {
            member.Root->Visible = false;
            // Unused slots claim the last places first. SortByDead runs afterwards and continues
            // from the index left here, which puts the dead in front of them.
            _crewMemberTransforms.at(static_cast<size_t>(_startDeadIndex--)) = member.Root;
        }
    }
    SortByDead(count);
    Localization::Instance().RemoveParameterSource(AsParameterSource(*this));
    // With no current character, GetParameterValue answers nothing outside an update.
    _currentCharacter = nullptr;
}

// Gives each used slot a place from one of two ends. If there were 4 slots and 3 members with
// member 1 dead, the unused slot would already hold place 3, members 0 and 2 would take places 0
// and 1, and member 1 place 2. Several dead members come out in reverse slot order, because their
// index counts down.
void CrewPanelController::SortByDead(int32_t characterCount) {
    int32_t living = 0;
    for (int32_t slot = 0; slot < characterCount && slot < MAX_CHARACTER_COUNT; ++slot) {
        const auto& member = _crewMemberControllers.at(static_cast<size_t>(slot));
        const auto* character = _characterList->CharactersInGame()[static_cast<size_t>(slot)];
        const bool alive = character->RuntimeData().IsAlive() && !character->RuntimeData().IsMissing();
        _crewMemberTransforms.at(static_cast<size_t>(alive ? living++ : _startDeadIndex--)) = member.Root;
    }
    // Moving each root and then its separator to the end, in place order, rebuilds the whole
    // sibling order as root, separator, root and so on.
    for (size_t k = 0; k < _crewMemberTransforms.size(); ++k) {
        _crewMemberTransforms[k]->SetAsLastSibling();
        if (k < _separators.size()) {
            _separators[k]->SetAsLastSibling();
            // A separator shows only when another used slot follows it: for 3 members, separators
            // 0 and 1.
            _separators[k]->Visible = static_cast<int32_t>(k) + 1 < characterCount;
        }
    }
}

// Option 0 is the female form and option 1 the other. The marker may stand anywhere in the
// parameter, and an empty result means that this source has no answer: no current member, another
// parameter or too few options.
std::optional<std::string> CrewPanelController::GetParameterValue(std::string_view parameter) const {
    if (!_currentCharacter || parameter.find(CHARACTER_SEX_PARAMETER) == std::string_view::npos)
        return std::nullopt;
    const auto options = ParameterOptions(parameter);
    const size_t index = _currentCharacter->StaticData().Female() ? 0 : 1;
    if (index >= options.size()) return std::nullopt;
    return std::string(options[index]);
}

// Returns widget names such as "Member0" from first place to last. A place without a slot gives an
// empty string.
std::array<std::string, CrewPanelController::MAX_CHARACTER_COUNT> CrewPanelController::DisplayOrder() const {
    std::array<std::string, MAX_CHARACTER_COUNT> names;
    for (size_t k = 0; k < names.size(); ++k)
        if (_crewMemberTransforms[k]) names[k] = _crewMemberTransforms[k]->Name;
    return names;
}

} // namespace quelvar
