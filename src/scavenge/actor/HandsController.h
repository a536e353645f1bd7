#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/render/Color.h"
#include "survival/crew/AuthoredSprite.h"

#include <vector>

namespace quelvar {

class ActorBrain;
class HandUI;
class ScavangeItemData;
class ScavengeManager;

// The hand bar: one slot per hand of the captain; a heavier item fills as
// many slots as it weighs.
class HandsController : public TZBehaviour {
public:
    std::vector<platform::Weak<HandUI>> _hands;
    platform::Color _secondIconColor{255, 255, 255, 120};

    // The captain's hands, clamped to the authored slots.
    void Init(const ScavengeManager& manager, const ActorBrain& brain);
    void Init(float perWeightDelay, float pickUpDelay, const ActorBrain& brain);
    void Show();
    void Hide();
    // Counts the item at once; its slots show it after their delays.
    void SetHands(const ScavangeItemData& data);
    // Every slot, hidden ones too.
    void ClearHands();
    void AbouToClearHands();
    void NotEnoughHands();
    void NoItemAvailable();

    int AvailableHands() const { return _str - _lastPos; }
    bool AreHandsFull() const { return _str == _lastPos; }
    bool IsHoldingSomething() const { return _lastPos > 0; }
    int LastPos() const { return _lastPos; }
    int HandsCount() const { return _str; }

protected:
    void CustomAwake() override;

private:
    template <typename Order> void ForEachSlot(int count, Order order) const;

    AuthoredSprite _hand;
    int _str = 0;
    int _lastPos = 0;
};

} // namespace quelvar
