#include "frontend/tooltips/ExpeditionTooltipContentHandler.h"

#include "frontend/tooltips/PropTooltipContents.h"
#include "frontend/tooltips/TooltipText.h"
#include "survival/crafting/CraftingManager.h"
#include "survival/crew/CharacterList.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/systems/SuitData.h"

namespace quelvar {

using namespace tooltip_text;

namespace {

constexpr std::string_view RED_STATUS = "{0}{1}: <color=red>{2}</color=red>";
constexpr std::string_view YELLOW_STATUS = "{0}{1}: <color=yellow>{2}</color=yellow>";

// The entry of a per-level list, or the piece kept from before when the level is beyond it.
void LevelPiece(const std::vector<LocalizedString>& names, int level, std::string& piece) {
    const int index = level - 1;
    if (index >= 0 && static_cast<size_t>(index) < names.size())
        piece = TermText(names[static_cast<size_t>(index)]);
}

} // namespace

void ExpeditionTooltipContentHandler::HandleContent(const TooltipContent& content) {
    const auto* bayContent = dynamic_cast<const ExpeditionTooltipContent*>(&content);
    if (!bayContent) return;
    if (const auto* bay = bayContent->Expedition) {
        const auto& runtime = bay->RuntimeData();
        const int live = _settings.Crew ? _settings.Crew->GetLiveCharactersCount() : 0;
        const bool upgraded = CraftingManager::IsShipSystemBeingUpgraded(*bay);
        const bool planet = runtime.CurrentPlanetDeck != nullptr;
        const auto status = [&](std::string_view format, const LocalizedString& term) {
            return Format(format, {std::string(NL), TermText(bayContent->StatusName), TermText(term)});
        };
        if (runtime.IsRepaired && bay->IsAvailable() && planet && !runtime.IsOngoing && !upgraded &&
            live >= 2)
            _systemStatusString.clear();
        else if (!runtime.IsRepaired)
            _systemStatusString = status(RED_STATUS, bayContent->DamagedStatus);
        // Without a live member no one can leave either: the same as a lone one.
        else if (!planet || upgraded || live <= 1)
            _systemStatusString = status(YELLOW_STATUS, bayContent->UnavailableStatus);
        else
            _systemStatusString = status(YELLOW_STATUS, bayContent->BusyStatus);
        LevelPiece(bayContent->ExpeditionNamesWithLevel, bay->SystemLevel(), _levelNameString);
    }
    _termString = TermLine(bayContent->AdditionalTooltipContent);
    auto* text = _settings.Text.Get();
    auto* statusText = _settings.StatusText.Get();
    if (_settings.DisplaySuitInfo) {
        if (bayContent->Suit)
            LevelPiece(bayContent->SuitLevelName, bayContent->Suit->SuitLevel(), _suitLevelNameString);
        _suitTermString = TermLine(bayContent->AdditionalSuitTooltipTerm);
        const std::string nl(NL);
        if (text)
            text->Text =
                _levelNameString + nl + _termString + nl + _suitLevelNameString + nl + _suitTermString;
        if (statusText) {
            statusText->Visible = true;
            statusText->Text = _systemStatusString + nl;
        }
        return;
    }
    if (text) text->Text = _levelNameString + _systemStatusString;
    if (statusText) {
        statusText->Visible = false;
        statusText->Text.clear();
    }
}

} // namespace quelvar
