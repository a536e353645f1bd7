#pragma once

#include "platform/lifetime/Weak.h"
#include "station/windows/DisplayView.h"
#include "station/windows/Lamps.h"

namespace quelvar {

class ComputerLampsListenerList;
class CursorTapHereIndicator;
class SurvivalData;

struct ConsoleLinks {
    SurvivalData* Data = nullptr;
    Lamps ConsoleLamps;
    ComputerLampsListenerList* LampsList = nullptr;
    platform::Weak<CursorTapHereIndicator> CursorIndicator;
};

// A console prop whose lamp follows its window's state: set when created and whenever the
// lamps list is notified (a window closed, the night).
class ConsoleDisplayView : public DisplayView {
public:
    explicit ConsoleDisplayView(ConsoleLinks links) : _links(std::move(links)) {}

    void UpdateLampColor();
    ELampState LampState() const { return _lampState; }

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

    virtual ELampState ComputeLampState() const = 0;
    SurvivalData* Data() const { return _links.Data; }
    void CloseIndicator(int index) const;

private:
    ConsoleLinks _links;
    ELampState _lampState = ELampState::NONE;
};

} // namespace quelvar
