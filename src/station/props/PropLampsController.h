#pragma once

#include "core/base/TZBehaviour.h"
#include "station/windows/Lamps.h"

#include <functional>

namespace quelvar {

class ComputerLampsListenerList;

// Shows a prop's lamp state whenever the lamps list is notified, and once when created. Stands
// in for the props' own controllers until their screens exist.
class PropLampsController : public TZBehaviour {
public:
    using LampRule = std::function<ELampState()>;

    PropLampsController(Lamps lamps, LampRule rule, ComputerLampsListenerList* list)
        : _lamps(lamps), _rule(std::move(rule)), _list(list) {}

    void UpdateLampColor();

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    Lamps _lamps;
    LampRule _rule;
    ComputerLampsListenerList* _list;
};

} // namespace quelvar
