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
    _wholeLocks.Held = std::max(_wholeLocks.Held - ratio, 0.0f);
}

void ConsumableRemedium::Lock() {
    if (!CanLock(WHOLE_CONSUMABLE_AMOUNT)) return;
    Lock(WHOLE_CONSUMABLE_AMOUNT);
    ++_wholeLocks.Count;
    _wholeLocks.Held += WHOLE_CONSUMABLE_AMOUNT;
}

void ConsumableRemedium::Unlock() {
    // A lock from before the run state was read is released whole, as it was taken.
    if (_wholeLocks.Count == 0) {
        Unlock(WHOLE_CONSUMABLE_AMOUNT);
        return;
    }
    // A use at a ratio below 1 leaves part of the unit planned: that part is
    // freed, not the whole unit, which the plan no longer holds.
    const float left = std::min(WHOLE_CONSUMABLE_AMOUNT, _wholeLocks.Held);
    --_wholeLocks.Count;
    _wholeLocks.Held -= left;
    Unlock(std::min(left, _runtimeData.PlannedConsumption()));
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
    _wholeLocks = {};
}

} // namespace quelvar
