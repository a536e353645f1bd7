/*
 * Advances the credits by adding up frame time, and Skip merely fills that time so that the next
 * Update does the advancing. Enabling starts again at the first screen.
 */
#include "frontend/menu/CreditsManager.h"

#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

void CreditsManager::ShowScreen(int index) {
    for (size_t i = 0; i < creditsScreens.size(); ++i)
        if (creditsScreens[i]) creditsScreens[i]->SetActive(static_cast<int>(i) == index);
}

void CreditsManager::ShowPrevious() {
    _time = 0;
    if (currentScreen > 0) --currentScreen;
    ShowScreen(currentScreen);
}

void CreditsManager::OnEnable() {
    _time = 0;
    currentScreen = 0;
    ShowScreen(0);
}

void CreditsManager::Update() {
    // Covers an empty list too: 0 >= -1. On the last screen time stands still, so Skip does
    // nothing there.
    if (currentScreen >= static_cast<int>(creditsScreens.size()) - 1) return;
    _time += static_cast<float>(platform::Engine::Current().Clock().DeltaTime());
    if (_time >= timer) {
        _time = 0;
        ShowScreen(++currentScreen);
    }
    // One clockwise turn per screen.
    if (SkipButton && timer > 0) SkipButton->SetRotation(-360 * _time / timer);
}

} // namespace quelvar
