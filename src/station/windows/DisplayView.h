#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Delegate.h"
#include "platform/lifetime/Weak.h"

namespace quelvar {

class WindowView;

// A tappable prop of the station that opens its window: a press and release on the prop's
// sprite runs ShowWindowView.
class DisplayView : public TZBehaviour {
public:
    // Whether the run is ending (the end-game data's should-end flag); none counts as not.
    using RunEndingQuery = platform::Delegate<bool()>;

    void SetWindowView(WindowView* window);
    WindowView* Window() const { return _windowView.Get(); }
    void SetRunEndingQuery(RunEndingQuery query) { _isRunEnding = std::move(query); }

    // Opens the window when there is one, a touch is active and not over the interface, and the
    // run is not ending.
    virtual void ShowWindowView();

protected:
    void CustomAwake() override;
    bool IsRunEnding() const { return _isRunEnding && _isRunEnding(); }

private:
    void OnPropTapped() { ShowWindowView(); }

    platform::Weak<WindowView> _windowView;
    RunEndingQuery _isRunEnding;
};

// A simpler tappable prop: the same touch rule, without the ending test.
class DisplayViewController : public TZBehaviour {
public:
    void SetWindowView(WindowView* window);

protected:
    void CustomAwake() override;

private:
    void OnPropTapped();

    platform::Weak<WindowView> _windowView;
};

} // namespace quelvar
