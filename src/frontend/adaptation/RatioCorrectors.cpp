/*
 * Picks between regular and special values by comparing the window's aspect with target ratios,
 * then writes the choice to a widget, grid, scaler or object. The window is read in OnEnable, so a
 * later resize counts only at the next enable. Elements that are absent are left out silently.
 */
#include "frontend/adaptation/RatioCorrectors.h"

#include "frontend/adaptation/ScreenRatio.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InterfaceScaler.h"

namespace quelvar {

namespace {

bool WiderThan(platform::Size target) {
    // The comparison is strict: 1920x1080 equals 16:9 and counts as regular, while 2560x1080,
    // about 2.37, is wider.
    return AspectOf(AspectScreen()) > AspectOf(target);
}

} // namespace

void AchievementsScreenRectCorrector::OnEnable() {
    if (auto* rect = _rect.Get())
        rect->Rect.Y =
            WiderThan(TargetAspectMax) ? YOffsetForAspectRatiosAboveMax : YOffsetForRegularAspectRatios;
}

void InterfaceScalerWidthMatchingCorrector::OnEnable() {
    auto* scaler = Object().GetComponent<platform::InterfaceScaler>();
    if (!scaler) return;
    const float aspect = AspectOf(AspectScreen());
    // Both limits belong to the regular range. 1280x1024, at 1.25, lies below 16:12 and gets 0.5.
    scaler->MatchWidthOrHeight =
        aspect > AspectOf(TargetAspectMax) || aspect < AspectOf(TargetAspectMin) ? 0.5f : 0;
}

void ScreenScaleCorrector::OnEnable() {
    const float scale = WiderThan(TargetAspectMax) ? ScaleForAspectRaiosAboveMax : ScaleForRegularAspectRaios;
    if (!UseWidthAndHeightModifiaction) {
        // Our objects are flat, so the depth scale of 0 has nothing to act on.
        Object().Transform().LocalScale = {scale, scale};
        return;
    }
    if (auto* rect = _rect.Get()) {
        rect->Rect.Width *= scale;
        rect->Rect.Height *= scale;
    }
}

void AspectRatioGridCellSizeController::Awake() {
    // The authored size has to be saved before OnEnable can replace it. It may be empty, and is
    // then put back as empty.
    if (auto* grid = _layoutGroup.Get()) _cellSizeForRegularAspectRatio = grid->CellSize;
}

void AspectRatioGridCellSizeController::OnEnable() {
    if (auto* grid = _layoutGroup.Get())
        grid->CellSize = WiderThan(TargetAspectMax) ? std::optional(CellSizeForAspectRatiosAboveMax)
                                                    : _cellSizeForRegularAspectRatio;
}

void AspectRatioViewportHeightController::OnEnable() {
    auto* rect = _rect.Get();
    if (!rect || !rect->Parent()) return;
    const float offset =
        WiderThan(TargetAspectMax) ? BottomOffsetForAspectRaiosAboveMax : BottomOffsetForRegularAspectRaios;
    // Y is the top edge's distance from the parent's top: a parent of 1000, an offset of 100 and a
    // Y of 50 leave a height of 850.
    rect->Rect.Height = rect->Parent()->Rect.Height - offset - rect->Rect.Y;
}

} // namespace quelvar
