#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"

#include <string_view>
#include <vector>

namespace quelvar {

namespace platform {
class SceneObject;
}

class CharacterList;
class EndOfDayListenerList;
class IItem;
class RationingData;
class RationingListenerList;
class WindowView;

// What a rations prop shows while a remedy is rationed to its member.
struct RationVisual {
    IItem* Remedy = nullptr;
    platform::Weak<platform::SceneObject> OnShipSprite;
};

struct RationsViewLinks {
    CharacterList* Crew = nullptr;
    int CharacterIndex = 0;
    RationingData* Rations = nullptr;
    RationingListenerList* RationingListeners = nullptr;
    EndOfDayListenerList* EndOfDay = nullptr;
    platform::Weak<WindowView> RationingView;
    std::vector<RationVisual> RationVisuals;
};

// The rations prop of one crew slot: a tap opens the member's rationing window, and it shows
// what is rationed to them.
class RationsView : public TZBehaviour {
public:
    static constexpr int32_t ON_END_OF_DAY_PRIORITY = 6;

    explicit RationsView(RationsViewLinks links) : _links(std::move(links)) {}

    void RefreshOnSceneDisplay();
    void OnEndOfDay() { RefreshOnSceneDisplay(); }
    bool HasVisualForRemedy(std::string_view itemId) const;
    platform::SceneObject* GetOnShipSpriteForRemedy(std::string_view itemId) const;
    // The member whose rations it shows, by crew list index.
    int CharacterIndex() const { return _links.CharacterIndex; }
    CharacterList* Crew() const { return _links.Crew; }

protected:
    void CustomAwake() override;
    void CustomStart() override;
    void CustomTeardown() override;

private:
    void OnPropTapped();

    RationsViewLinks _links;
};

} // namespace quelvar
