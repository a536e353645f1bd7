/*
 * Lets the player choose the captain, either by single buttons or by a panel that cycles through
 * candidates. Both ways end in MakeCaptain, which moves the captain flag and the cursor together.
 * In the panel, OnEnable looks up the flagged captain and goes through Cycle and Clicked, which
 * show the candidate and then flag it. A language change calls ShowCadet alone, so texts are
 * refreshed without touching the flag or anyone's needs.
 */
#include "frontend/menu/CadetPickers.h"

#include "graph/variables/GlobalVariables.h"
#include "platform/assets/AssetReader.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "station/cursor/HandCursor.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterSet.h"

namespace quelvar {

using namespace platform;

namespace {

// A term without a translation gives an empty text.
std::string Translate(const LocalizedString& text) {
    return Localization::Instance().GetTranslation(text.Term).value_or(std::string());
}

// A slot without a picture shows nothing rather than its plain colour.
void Show(const Weak<Image>& slot, const AuthoredSprite& picture) {
    if (!slot) return;
    slot->Sprite = picture.Get();
    slot->Visible = slot->Sprite.has_value();
}

} // namespace

void MakeCaptain(const CharacterList& allCharacters, Character& captain) {
    // Clearing comes first: the new captain may be in this list too, and would lose the flag if it
    // were set before the loop.
    for (auto* character : allCharacters.AllCharacters())
        character->RuntimeData().SetIsCaptain(false);
    captain.RuntimeData().SetIsCaptain(true);
    // The new captain, not whoever the previous-captain index still names.
    if (auto* cursor = HandCursor::Instance()) cursor->ShowCaptainCursor(captain);
}

void CadetIcon::SetValues() {
    // A missing availability variable counts as locked, the same as a false one.
    const bool available = isCharAvailable && isCharAvailable->Value;
    if (image)
        image->Sprite = available && character ? character->StaticData().Icons().ButtonIcon() : std::nullopt;
    if (nameText)
        nameText->Text = available && character ? Translate(character->StaticData().Name()) : LOCKED_TEXT;
}

void CadetIcon::SetCaptain() {
    // Availability is not checked here; SetValues uses it for the display only.
    if (!character || !allCharacters) return;
    MakeCaptain(*allCharacters, *character);
    if (previousCaptain && allCharacters->GetCharacterSet())
        previousCaptain->Value = allCharacters->GetCharacterSet()->GetCharacterId(character);
}

void CadetPanelCharacter::Load(AssetReader& reader) {
    bio = reader.Optional<LocalizedString>("bio");
    personalGoal = reader.Optional<LocalizedString>("personalGoal");
    faceBlack = AuthoredSprite::Read(reader, "faceBlack");
    faceColor = AuthoredSprite::Read(reader, "faceColor");
    posture = AuthoredSprite::Read(reader, "posture");
    reader.Reference("character", character, true);
    reader.Reference("allCharacters", allCharacters, true);
}

void CadetPanelIcon::Awake() {
    Localization::Instance().AddLocalizeTarget(
        Localization::LocalizeTarget::Bind<&CadetPanelIcon::ShowCadet>(*this));
}

void CadetPanelIcon::OnDestroy() {
    // Takes back what Awake registered, so that a later language change does not call a destroyed
    // panel.
    Localization::Instance().RemoveLocalizeTarget(
        Localization::LocalizeTarget::Bind<&CadetPanelIcon::ShowCadet>(*this));
}

void CadetPanelIcon::OnEnable() {
    if (useToCycle) {
        // Starts from the present captain, so that opening the panel does not change who it is. If
        // no candidate is flagged, currentCadet keeps its value; the initial -1 then wraps in
        // Cycle to the last candidate, who becomes captain.
        for (size_t i = 0; i < cadetList.size(); ++i) {
            if (cadetList[i]->character && cadetList[i]->character->RuntimeData().IsCaptain()) {
                currentCadet = static_cast<int>(i);
                break;
            }
        }
        Cycle(0);
    }
    if (cadet) {
        Show(faceBlack, cadet->faceBlack);
        Show(faceColor, cadet->faceColor);
    }
}

void CadetPanelIcon::Cycle(int step) {
    if (cadetList.empty()) return;
    // Of four candidates, 3 + 1 gives 4 and wraps to 0, while 0 - 1 gives -1 and wraps to 3. An
    // overshoot is not carried over: 3 + 2 also lands on 0.
    currentCadet += step;
    const int count = static_cast<int>(cadetList.size());
    if (currentCadet >= count) currentCadet = 0;
    if (currentCadet < 0) currentCadet = count - 1;
    cadet = cadetList[static_cast<size_t>(currentCadet)];
    Clicked();
}

void CadetPanelIcon::Clicked() {
    if (!cadet || !cadet->character) return;
    ShowCadet();
    SetCaptain();
}

void CadetPanelIcon::ShowCadet() {
    if (!cadet || !cadet->character) return;
    Show(posture, cadet->posture);
    if (description) {
        description->Text =
            Log::Format(descriptionTemplate, cadet->character->FullName(), Translate(cadet->bio),
                        Translate(personalGoalText), Translate(cadet->personalGoal));
    }
    ShowStats();
}

// Relies on ShowCadet having checked cadet and its character. Values pair with slots by index and
// the shorter list ends the loop: five values and three icon slots fill three, and labels past the
// third stay as they were.
void CadetPanelIcon::ShowStats() {
    const auto& values = cadet->character->StaticData().Attributes();
    for (size_t i = 0; i < values.size() && i < stats.size(); ++i) {
        const auto* attribute = values[i].Attribute();
        // Skipping keeps the index, so later attributes stay in their own slots.
        if (!attribute) continue;
        if (auto& slot = stats[i]) {
            // A value outside every level is logged by the attribute and leaves the slot empty.
            slot->Sprite = attribute->GetAttributeLevel(values[i].Value()).Icon();
            slot->Visible = slot->Sprite.has_value();
        }
        if (i < statsLabels.size() && statsLabels[i]) statsLabels[i]->Text = Translate(attribute->NameTerm());
    }
}

void CadetPanelIcon::SetCaptain() {
    if (!cadet || !cadet->character || !cadet->allCharacters) return;
    // Everyone's needs are reset, not only the new captain's, so each step through the panel does
    // this again.
    for (auto* character : cadet->allCharacters->AllCharacters())
        character->ResetNeeds();
    MakeCaptain(*cadet->allCharacters, *cadet->character);
}

} // namespace quelvar
