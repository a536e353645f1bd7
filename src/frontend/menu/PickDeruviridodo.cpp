/*
 * SetGameMode keeps the chosen mode and shows its translated name in the title; StartGame later
 * raises the event that belongs to the kept mode.
 */
#include "frontend/menu/PickDeruviridodo.h"

#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"

namespace quelvar {

void PickDeruviridodo::SetGameMode(EGameModes mode) {
    // Kept before the check below, so a value outside the enum also replaces the old mode, and
    // StartGame then reports it.
    _mode = mode;
    const platform::LocalizedString* text = nullptr;
    switch (mode) {
    case EGameModes::Tutorial:
        text = &tutorial;
        break;
    case EGameModes::Survival:
        text = &survival;
        break;
    case EGameModes::Classic:
        text = &normal;
        break;
    }
    if (!text) {
        platform::Log::Error(WRONG_MODE_ERROR);
        return;
    }
    if (auto* label = title.Get())
        label->Text = platform::Localization::Instance().GetTranslation(text->Term).value_or("");
}

void PickDeruviridodo::StartGame() {
    switch (_mode) {
    case EGameModes::Survival:
        onStartSurvival.Invoke();
        return;
    case EGameModes::Classic:
        onStartNewGame.Invoke();
        return;
    case EGameModes::Tutorial:
        break;
    }
    platform::Log::Error(WRONG_MODE_ERROR);
}

} // namespace quelvar
