#pragma once

#include "platform/l10n/LocalizedString.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

#include <vector>

namespace quelvar {

class GlobalBoolVariable;

// Objects switched on and off once, when the scene is made for this platform.
class DisableOnMobiles : public platform::Component {
public:
    std::vector<platform::Weak<platform::SceneObject>> ObjectsToEnable;
    std::vector<platform::Weak<platform::SceneObject>> ObjectsToDisable;

protected:
    void Awake() override;
};

// A label of several localised lines, one per text.
class LocalizeMultiTexts : public platform::Component {
public:
    std::vector<platform::LocalizedString> content;
    platform::Weak<platform::Label> label;

    void SetTexts();

protected:
    void OnEnable() override { SetTexts(); }
};

// A toggle usable only while its flag is set.
class IsCaptainAvailable : public platform::Component {
public:
    IsCaptainAvailable(GlobalBoolVariable* variable, platform::Weak<platform::Toggle> toggle)
        : _variable(variable), _toggle(std::move(toggle)) {}

protected:
    void Start() override;

private:
    GlobalBoolVariable* _variable;
    platform::Weak<platform::Toggle> _toggle;
};

} // namespace quelvar
