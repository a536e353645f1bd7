#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"

#include <vector>

namespace quelvar {

namespace platform {
class SceneObject;
}

enum class SpaceshipItemState { VISIBLE = 0, HIDDEN = 1 };
enum class SpaceshipRightShelfStates { CLOSED = 0, OPENED = 1 };

// The closed looks of a shelf's boards: 0 to 2 belong to the consumable shelf, 3 is the
// compartment that holds one item.
class SpaceshipLeftShelfController : public TZBehaviour {
public:
    static constexpr int ITEM_COMPARTMENT_INDEX = 3;

    explicit SpaceshipLeftShelfController(std::vector<platform::Weak<platform::SceneObject>> statesSprites)
        : _statesSprites(std::move(statesSprites)) {}

    // Shows board id's closed look when closed, hides it otherwise; an unknown board does nothing.
    void SetShelf(int id, bool closed) const;

protected:
    void CustomAwake() override;

private:
    std::vector<platform::Weak<platform::SceneObject>> _statesSprites;
};

// An object on a shelf that scene wiring shows or hides.
class SpaceshipItemController : public TZBehaviour {
public:
    explicit SpaceshipItemController(platform::Weak<platform::SceneObject> sprite)
        : _sprite(std::move(sprite)) {}

    SpaceshipItemState CurrentState() const { return _currentState; }
    // Throws std::out_of_range naming "state" for a value outside the two states; nothing changes then.
    virtual void SetState(SpaceshipItemState state);

    // Set in the scene; nothing reads it.
    bool PopupEnabled = false;

private:
    SpaceshipItemState _currentState = SpaceshipItemState::VISIBLE;
    platform::Weak<platform::SceneObject> _sprite;
};

// The item in the left shelf's compartment: the compartment shows closed while it is hidden.
class SpaceshipLeftShelfItemController : public SpaceshipItemController {
public:
    SpaceshipLeftShelfItemController(platform::Weak<platform::SceneObject> sprite,
                                     platform::Weak<SpaceshipLeftShelfController> shelf)
        : SpaceshipItemController(std::move(sprite)), _spaceshipLeftShelfController(std::move(shelf)) {}

    void SetState(SpaceshipItemState state) override;

private:
    platform::Weak<SpaceshipLeftShelfController> _spaceshipLeftShelfController;
};

class SpaceshipRightShelfItemController;

// A shelf behind a door: open while any of its items shows.
class SpaceshipRightShelfController : public TZBehaviour {
public:
    explicit SpaceshipRightShelfController(platform::Weak<platform::SceneObject> door)
        : _door(std::move(door)) {}

    SpaceshipRightShelfStates CurrentState() const { return _currentState; }
    // Throws std::out_of_range naming "state" for a value outside the two states; nothing changes then.
    void SetState(SpaceshipRightShelfStates state);
    void UpdateState();
    void AddContainedItem(SpaceshipItemController& item) { _containedItems.emplace_back(&item); }

    // Set in the scene; nothing reads it.
    SpaceshipRightShelfStates StartingState = SpaceshipRightShelfStates::CLOSED;

private:
    SpaceshipRightShelfStates _currentState = SpaceshipRightShelfStates::CLOSED;
    platform::Weak<platform::SceneObject> _door;
    std::vector<platform::Weak<SpaceshipItemController>> _containedItems;
};

class SpaceshipRightShelfItemController : public SpaceshipItemController {
public:
    SpaceshipRightShelfItemController(platform::Weak<platform::SceneObject> sprite,
                                      platform::Weak<SpaceshipRightShelfController> shelf)
        : SpaceshipItemController(std::move(sprite)), _rightShelfController(std::move(shelf)) {}

    void SetState(SpaceshipItemState state) override;

private:
    platform::Weak<SpaceshipRightShelfController> _rightShelfController;
};

} // namespace quelvar
