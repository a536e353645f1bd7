#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/math/Vector.h"

#include <optional>
#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class Animator;
class SceneObject;
} // namespace platform

// Moves the visitor's figure while one of its fidgets plays, swaying and bobbing it about
// where it rests; back at rest otherwise.
class VisitorPose : public TZBehaviour {
public:
    struct Fidget {
        std::string State;
        // Reference pixels at the height of the move.
        float Sway = 0;
        float Bob = 0;
    };

    VisitorPose(platform::Weak<platform::Animator> animator, platform::Weak<platform::SceneObject> figure,
                std::vector<Fidget> fidgets)
        : _animator(std::move(animator)), _figure(std::move(figure)), _fidgets(std::move(fidgets)) {}

protected:
    void CustomUpdate() override;

private:
    platform::Weak<platform::Animator> _animator;
    platform::Weak<platform::SceneObject> _figure;
    std::vector<Fidget> _fidgets;
    std::optional<platform::Vector3> _rest;
};

} // namespace quelvar
