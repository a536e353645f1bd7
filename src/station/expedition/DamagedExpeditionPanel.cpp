/*
 * Reserves, releases and finally spends the resources and items that repairing a bay requires. The
 * _reserved flag ties the methods together: it says whether this panel's own locks are in place,
 * so locks are not taken or released twice.
 */
#include "station/expedition/DamagedExpeditionPanel.h"

#include "platform/log/Log.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/items/IItem.h"
#include "survival/items/PlayerResources.h"

#include <algorithm>

namespace quelvar {

using platform::Log;

// Once reserved, the resource amounts are not tested again, since this panel holds them. Items
// must still be available, but need not be lockable.
bool DamagedExpeditionPanel::CanActivate() const {
    Log::Warning(ACTIVATION_WARNING);
    const auto& authored = _bay.StaticData();
    if (!_reserved && _resources) {
        for (const auto& required : authored.RequiredResources)
            if (required.Resource && !_resources->CanLock(required)) return false;
    } else if (!_resources && !authored.RequiredResources.empty()) {
        // With no resource store, only a bay that asks for no resources can pass.
        return false;
    }
    return std::ranges::all_of(authored.RequiredItems, [this](const IItem* item) {
        return item && item->BaseRuntimeData().IsAvailable() && (_reserved || item->IsLockable());
    });
}

void DamagedExpeditionPanel::SetExpeditionReactivated(bool reactivate) {
    Log::Warning(ACTIVATION_WARNING);
    // A repeated call with the same value would otherwise lock or unlock everything a second time.
    if (reactivate == _reserved) return;
    _bay.RuntimeData().ShouldReactivate = reactivate;
    const auto& authored = _bay.StaticData();
    if (_resources)
        for (const auto& required : authored.RequiredResources) {
            if (!required.Resource) continue;
            if (reactivate) {
                _resources->Lock(required);
            } else {
                _resources->Unlock(required);
            }
        }
    for (auto* item : authored.RequiredItems) {
        if (!item) continue;
        if (reactivate) {
            item->Lock();
        } else {
            item->Unlock();
        }
    }
    _reserved = reactivate;
}

// Spends without asking CanActivate, so the caller has to have asked it.
void DamagedExpeditionPanel::RepairExpedition() {
    Log::Warning(ACTIVATION_WARNING);
    const auto& authored = _bay.StaticData();
    if (_resources)
        for (const auto& required : authored.RequiredResources) {
            if (!required.Resource) continue;
            // The panel's own lock is released before the amount is paid, and only if it was
            // taken.
            if (_reserved) _resources->Unlock(required);
            _resources->RemoveResource(*required.Resource, required.Amount);
        }
    _reserved = false;
    for (auto* item : authored.RequiredItems) {
        if (!item) continue;
        item->Remove();
        item->Unlock();
    }
    auto& data = _bay.RuntimeData();
    data.ShouldReactivate = false;
    data.IsActive = true;
    data.IsRepaired = true;
}

} // namespace quelvar
