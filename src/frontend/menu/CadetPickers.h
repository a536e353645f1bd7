#pragma once

#include "core/base/TZAsset.h"
#include "platform/l10n/LocalizedString.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "survival/crew/AuthoredSprite.h"

#include <string>
#include <vector>

namespace quelvar {

class Character;
class CharacterList;
class GlobalBoolVariable;
class GlobalIntVariable;

// Clears every character's captain flag, flags the one given and has the hand
// cursor, when there is one, show it.
void MakeCaptain(const CharacterList& allCharacters, Character& captain);

// One captain button.
class CadetIcon : public platform::Component {
public:
    static constexpr const char* LOCKED_TEXT = "Locked";

    platform::Weak<platform::Image> image;
    platform::Weak<platform::Label> nameText;
    Character* character = nullptr;
    GlobalBoolVariable* isCharAvailable = nullptr;
    CharacterList* allCharacters = nullptr;
    GlobalIntVariable* previousCaptain = nullptr;

    void SetValues();
    // Also records the captain's index in the full character set.
    void SetCaptain();

protected:
    void Start() override { SetValues(); }
};

// One captain candidate of the description panel.
class CadetPanelCharacter : public TZAsset {
public:
    platform::LocalizedString bio;
    platform::LocalizedString personalGoal;
    AuthoredSprite faceBlack;
    AuthoredSprite faceColor;
    AuthoredSprite posture;
    Character* character = nullptr;
    CharacterList* allCharacters = nullptr;

    void Load(platform::AssetReader& reader) override;
};

// The candidate description panel; cycling through it makes the shown
// candidate the captain.
class CadetPanelIcon : public platform::Component {
public:
    // {0} full name, {1} biography, {2} the goal heading, {3} the personal goal.
    std::string descriptionTemplate = "{0}\n{1}\n{2}: {3}";
    platform::LocalizedString personalGoalText;
    platform::Weak<platform::Image> posture;
    platform::Weak<platform::Image> faceBlack;
    platform::Weak<platform::Image> faceColor;
    platform::Weak<platform::Label> description;
    CadetPanelCharacter* cadet = nullptr;
    bool useToCycle = true;
    std::vector<CadetPanelCharacter*> cadetList;
    int currentCadet = -1;
    // One slot per authored attribute value, in order: its level's icon and the attribute's name.
    std::vector<platform::Weak<platform::Image>> stats;
    std::vector<platform::Weak<platform::Label>> statsLabels;

    // Steps through the list, wrapping at both ends.
    void Cycle(int step);
    void Clicked();
    // Resets every candidate's needs; the previous captain's index stays.
    void SetCaptain();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The shown candidate's picture and texts, again at a language change.
    void ShowCadet();
    void ShowStats();
};

} // namespace quelvar
