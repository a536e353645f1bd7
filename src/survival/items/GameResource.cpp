/*
 * Handles amounts of a resource and the reservations held against them. Lock and Unlock move only
 * the reservation and leave Amount as it is, while the operators first check that both sides name
 * the same resource. Sums and differences are new objects with nothing reserved.
 */
#include "survival/items/GameResource.h"

#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "survival/items/Resource.h"

namespace quelvar {

void GameResource::Load(platform::AssetReader& reader) {
    reader.Reference("Resource", Resource, true);
    Amount = reader.Optional<int>("Amount");
}

void GameResource::Lock(int amount) {
    // With Amount 5 and 3 reserved, locking 2 brings the reservation to 5; locking 3 would leave
    // -1 and is refused silently.
    if (CanLock(amount)) _plannedUse += amount;
}

void GameResource::Unlock(int amount) {
    if (_plannedUse - amount >= 0) _plannedUse -= amount;
}

std::string GameResource::ToString() const {
    return platform::Log::Format("{0} ({1})", Resource ? Resource->DisplayName() : std::string(), Amount);
}

void GameResource::RequireSameResource(const GameResource& other) const {
    // The null test comes first because Equals is called through the pointer; two unbound amounts
    // therefore throw as well.
    if (!Resource || !Resource->Equals(other.Resource))
        throw platform::EngineException("Cannot combine amounts of different resources: " + ToString() +
                                        " and " + other.ToString());
}

GameResource GameResource::operator+(const GameResource& other) const {
    RequireSameResource(other);
    return GameResource(Resource, Amount + other.Amount);
}

GameResource GameResource::operator-(const GameResource& other) const {
    RequireSameResource(other);
    // Not clamped: 2 minus 5 gives -3.
    return GameResource(Resource, Amount - other.Amount);
}

bool GameResource::operator<(const GameResource& other) const {
    RequireSameResource(other);
    return Amount < other.Amount;
}

bool GameResource::operator>(const GameResource& other) const {
    RequireSameResource(other);
    return Amount > other.Amount;
}

bool GameResource::operator<=(const GameResource& other) const {
    RequireSameResource(other);
    return Amount <= other.Amount;
}

bool GameResource::operator>=(const GameResource& other) const {
    RequireSameResource(other);
    return Amount >= other.Amount;
}

} // namespace quelvar
