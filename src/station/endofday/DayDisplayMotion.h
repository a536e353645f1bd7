#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/animation/AnimatorController.h"
#include "platform/lifetime/Weak.h"
#include "platform/math/Vector.h"

#include <array>
#include <optional>
#include <vector>

namespace quelvar {

namespace platform {
class Animator;
class Label;
class SceneObject;
} // namespace platform

// The day display's moving parts: the lever panel slides up while it is open, each clock digit
// rolls while its spin plays, and a paper slides into place when it is pinned.
class DayDisplayMotion : public TZBehaviour {
public:
    static constexpr float LEVER_TRAVEL = 36;
    static constexpr float ROLL = 14;
    static constexpr float PIN_DROP = 40;
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr const char* SPIN_STATE = "Spinning";
    static constexpr size_t DIGITS = 3;

    struct Links {
        platform::Weak<platform::Animator> Lever;
        platform::Weak<platform::SceneObject> LeverPanel;
        std::array<platform::Weak<platform::Animator>, DIGITS> DigitAnimators;
        std::array<platform::Weak<platform::Label>, DIGITS> Digits;
        std::vector<platform::Weak<platform::SceneObject>> Papers;
    };

    explicit DayDisplayMotion(Links links) : _links(std::move(links)) {}

    // Closed and open, on the "Open" bool.
    static platform::AnimatorController LeverAnimation();
    // Still, and spinning for the spin's length on the "Spin" trigger.
    static platform::AnimatorController DigitAnimation();

protected:
    void CustomUpdate() override;

private:
    struct Pinned {
        std::optional<platform::Vector3> Rest;
        bool WasActive = false;
        float Shown = 0;
    };

    void MoveLever(float step);
    void RollDigits();
    void PinPapers(float step);

    Links _links;
    Pinned _lever;
    std::array<std::optional<float>, DIGITS> _digitRest;
    std::vector<Pinned> _papers;
};

} // namespace quelvar
