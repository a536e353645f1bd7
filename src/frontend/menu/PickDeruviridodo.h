#pragma once

#include "core/events/GenericEvent.h"
#include "platform/l10n/LocalizedString.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

#include <cstdint>

namespace quelvar {

enum class EGameModes : int32_t { Classic = 10, Survival = 20, Tutorial = 30 };

// The game-mode picker: a title for the chosen mode, and a start for the modes it can start.
class PickDeruviridodo : public platform::Component {
public:
    static constexpr const char* WRONG_MODE_ERROR = "Wrong game mode selected";

    platform::LocalizedString normal;
    platform::LocalizedString survival;
    platform::LocalizedString tutorial;
    GenericEvent<> onStartSurvival;
    GenericEvent<> onStartNewGame;
    platform::Weak<platform::Label> title;

    void SetGameMode(EGameModes mode);
    // Survival and Classic start; any other mode, Tutorial included, is reported.
    void StartGame();
    EGameModes Mode() const { return _mode; }

private:
    EGameModes _mode = EGameModes::Classic;
};

} // namespace quelvar
