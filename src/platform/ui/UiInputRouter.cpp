#include "platform/ui/UiInputRouter.h"

#include "platform/input/IInput.h"
#include "platform/log/Log.h"
#include "platform/ui/UiRoot.h"

namespace quelvar::platform {

void UiInputRouter::Route(const IInput& input, UiRoot& root) {
    for (const auto& path : input.WidgetTaps()) {
        if (!root.TapWidget(path)) Log::Warning("Scripted tap on \"{0}\" found no widget to click", path);
    }
    for (const auto& change : input.PointerChanges()) {
        Widget* hit = root.HitTest(change.Position);
        if (change.Pressed) {
            _pressed = hit;
            continue;
        }
        const bool sameWidget = hit && hit == _pressed.Get();
        _pressed.Reset();
        if (sameWidget) hit->Tap();
    }
}

} // namespace quelvar::platform
