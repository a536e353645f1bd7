/*
 * Implements what all item kinds share: loading, run start, per-level costs, name lookup and save
 * registration. The kind supplies its static and run-time data through virtual accessors, so this
 * code works on either without knowing the concrete class.
 */
#include "survival/items/IItem.h"

#include "survival/items/PerLevel.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"

namespace quelvar {

using platform::Localization;

namespace {

Localization::ParameterSource AsParameterSource(const IItem& item) {
    // Adding and removing both build their source here, so the two name the same method and item.
    return Localization::ParameterSource::Bind<&IItem::GetParameterValue>(item);
}

} // namespace

void IItem::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent, true);
    MutableStaticData().Load(*reader.Nested("_staticData"));
}

std::string IItem::DisplayName() const {
    return Localization::Instance().GetTranslation(BaseStaticData().Name().Term).value_or("");
}

std::optional<std::string> IItem::GetParameterValue(std::string_view parameter) const {
    if (parameter != ITEM_NAME) return std::nullopt;
    return DisplayName();
}

void IItem::InitializeWithDefaultData() {
    CreateNewRuntimeData();
    // Must follow the creation of fresh data, which would otherwise discard the authored level.
    BaseRuntimeData().SetLevel(BaseStaticData().Level());
}

int IItem::BaseWeight() const {
    if (BaseStaticData().Weights().empty()) {
        platform::Log::Error("No weights defined for item " + DisplayName());
        throw platform::EngineException("No weights defined for item " + DisplayName());
    }
    return BaseStaticData().Weights().front();
}

const CraftingOperation& IItem::GetUpgradeCostForCurrentLevel() const {
    return PerLevel(BaseStaticData().UpgradeCosts(), BaseRuntimeData().Level(), Guid(), "upgrade cost");
}

CraftingOperation IItem::GetRecyclingCostForCurrentLevel() const {
    const auto& costs = BaseStaticData().RecyclingCosts();
    // A copy, so the new MaxDays leaves the authored list untouched. If level 3 lists 5 days and
    // the first entry 2, the result keeps level 3's other fields but has a MaxDays of 2.
    CraftingOperation cost = PerLevel(costs, BaseRuntimeData().Level(), Guid(), "recycling cost");
    cost.MaxDays = costs.front().MaxDays;
    return cost;
}

void IItem::RegisterToLocalization() {
    Localization::Instance().AddParameterSource(AsParameterSource(*this));
    // Runs after the source is added, so that refreshed texts can already pick up this item's
    // name.
    Localization::Instance().LocalizeAll();
}

void IItem::UnregisterFromLocalization() {
    Localization::Instance().RemoveParameterSource(AsParameterSource(*this));
}

void IItem::Register() {
    if (_saveEvent) {
        _saveEvent->RegisterListener(*this);
    } else {
        // Reported as bad content already; the item still starts a run in its starting state.
        ResetData();
    }
}

void IItem::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
