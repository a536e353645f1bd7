#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"

#include <cstddef>
#include <vector>

namespace quelvar {

namespace platform {
class SceneObject;
}

class ConsumableRemedium;
class EndOfDayListenerList;
class SpaceshipLeftShelfController;

// A food shelf: one object per whole unit of a consumable, an open unit while one is partly
// used and an overflow object past the last unit object; refreshed every night.
class SpaceshipConsumableShelfController : public TZBehaviour {
public:
    static constexpr int VISUALS_ORDER = 0;
    static constexpr int SHELF_ONE_INDEX = 0;
    static constexpr int SHELF_TWO_INDEX = 1;
    static constexpr int SHELF_THREE_INDEX = 2;

    struct Links {
        EndOfDayListenerList* EndOfDay = nullptr;
        ConsumableRemedium* Consumable = nullptr;
        platform::Weak<SpaceshipLeftShelfController> LeftShelf;
        // One per unit, in shelf order.
        std::vector<platform::Weak<platform::SceneObject>> Units;
        platform::Weak<platform::SceneObject> Overflow;
        platform::Weak<platform::SceneObject> Open;
        int OverflowWorth = 0;
    };

    explicit SpaceshipConsumableShelfController(Links links) : _links(std::move(links)) {}

    void OnEndOfDay() { RefreshConsumablesRepresentations(); }
    void RefreshConsumablesRepresentations();
    void RefreshConsumablesRepresentations(int amount);
    void RefreshOpenConsumableRepresentation(bool visible) const;
    void DisableAllRepresentations();

    int CurrentAmount() const { return _currentAmount; }

protected:
    void CustomAwake() override;
    void CustomStart() override { RefreshConsumablesRepresentations(); }
    void CustomTeardown() override;

private:
    void SetUnitActive(size_t unit, bool active) const;
    // Moves a random unit from one list to the other.
    void MoveRandomUnit(std::vector<size_t>& from, std::vector<size_t>& to, bool active) const;
    void RefreshShelves() const;

    Links _links;
    int _currentAmount = 0;
    std::vector<size_t> _enabledConsumables;
    std::vector<size_t> _disabledConsumables;
};

} // namespace quelvar
