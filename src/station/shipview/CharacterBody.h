#pragma once

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "station/shipview/CharacterBodyPart.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quelvar {

class BodyPartType;
class Character;
class CharacterStatus;

// How a body template chooses and blinks its parts.
struct CharacterBodySettings {
    BodyPartType* BaseBodyPartType = nullptr;
    BodyPartType* BlinkingBodyPartType = nullptr;
    // Shown in this order; neither the base nor the eyelid kind.
    std::vector<BodyPartType*> SupportedBodyPartTypes;
    // While the member holds one of these, the base pose must require one of them.
    std::vector<CharacterStatus*> PriorityCharacterStatuses;
    float MinBlinkingInterval = 10;
    float MaxBlinkingInterval = 60;
    float MinBlinkDuration = 0.5f;
    float MaxBlinkDuration = 1.5f;
};

// A crew member drawn from sprite parts: a base pose chosen by the member's statuses, the
// further parts of its kinds among the pose's children, and eyelids that blink at random.
class CharacterBody : public platform::Component {
public:
    CharacterBody(Character* character, CharacterBodySettings settings)
        : _character(character), _settings(std::move(settings)) {}

    // When set, the next frame refreshes the display and clears it.
    bool Refresh = true;

    void AddBodyPart(CharacterBodyPart part);
    // Puts every part's sprite, and those registered later, on the sorting layer.
    void SetBodySortingLayer(int layer);
    void UpdateDisplayedBody();
    void UpdateDisplayedCharacter() { UpdateDisplayedBody(); }
    // Shows the eyelids while the body is shown.
    void ShowBestMatchBlinkingBodypart();
    platform::Routine Blink();

    Character* ShownCharacter() const { return _character; }
    bool IsBodyVisible() const { return _isBodyVisible; }
    bool AreEyelidsVisible() const { return _areEyelidsVisible; }

protected:
    void Start() override;
    void Update() override;

private:
    void HideAll();
    void ChooseBasePose();
    void ShowPartsOfType(const BodyPartType* type);
    void HideEyelids();
    void PutOnLayer(const CharacterBodyPart& part) const;

    Character* _character;
    CharacterBodySettings _settings;
    std::vector<CharacterBodyPart*> _baseBodyParts;
    std::vector<CharacterBodyPart*> _activeParts;
    CharacterBodyPart* _activeBaseBodyPart = nullptr;
    std::vector<std::unique_ptr<CharacterBodyPart>> _bodyPartList;
    std::map<const BodyPartType*, std::vector<CharacterBodyPart*>> _bodyParts;
    bool _areEyelidsVisible = false;
    bool _isBodyVisible = false;
    std::optional<int> _layer;
};

// On each part's object of a body template: hands the part to the nearest body on the object
// or above it, then deactivates the object and removes itself.
class CharacterBodyPartInitializer : public platform::Component {
public:
    explicit CharacterBodyPartInitializer(CharacterBodyPart data) : _data(std::move(data)) {}

protected:
    void Awake() override;

private:
    CharacterBodyPart _data;
};

} // namespace quelvar
