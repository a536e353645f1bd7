#pragma once

#include "survival/events/EventContentData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quelvar {

class ChoiceCardController;

// What the survival event manager hands the event window. The window builds
// the content widget of each record's kind.
class IEventView {
public:
    virtual ~IEventView() = default;

    virtual void AddContent(const EventContentData& content) = 0;
    // The yes and no cards.
    virtual void SetChoiceContent() = 0;
    virtual void SetIgnoreCharacterLock(bool ignoreLock) = 0;
    // The card the window kept at the last end of day, or none.
    virtual ChoiceCardController* GetPlayerChoice() = 0;
    // Night steps: keep the accepted card for the report graphs, then empty the window and
    // reset the cards for the next event.
    virtual void SetPlayerChoice() = 0;
    virtual void PrepareEventView() = 0;
};

// What the survival event manager hands the journal's report page.
class IReportPanel {
public:
    virtual ~IReportPanel() = default;

    virtual void AddContent(const EventContentData& content) = 0;
    // A logged choice: the offered pictures and the position of the card picked, -1 for none.
    virtual void AddChoiceSummary(const std::vector<std::string>& pictures, int32_t choice) = 0;
    virtual void ClearContents() = 0;
    virtual void SetDataAfterLoad() = 0;
};

// A view as the manager reaches it: none until one attaches, and none again
// once the view is gone.
template <typename View> class ViewSlot {
public:
    void Attach(View& view, std::weak_ptr<const void> lifetime) {
        _view = &view;
        _lifetime = std::move(lifetime);
    }
    View* Get() const { return _lifetime.expired() ? nullptr : _view; }

private:
    View* _view = nullptr;
    std::weak_ptr<const void> _lifetime;
};

} // namespace quelvar
