#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"

namespace quelvar {

class CharacterList;
class CharacterStatusList;

// The survival scene's way to the crew list. Its start fixes who is captain:
// the first live member.
class CharacterManager : public TZBehaviour {
public:
    CharacterManager(CharacterList& characterList, CharacterStatusList* characterStatusList)
        : _characterList(&characterList), _characterStatusList(characterStatusList) {}

    // The scene's manager, searched for when none is known; none, with an error, when there is none.
    static CharacterManager* Instance();

    CharacterList* GetCharacterList() const { return _characterList; }
    CharacterStatusList* GetCharacterStatusList() const { return _characterStatusList; }

protected:
    void CustomAwake() override;
    void OnEnable() override;
    // Throws EngineException when no member is alive.
    void CustomStart() override;

private:
    static inline platform::Weak<CharacterManager> _instance;

    CharacterList* _characterList;
    CharacterStatusList* _characterStatusList;
};

} // namespace quelvar
