#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/ui/Label.h"

namespace quelvar {

class GameVersion;

// Shows the game's version in its label, in development builds only.
class SetGameVersion : public TZBehaviour {
public:
    SetGameVersion(const GameVersion* version, platform::Weak<platform::Label> text)
        : _gameVersion(version), _text(std::move(text)) {}

protected:
    // Hides the whole object and its label outside development builds.
    void CustomAwake() override;
    void CustomStart() override;

private:
    const GameVersion* _gameVersion;
    platform::Weak<platform::Label> _text;
};

} // namespace quelvar
