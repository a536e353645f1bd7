#include "survival/crew/CharacterManager.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"

namespace quelvar {

CharacterManager* CharacterManager::Instance() {
    if (!_instance) _instance = platform::FindFirst<CharacterManager>();
    if (!_instance) platform::Log::Error("No CharacterManager in scene!");
    return _instance.Get();
}

void CharacterManager::CustomAwake() {
    if (!_instance) {
        _instance = this;
    } else if (_instance.Get() != this) {
        platform::Log::Warning("Duplicate instance of CharacterManager detected! Removing " +
                               Object().Name());
        platform::Destroy(*this);
    }
    _characterList->RemoveForbiddenNeedsFromCaptain();
}

void CharacterManager::OnEnable() {
    _characterList->RegisterInLocalization();
}

void CharacterManager::CustomStart() {
    const auto live = _characterList->GetLiveCharacters();
    if (live.empty())
        throw platform::EngineException("No live characters in CharacterList in survival scene!");
    // Every member, the dead too, so that the list keeps exactly one captain.
    for (auto* member : _characterList->CharactersInGame())
        member->RuntimeData().SetIsCaptain(false);
    live.front()->RuntimeData().SetIsCaptain(true);
    // A continued run keeps the count it started with; recounting here made every
    // member who joined later count as starting crew after a load.
    if (_characterList->StartingCrew() == 0) _characterList->SetStartingData();
}

} // namespace quelvar
