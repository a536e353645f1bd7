#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Widget.h"

#include <string>

namespace quelvar {

class GlobalBoolVariable;

// The review prompt's panel: it hands straight over to the store's review and is offered once.
class RateGamePanel : public platform::Component {
public:
    static constexpr const char* SHOW_PANEL_TRIGGER_NAME = "Show";
    static constexpr const char* GLOBAL_GAME_DATA_SAVE_EVENT = "GlobalGameData";

    // The store pages are settings; only the Android one is opened, and an empty one opens nothing.
    std::string ANDROID_STORE_URL;
    std::string IOS_STORE_URL;
    GlobalBoolVariable* _canAskForRating = nullptr;

    void Show(bool unused = false);
    // Saves "GlobalGameData" and hides the panel.
    void Hide();
    void ClickedRate();
    void ClickedLater() { Hide(); }
    void ClickedNeverAskAgain();

private:
    void NeverAskAgain();
};

// Keeps the rate button as large as its text plus a margin.
class RateButtonSizeFitter : public platform::Component {
public:
    platform::Weak<platform::Widget> _childTextRect;
    platform::Weak<platform::Widget> _buttonRect;
    platform::Size _additionalSize{0, 0};

protected:
    void Update() override;
};

} // namespace quelvar
