#pragma once

#include "platform/lifetime/Delegate.h"
#include "platform/loop/Routine.h"
#include "station/windows/WindowView.h"

namespace quelvar {

namespace platform {
class ScrollView;
class Widget;
} // namespace platform

class EndOfDayListenerList;
class SurvivalData;

struct StarlogViewLinks {
    SurvivalData* Data = nullptr;
    EndOfDayListenerList* EndOfDay = nullptr;
    // The end-game data's should-end flag; none counts as not ending.
    platform::Delegate<bool()> IsRunEnding;
};

// The journal window. Reading it is what the first day waits for: closing it, by its button
// or a tap beside it, records that the journal was opened today. It opens by itself each
// morning.
class StarlogView : public WindowView {
public:
    static constexpr double WAIT_TIME_BEFORE_OPEN_ON_NEW_DAY = 0.05;
    static constexpr int32_t PREPARE_STARLOG_VIEW_PRIORITY = 3;
    static constexpr int32_t ON_DAY_STARTED_PRIORITY = 0;

    StarlogView(StarlogViewLinks links, platform::Widget& layerRoot);

    void OnCloseWindowButton();
    // Night step: the journal is unread again.
    void PrepareStarlogView();
    // Day-started step: opens the journal shortly after the morning starts; while the run ends
    // it lets the click-away catcher go instead.
    void OnDayStarted();

protected:
    void OnClickAway() override { OnCloseWindowButton(); }
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    platform::Routine ShowStarlog(double delay);
    void FinishWindowClose();

    StarlogViewLinks _links;
    platform::ScrollView* _contentSlider = nullptr;
};

} // namespace quelvar
