#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Delegate.h"
#include "platform/lifetime/Weak.h"

#include <vector>

namespace quelvar {

namespace platform {
class Animator;
class SpriteRenderer;
} // namespace platform

class CharacterSet;
class ComputerLampsListenerList;
class GlobalIntVariable;
class SurvivalData;

// The first-day tap-here hints on the station props, wearing the previous captain's cursor
// icon. They follow the lamps on day 1 and leave for good on day 2.
class CursorTapHereIndicator : public TZBehaviour {
public:
    static constexpr int ENDOFDAY_INDICATOR_INDEX = 0;
    static constexpr int EVENT_INDICATOR_INDEX = 1;
    static constexpr int CRAFTING_INDICATOR_INDEX = 2;
    static constexpr int EXPEDITION_INDICATOR_INDEX = 3;
    static constexpr int STARLOG_INDICATOR_INDEX = 4;
    static constexpr const char* SWITCH_STATE_TRIGGER = "SwitchState";

    // Whether the run is ending; none counts as not.
    using RunEndingQuery = platform::Delegate<bool()>;

    struct Links {
        // One hint per prop, in the order of the indices above.
        std::vector<platform::Weak<platform::SpriteRenderer>> SystemsIndicatorImages;
        SurvivalData* Data = nullptr;
        CharacterSet* AllCharacters = nullptr;
        GlobalIntVariable* PreviousCaptain = nullptr;
        platform::Weak<platform::Animator> IndicatorAnimator;
        ComputerLampsListenerList* Lamps = nullptr;
        RunEndingQuery IsRunEnding;
    };

    explicit CursorTapHereIndicator(Links links) : _links(std::move(links)) {}

    // The lamp callback: runs whenever a window closes and at night.
    void UpdateIndicators();
    void StartIndicator(int index);
    void CloseIndicator(int index);
    // When the event window closes: on day 1 with the event open, its hint comes back.
    void CheckIfEventWasResolved();
    // The previous captain's cursor icon on every hint.
    void RefreshCaptainCursor();

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    void HideAll();
    platform::SpriteRenderer* Hint(int index) const;

    Links _links;
};

} // namespace quelvar
