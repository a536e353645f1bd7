/*
 * Turns a crew member into the tooltip's text: the name, a blank line and the statuses, one per
 * line. HandleContent remembers the character, collects the lines and writes them to the label in
 * one go. GetParameterValue later answers localization's questions about the character's sex from
 * that same remembered character.
 */
#include "frontend/tooltips/CharacterTooltipContentHandler.h"

#include "frontend/tooltips/PropTooltipContents.h"
#include "frontend/tooltips/TooltipText.h"
#include "platform/ui/Label.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"

#include <algorithm>

namespace quelvar {

using namespace tooltip_text;

namespace {

// Placeholder 0 takes the visible text and placeholder 1 the colour, so the arguments come in the
// reverse of their order in the tag.
constexpr std::string_view COLORED = "<color={1}>{0}</color>";

} // namespace

void CharacterTooltipContentHandler::HandleContent(const TooltipContent& content) {
    const auto* crewContent = dynamic_cast<const CharacterTooltipContent*>(&content);
    // Content of another kind is ignored, and both the label and the remembered character stay as
    // they were.
    if (!crewContent) return;
    RegisterInLocalization();
    // Stored before any term is translated, so that a parameter looked up during translation
    // refers to this character and not the previous one.
    _lastCharacter = crewContent->GetCharacter();
    auto* label = _settings.Text.Get();
    if (!label || !_lastCharacter) return;

    std::vector<std::string> lines;
    const auto& data = _lastCharacter->StaticData();
    lines.push_back(_settings.UseFullCharacterName ? _lastCharacter->FullName() : TermText(data.Name()));
    const auto& statuses = _lastCharacter->RuntimeData().CurrentStatuses();
    const auto* dead = _settings.DeadCharacterStatus;
    const auto colored = [](const CharacterStatus& status, const platform::LocalizedString& color) {
        return Format(COLORED, {TermText(status.NameTerm()), TermText(color)});
    };
    // A dead character shows this one status in place of the whole list, without asking whether it
    // is visible in the interface.
    if (_settings.SpecialHandlingOfDeadCharacterStatus && dead &&
        std::ranges::any_of(statuses,
                            [dead](const CharacterStatus* status) { return status->Equals(dead); })) {
        lines.emplace_back();
        lines.push_back(colored(*dead, _settings.NegativeColor));
    } else {
        bool first = true;
        for (const auto* status : statuses) {
            if (!status->IsVisibleInUI()) continue;
            // True only for the first visible status, so the blank line appears once, and not at
            // all when no status is shown.
            if (std::exchange(first, false)) lines.emplace_back();
            // A status that is both positive and negative must be tested first; otherwise the
            // positive branch would take it and the warning colour would never be used.
            if (status->IsPositive() && status->IsNegative())
                lines.push_back(colored(*status, _settings.WarningColor));
            else if (status->IsPositive())
                lines.push_back(colored(*status, _settings.PositiveColor));
            else if (status->IsNegative())
                lines.push_back(colored(*status, _settings.NegativeColor));
            else
                lines.push_back(TermText(status->NameTerm()));
        }
    }
    std::string text;
    // Each line gets a line break, the last one included: a name with one status becomes name,
    // break, break, status, break.
    for (const auto& line : lines)
        text += line + std::string(NL);
    label->Text = std::move(text);
}

std::optional<std::string>
CharacterTooltipContentHandler::GetParameterValue(std::string_view parameter) const {
    // Matches any parameter that contains the marker, since the rest of its text is passed on to
    // SexOption to choose from. Other parameters get no value from here.
    if (!_lastCharacter || parameter.find(CHARACTER_SEX_PARAMETER) == std::string_view::npos)
        return std::nullopt;
    return SexOption(parameter, _lastCharacter->StaticData().Female());
}

} // namespace quelvar
