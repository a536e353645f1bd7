#pragma once

#include "platform/json/JsonRecord.h"

namespace quelvar {

// An item's state in the current run; saved under the field names as keys.
class IItemRuntimeData {
public:
    virtual ~IItemRuntimeData() = default;

    virtual bool IsAvailable() const { return _isAvailable; }
    virtual void SetIsAvailable(bool available) { _isAvailable = available; }
    // The design team's filter switch; kept and saved, read by no rule.
    virtual bool IsEnabled() const { return _isEnabled; }
    virtual void SetIsEnabled(bool enabled) { _isEnabled = enabled; }

    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    // Reserved by a plan of the current day.
    bool Lock() const { return _lock; }
    void SetLock(bool locked) { _lock = locked; }
    bool IsOnExpedition() const { return _isOnExpedition; }
    void SetIsOnExpedition(bool onExpedition) { _isOnExpedition = onExpedition; }

    QUELVAR_JSON_RECORD(IItemRuntimeData, _level, _isAvailable, _lock, _isOnExpedition, _isEnabled)

protected:
    int _level = 1;
    bool _isAvailable = false;
    bool _lock = false;
    bool _isOnExpedition = false;
    bool _isEnabled = true;
};

// A durable item's run state.
class ItemRuntimeData : public IItemRuntimeData {
public:
    int Durability() const { return _durability; }
    void SetDurability(int durability) { _durability = durability; }
    bool IsDamaged() const { return _isDamaged; }
    void SetIsDamaged(bool damaged) { _isDamaged = damaged; }

    QUELVAR_JSON_RECORD(ItemRuntimeData, _level, _isAvailable, _lock, _isOnExpedition, _isEnabled,
                        _durability, _isDamaged)

private:
    int _durability = 0;
    bool _isDamaged = false;
};

// A consumable's run state: an amount in fractional units, part of it planned for today.
class ConsumableRuntimeData : public IItemRuntimeData {
public:
    static constexpr const char* AVAILABILITY_SETTER_ERROR = "Cannot use this setter in Consumable object";

    // Follows the amount alone.
    bool IsAvailable() const override { return _amount > 0; }
    // Throws EngineException.
    void SetIsAvailable(bool available) override;

    float Amount() const { return _amount; }
    void SetAmount(float amount) { _amount = amount; }
    float PlannedConsumption() const { return _plannedConsumption; }
    // Clamped to 0..amount, the upper bound tested first.
    void SetPlannedConsumption(float planned);

    QUELVAR_JSON_RECORD(ConsumableRuntimeData, _level, _isAvailable, _lock, _isOnExpedition, _isEnabled,
                        _amount, _plannedConsumption)

private:
    float _amount = 0;
    float _plannedConsumption = 0;
};

} // namespace quelvar
