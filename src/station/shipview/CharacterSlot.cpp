/*
 * Keeps one crew member's body standing in a slot. Setup at start chooses the member, builds the
 * body from the template and remembers both. A crew change only raises _isSetupRequired; the
 * end-of-day callback then rebuilds the body if needed and refreshes its display. Taps use the
 * remembered member, so they agree with the picture even while a rebuild is pending.
 */
#include "station/shipview/CharacterSlot.h"

#include "core/sound/OnSpriteClickedSoundPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TransformMoves.h"
#include "station/shipview/CharacterBody.h"
#include "station/shipview/CharacterBodyTemplate.h"
#include "station/windows/PropTap.h"
#include "station/windows/WindowView.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <algorithm>

namespace quelvar {

using namespace platform;

namespace {

using OnEndOfDayCallback = EndOfDayListenerList::OnEndOfDay;
using OnListChanged = CharacterList::OnCharacterListChanged;

} // namespace

void CharacterSlot::CustomAwake() {
    ListenToPropTaps<&CharacterSlot::OnSlotTapped>(*this, Object());
}

void CharacterSlot::CustomStart() {
    if (_links.EndOfDay)
        _links.EndOfDay->RegisterOnEndOfDay(OnEndOfDayCallback::Bind<&CharacterSlot::OnEndOfDay>(*this),
                                            EndOfDayListenerList::VISUALS_LAYER, VISUALS_ORDER,
                                            "CharacterSlot", true);
    if (_links.Crew)
        _links.Crew->RegisterCharacterListChangedListener(
            OnListChanged::Bind<&CharacterSlot::OnCharacterListChanged>(*this));
    // The first body is built at once rather than at the first end of day, and this also clears
    // the initial _isSetupRequired.
    SetupCharacterBody();
}

// Each listener is bound again from the same method and object as in CustomStart, and the
// end-of-day one names the same layer, so that the removal matches the registration.
void CharacterSlot::CustomTeardown() {
    if (_links.EndOfDay)
        _links.EndOfDay->UnregisterOnEndOfDay(OnEndOfDayCallback::Bind<&CharacterSlot::OnEndOfDay>(*this),
                                              EndOfDayListenerList::VISUALS_LAYER);
    if (_links.Crew)
        _links.Crew->UnregisterCharacterListChangedListener(
            OnListChanged::Bind<&CharacterSlot::OnCharacterListChanged>(*this));
}

Character* CharacterSlot::ChooseMember() const {
    if (!_links.Crew) return nullptr;
    const auto& crew = _links.Crew->CharactersInGame();
    // A forced character who is not in the crew leaves the slot empty; there is no fallback to the
    // index.
    if (_links.ForcedCharacter)
        return std::ranges::find(crew, _links.ForcedCharacter) != crew.end() ? _links.ForcedCharacter
                                                                             : nullptr;
    // The sign is tested before the cast to an unsigned type. With a crew of three, indices 0 to 2
    // give a member and 3 gives an empty slot.
    if (_links.CharacterIndex < 0 || static_cast<size_t>(_links.CharacterIndex) >= crew.size())
        return nullptr;
    return crew[static_cast<size_t>(_links.CharacterIndex)];
}

// Members are matched by pointer, and one without an entry gets the default Vector3.
Vector3 CharacterSlot::PositionFor(const Character& member) const {
    const auto found =
        std::ranges::find_if(_links.PosForCharacters,
                             [&member](const CharacterPosition& entry) { return entry.Member == &member; });
    return found != _links.PosForCharacters.end() ? found->Position : Vector3{};
}

void CharacterSlot::SetupCharacterBody() {
    if (auto* previous = _characterBody.Get()) {
        // Gone from the picture now; the object itself goes at the end of the frame.
        previous->Object().SetActive(false);
        Destroy(previous->Object());
    }
    // The old object lives until the end of the frame, so the weak pointer would still reach it.
    // Clearing it here makes the early returns below leave the slot without a body.
    _characterBody = nullptr;
    _shownCharacter = ChooseMember();
    // Cleared before the early returns, so an empty slot or a missing template is not tried again
    // every night, only after the next crew change.
    _isSetupRequired = false;
    if (!_shownCharacter) return;
    const auto& templateName = _shownCharacter->StaticData().BodyTemplate();
    const auto* bodyTemplate = _links.FindBodyTemplate ? _links.FindBodyTemplate(templateName) : nullptr;
    if (!bodyTemplate) {
        // A member without a body template stands nowhere on the ship.
        if (!templateName.empty())
            Log::Error("CharacterSlot on '{0}': {1} has no body template '{2}'", Object().Name(),
                       _shownCharacter->Name(), templateName);
        return;
    }
    auto& body = bodyTemplate->Instantiate(Object(), _shownCharacter);
    body.Object().Transform().LocalPosition = PositionFor(*_shownCharacter);
    platform::NoteTransformMoved();
    if (_links.SortingLayerForBody) body.SetBodySortingLayer(*_links.SortingLayerForBody);
    // The parts start deactivated, so this shows the body right away instead of waiting for its
    // own Start. It relies on Instantiate having registered the parts.
    body.UpdateDisplayedBody();
    _characterBody = &body;
    if (auto* sound = Object().GetComponent<OnSpriteClickedSoundPlayer>())
        sound->SetSoundSlot(_shownCharacter->StaticData().VoiceOver());
}

// The rebuild comes first so that the refresh reaches the new body. The refresh runs every night,
// as the member's statuses can change without any crew change.
void CharacterSlot::OnEndOfDay() {
    if (_isSetupRequired) SetupCharacterBody();
    if (auto* body = _characterBody.Get()) body->UpdateDisplayedBody();
}

// Opens the rationing window only when every check passes: a live window, a crew list, a shown
// member whose statuses allow rationing, a touch off the interface and a run that is not ending.
void CharacterSlot::OnSlotTapped() {
    auto* window = _links.RationingWindowView.Get();
    if (!window || !_links.Crew) return;
    // The member shown, which for a slot with a forced character need not be the one at the index.
    const auto* member = _shownCharacter;
    if (!member || member->RuntimeData().HasStatusPreventingRationing()) return;
    if (!IsFirstTouchOffInterface()) return;
    if (_links.IsRunEnding && _links.IsRunEnding()) return;
    window->Show();
}

} // namespace quelvar
