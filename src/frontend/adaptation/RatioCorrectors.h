#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Widget.h"

namespace quelvar {

// Interface elements that take other values on a screen wider than TargetAspectMax. Each acts
// once, when enabled, from the window's aspect at that moment.

// The achievements panel's height on the screen (its rectangle's y).
class AchievementsScreenRectCorrector : public platform::Component {
public:
    explicit AchievementsScreenRectCorrector(platform::Weak<platform::Widget> rect)
        : _rect(std::move(rect)) {}

    platform::Size TargetAspectMax{16, 9};
    float YOffsetForAspectRatiosAboveMax = -100;
    float YOffsetForRegularAspectRatios = 0;

protected:
    void OnEnable() override;

private:
    platform::Weak<platform::Widget> _rect;
};

// Half-way between width and height outside 4:3 to 16:9, else the width, on the
// InterfaceScaler of its object.
class InterfaceScalerWidthMatchingCorrector : public platform::Component {
public:
    platform::Size TargetAspectMin{16, 12};
    platform::Size TargetAspectMax{16, 9};

protected:
    void OnEnable() override;
};

// A smaller element on wide screens: its rectangle's size, or its object's scale.
class ScreenScaleCorrector : public platform::Component {
public:
    explicit ScreenScaleCorrector(platform::Weak<platform::Widget> rect = {}) : _rect(std::move(rect)) {}

    platform::Size TargetAspectMax{16, 9};
    float ScaleForAspectRaiosAboveMax = 0.9f;
    float ScaleForRegularAspectRaios = 1;
    bool UseWidthAndHeightModifiaction = false;

protected:
    void OnEnable() override;

private:
    platform::Weak<platform::Widget> _rect;
};

// Other cells for a grid on wide screens; the authored cells otherwise.
class AspectRatioGridCellSizeController : public platform::Component {
public:
    explicit AspectRatioGridCellSizeController(platform::Weak<platform::LayoutGroup> layoutGroup)
        : _layoutGroup(std::move(layoutGroup)) {}

    platform::Size TargetAspectMax{16, 9};
    platform::Size CellSizeForAspectRatiosAboveMax{300, 200};

protected:
    void Awake() override;
    void OnEnable() override;

private:
    platform::Weak<platform::LayoutGroup> _layoutGroup;
    std::optional<platform::Size> _cellSizeForRegularAspectRatio;
};

// Raises the bottom edge of an element on wide screens: the edge lies the offset above its
// parent's bottom, the top edge stays.
class AspectRatioViewportHeightController : public platform::Component {
public:
    explicit AspectRatioViewportHeightController(platform::Weak<platform::Widget> rect)
        : _rect(std::move(rect)) {}

    platform::Size TargetAspectMax{16, 9};
    float BottomOffsetForAspectRaiosAboveMax = 100;
    float BottomOffsetForRegularAspectRaios = 0;

protected:
    void OnEnable() override;

private:
    platform::Weak<platform::Widget> _rect;
};

} // namespace quelvar
