#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"

#include <vector>

namespace quelvar {

namespace platform {
class SceneObject;
}

class EndOfDayListenerList;
class IItem;

// One level's look of an item in the room, normal or damaged; either may be absent.
struct SurvivalItemSceneReference {
    platform::Weak<platform::SceneObject> Normal;
    platform::Weak<platform::SceneObject> Damaged;

    void SetActive(bool active, bool damaged) const;
};

// Shows an owned item's object for its level in the room; refreshed every night.
class ItemVisibility : public TZBehaviour {
public:
    static constexpr int VISUALS_ORDER = 4;

    struct Links {
        EndOfDayListenerList* EndOfDay = nullptr;
        IItem* Item = nullptr;
        // Entry i is level i + 1.
        std::vector<SurvivalItemSceneReference> ItemContainers;
    };

    explicit ItemVisibility(Links links) : _links(std::move(links)) {}

    void RefreshVisibility() { RefreshDisplay(); }

protected:
    virtual void RefreshDisplay();
    void SetItemActive(bool active) const;
    IItem* ShownItem() const { return _links.Item; }
    // Whether the item is a durable item that is damaged.
    bool ItemDamaged() const;

    void CustomStart() override;
    void CustomTeardown() override;

private:
    Links _links;
};

} // namespace quelvar
