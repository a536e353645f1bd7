#include "survival/items/ConsumableRemedium.h"

#include "platform/errors/EngineException.h"

#include <algorithm>

namespace quelvar {

void ConsumableRemedium::InitializeWithDefaultData() {
    IItem::InitializeWithDefaultData();
    _runtimeData.SetAmount(_staticData.Amount());
}

void ConsumableRemedium::Upgrade() {
    throw platform::EngineException(UPGRADE_ERROR);
}

void ConsumableRemedium::Downgrade() {
    throw platform::EngineException(DOWNGRADE_ERROR);
}

void ConsumableRemedium::Use() {
    const float ratio = _staticData.ConsumeRatio();
    _runtimeData.SetAmount(_runtimeData.Amount() - ratio);
    _runtimeData.SetPlannedConsumption(_runtimeData.PlannedConsumption() - ratio);
}

void ConsumableRemedium::Add(float amount) {
    float total = _runtimeData.Amount() + amount;
    if (_staticData.UseMaxAmount()) total = std::min(total, _staticData.MaxAmount());
    _runtimeData.SetAmount(total);
}

void ConsumableRemedium::Remove(float amount) {
    _runtimeData.SetAmount(std::max(_runtimeData.Amount() - amount, 0.0f));
}

float ConsumableRemedium::RemoveAndGetRemovedAmount(float amount) {
    const float removed = std::min(FreeAmount(), amount);
    _runtimeData.SetAmount(_runtimeData.Amount() - removed);
    return removed;
}

bool ConsumableRemedium::CanLock(float amount) const {
    return amount <= FreeAmount();
}

void ConsumableRemedium::Lock(float amount) {
    if (CanLock(amount)) _runtimeData.SetPlannedConsumption(_runtimeData.PlannedConsumption() + amount);
}

void ConsumableRemedium::Unlock(float amount) {
    if (_runtimeData.PlannedConsumption() - amount >= 0)
        _runtimeData.SetPlannedConsumption(_runtimeData.PlannedConsumption() - amount);
}

void ConsumableRemedium::SetAmountBasedOnPlannedConsumption() {
    _runtimeData.SetAmount(_runtimeData.Amount() - _runtimeData.PlannedConsumption());
    _runtimeData.SetPlannedConsumption(0);
}

const InfluencesList& ConsumableRemedium::GetInfluencesForCurrentLevel() const {
    return _staticData.InfluencesForLevel(_runtimeData.Level(), Guid());
}

std::string ConsumableRemedium::Serialize() const {
    return platform::json::ToJson(_runtimeData);
}

void ConsumableRemedium::Deserialize(const std::string& jsonData) {
    // Keys absent from the record take the values of a fresh run state, not the current ones.
    _runtimeData = platform::json::FromJson<ConsumableRuntimeData>(jsonData);
}

} // namespace quelvar
