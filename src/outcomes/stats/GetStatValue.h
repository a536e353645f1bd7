#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/ui/Label.h"

#include <string>

namespace quelvar {

class GlobalIntVariable;

// What the label shows: a variable when one is set, else a lifetime figure.
struct GetStatValueSettings {
    std::string key;
    GlobalIntVariable* variable = nullptr;
    // Written straight after the number, such as "/12".
    std::string outOfNumber;
};

// Shows one lifetime figure in its label once, on its first frame.
class GetStatValue : public TZBehaviour {
public:
    GetStatValue(GetStatValueSettings settings, platform::Weak<platform::Label> text)
        : _settings(std::move(settings)), _text(std::move(text)) {}

protected:
    void CustomStart() override;

private:
    GetStatValueSettings _settings;
    platform::Weak<platform::Label> _text;
};

} // namespace quelvar
