/*
 * Keeps what changes about a remedy, its level and whether it is owned, in the runtime data, which
 * is also the part that is saved; the limits and influences come from the static data.
 */
#include "survival/items/Remedium.h"

namespace quelvar {

void Remedium::InitializeWithDefaultData() {
    IItem::InitializeWithDefaultData();
    _runtimeData.SetIsAvailable(_staticData.IsAvailable());
}

bool Remedium::IsUpgradable() const {
    return _runtimeData.Level() < _staticData.MaxLevel() && _runtimeData.IsAvailable() &&
           _staticData.IsUpgradeable();
}

void Remedium::Add() {
    // An owned remedy skips the reset and so keeps its level. Availability is set afterwards
    // because the defaults may leave it false.
    if (!_runtimeData.IsAvailable()) InitializeWithDefaultData();
    _runtimeData.SetIsAvailable(true);
}

const InfluencesList& Remedium::GetInfluencesForCurrentLevel() const {
    return _staticData.InfluencesForLevel(_runtimeData.Level(), Guid());
}

std::string Remedium::Serialize() const {
    return platform::json::ToJson(_runtimeData);
}

void Remedium::Deserialize(const std::string& jsonData) {
    platform::json::OverwriteFrom(jsonData, _runtimeData);
}

} // namespace quelvar
