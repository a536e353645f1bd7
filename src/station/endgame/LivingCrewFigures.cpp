/*
 * Sets each crew figure's visibility once, by looking for a living member with the same Guid.
 * Later deaths do not change it.
 */
#include "station/endgame/LivingCrewFigures.h"

#include "platform/scene/SceneObject.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/RuntimeCharacterData.h"

#include <algorithm>

namespace quelvar {

void LivingCrewFigures::Start() {
    for (const auto& figure : _figures) {
        auto* object = figure.Object.Get();
        if (!object) continue;
        // Without a character list, or with no matching member, the figure is switched off.
        bool alive = false;
        if (_characterList) {
            const auto& crew = _characterList->CharactersInGame();
            alive = std::ranges::any_of(crew, [&](const Character* member) {
                return member && member->Guid() == figure.Guid && member->RuntimeData().IsAlive();
            });
        }
        object->SetActive(alive);
    }
}

} // namespace quelvar
