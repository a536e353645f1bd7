#pragma once

#include <string>
#include <string_view>

namespace quelvar {

namespace platform {
class AssetReader;
}

class Resource;

// An amount of one resource; in the player's store part of it may be reserved
// by the day's plans.
class GameResource {
public:
    static constexpr std::string_view CHEMICAL_ID = "resource_chemical";
    static constexpr std::string_view MINERAL_ID = "resource_mineral";
    static constexpr std::string_view POWER_ID = "resource_power";

    GameResource() = default;
    explicit GameResource(quelvar::Resource* resource, int amount = 0) : Resource(resource), Amount(amount) {}

    // Reads "Resource" (a guid) and "Amount" in place; the reference is bound later.
    void Load(platform::AssetReader& reader);

    quelvar::Resource* Resource = nullptr;
    int Amount = 0;

    int PlannedUse() const { return _plannedUse; }
    // The part not reserved.
    int CurrentAmount() const { return Amount - _plannedUse; }

    bool CanLock(int amount) const { return Amount - amount - _plannedUse >= 0; }
    // Reserves the amount when it is free; otherwise nothing.
    void Lock(int amount);
    // Releases the amount when that much is reserved; otherwise nothing.
    void Unlock(int amount);

    // Same resource and amount, no reservation.
    GameResource Clone() const { return GameResource(Resource, Amount); }
    // "name (amount)".
    std::string ToString() const;

    // The arithmetic and comparisons throw EngineException for two different resources.
    GameResource operator+(const GameResource& other) const;
    GameResource operator-(const GameResource& other) const;
    bool operator<(const GameResource& other) const;
    bool operator>(const GameResource& other) const;
    bool operator<=(const GameResource& other) const;
    bool operator>=(const GameResource& other) const;

private:
    void RequireSameResource(const GameResource& other) const;

    int _plannedUse = 0;
};

} // namespace quelvar
