#pragma once

namespace quelvar {

class ExpeditionData;
class PlayerResources;

// The reactivation of a bay that is not repaired, with the supplies its
// authored data asks for. The toggle reserves the whole requirement, so the
// night's repair never takes what another plan holds.
class DamagedExpeditionPanel {
public:
    static constexpr const char* ACTIVATION_WARNING =
        "Warning: As activating system is no longer used this method may not be working anymore!";

    DamagedExpeditionPanel(ExpeditionData& bay, PlayerResources* resources)
        : _bay(bay), _resources(resources) {}

    // Every required amount and item can be reserved, or already is.
    bool CanActivate() const;
    // The accept button and the toggle are usable while it can activate or the toggle is on.
    bool ButtonsInteractable(bool toggleOn) const { return CanActivate() || toggleOn; }
    void SetExpeditionReactivated(bool reactivate);
    // The night's repair: releases the reservation, pays and takes the items.
    void RepairExpedition();
    bool Reserved() const { return _reserved; }

private:
    ExpeditionData& _bay;
    PlayerResources* _resources;
    bool _reserved = false;
};

} // namespace quelvar
