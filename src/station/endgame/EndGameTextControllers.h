#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"

#include <string>

namespace quelvar {

class DynamicEndGameText;
class EndGameTextId;

namespace platform {
class Label;
}

// One text slot of the end-of-game scene, filled by the ending graphs.
class EndGameTextController : public platform::Component {
public:
    EndGameTextController(const EndGameTextId* textId, platform::Weak<platform::Label> label)
        : _textId(textId), _textLabel(std::move(label)) {}

    const EndGameTextId* TextId() const { return _textId; }
    void SetText(const std::string& text);

private:
    const EndGameTextId* _textId;
    platform::Weak<platform::Label> _textLabel;
};

// Shows a dynamic end-game text's current term when created.
class DynamicEndGameTextController : public platform::Component {
public:
    DynamicEndGameTextController(const DynamicEndGameText* text, platform::Weak<platform::Label> label)
        : _text(text), _textLabel(std::move(label)) {}

    void RefreshText();
    void HideText();

protected:
    void Awake() override { RefreshText(); }

private:
    const DynamicEndGameText* _text;
    platform::Weak<platform::Label> _textLabel;
};

// Gives a label its face colour when created.
class FontColorSetter : public platform::Component {
public:
    FontColorSetter(platform::Weak<platform::Label> label, platform::Color color)
        : _text(std::move(label)), _colorToSet(color) {}

protected:
    void Awake() override;

private:
    platform::Weak<platform::Label> _text;
    platform::Color _colorToSet;
};

// While one lives, tooltips of scene objects under the end-of-game scene show nothing.
class EndGameRaycastCatcher : public platform::Component {
public:
    static bool Visible() { return _visible; }

protected:
    void Awake() override { _visible = true; }
    void OnDestroy() override { _visible = false; }

private:
    static inline bool _visible = false;
};

} // namespace quelvar
