/*
 * Rejects direct changes to a consumable's availability and bounds its plan: with an amount of 2,
 * planning 3 stores 2 and planning -1 stores 0.
 */
#include "survival/items/IItemRuntimeData.h"

#include "platform/errors/EngineException.h"

namespace quelvar {

void ConsumableRuntimeData::SetIsAvailable(bool) {
    throw platform::EngineException(AVAILABILITY_SETTER_ERROR);
}

void ConsumableRuntimeData::SetPlannedConsumption(float planned) {
    if (planned > _amount) {
        _plannedConsumption = _amount;
    } else if (planned < 0) {
        _plannedConsumption = 0;
    } else {
        _plannedConsumption = planned;
    }
}

} // namespace quelvar
