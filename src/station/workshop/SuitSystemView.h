#pragma once

#include "station/windows/SystemView.h"

namespace quelvar {

class SuitData;

// The suit prop: shown while the suit is aboard; it has no lamp.
class SuitSystemView : public SystemView {
public:
    SuitSystemView(Links links, SuitData* suit) : SystemView(std::move(links)), _suitData(suit) {}

    bool Visible() const override;
    int SystemLevel() const override;
    int MaxSystemLevel() const override;
    ELampState GetLampState() const override { return ELampState::NONE; }

private:
    SuitData* _suitData;
};

} // namespace quelvar
