#pragma once

#include "core/save/SaveNotices.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

#include <deque>
#include <string>

namespace quelvar {

// Tells the player, once each, about a save the game could not use: the
// file, what was wrong and where it was kept. One notice at a time, until OK.
class SaveNoticePanel : public platform::Component {
public:
    SaveNoticePanel(platform::Weak<platform::SceneObject> panel, platform::Weak<platform::Label> text)
        : _panel(panel), _text(text) {}

    void OnClickOk();
    // The text of a notice in the current language.
    static std::string TextOf(const SaveNotice& notice);

protected:
    void Update() override;

private:
    platform::Weak<platform::SceneObject> _panel;
    platform::Weak<platform::Label> _text;
    std::deque<SaveNotice> _waiting;
};

} // namespace quelvar
