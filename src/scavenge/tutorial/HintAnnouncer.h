#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/RoutineHandle.h"
#include "platform/render/Sprite.h"

#include <optional>
#include <string>

namespace quelvar {

namespace platform {
class Image;
class Label;
} // namespace platform

// The text-library codes of a hint's vertical alignment.
enum class HintAlignment {
    Top = 256,
    Middle = 512,
    Bottom = 1024,
    Baseline = 2048,
    Geometry = 4096,
    Capline = 8192
};

struct ScavengeTutorialHint {
    // Seconds after the previous hint, or after the task's start for the first.
    float Time = 0;
    // Seconds the text stays.
    float Duration = 0;
    std::string TextLoc;
    std::optional<platform::Sprite> Sprite;
    std::optional<platform::Sprite> ScreenSprite;
    HintAlignment alignment = HintAlignment::Middle;
};

// Shows a hint's text for its duration and its pictures until the next hint.
class HintAnnouncer : public TZBehaviour {
public:
    platform::Weak<platform::Label> _hintText;
    platform::Weak<platform::Image> _hintImage;
    platform::Weak<platform::Image> _hintImageOnScreen;

    void Announce(const ScavengeTutorialHint& hint);

private:
    platform::Routine HideAfter(float seconds);

    platform::RoutineHandle _timeoutRoutine;
};

} // namespace quelvar
