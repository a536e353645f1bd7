#pragma once

namespace quelvar {

// The glow of the journal's goals tab: lit by goal changes, put out when the
// player opens the tab.
class IGoalsGlow {
public:
    virtual ~IGoalsGlow() = default;
    virtual void Show() = 0;
    virtual bool Visible() const = 0;
};

} // namespace quelvar
