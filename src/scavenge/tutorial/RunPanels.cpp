/*
 * Small display helpers for crew icons, pulsing images, alert corners and sprite groups. They
 * share no state, and each skips references that are no longer there.
 */
#include "scavenge/tutorial/RunPanels.h"

#include "platform/animation/Animator.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quelvar {

// With three characters and five images, the last two are hidden; characters beyond the images
// aren't shown. Without a crew all images are hidden.
void CrewList::RefreshCrewList() {
    const auto* characters = crew ? &crew->CharactersInGame() : nullptr;
    for (size_t i = 0; i < imageList.size(); ++i) {
        auto* image = imageList[i].Get();
        if (!image) continue;
        const bool shown = characters && i < characters->size();
        image->Visible = shown;
        if (shown) image->Sprite = (*characters)[i]->StaticData().Icons().ButtonIcon();
    }
}

void AnimatedAlpha::CustomUpdate() {
    auto* animation = Animation.Get();
    auto* image = Image.Get();
    if (!animation || !image) return;
    float alpha = Low;
    if (animation->CurrentStateName() == State) {
        float pass = std::fmod(animation->NormalizedTime(), 1.0f);
        if (pass < 0) pass += 1;
        // Rises from Low to High by mid-pass and falls back. With Low 0.2 and High 1, a pass of
        // 0.25 gives 0.6, stored as 153.
        alpha += (High - Low) * (1 - std::abs(2 * pass - 1));
    }
    image->Color.A = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
}

// Back to the clip-less default state, so that a later hunt can start the corner again.
void AlerPanelCorner::Stop() {
    if (auto* animation = Animation.Get()) animation->Play(animation->DefaultStateName());
    if (auto* image = Image.Get()) image->Color.A = 0;
}

void AlertPanel::Stop() {
    for (auto& corner : Corners)
        corner.Stop();
}

void AlphaChange::CustomUpdate() {
    // Renderers are written only when alpha changes, so one added later waits for the next change.
    if (alpha == _prevAlpha) return;
    _prevAlpha = alpha;
    for (const auto& entry : spriteRenderers)
        if (auto* renderer = entry.Get()) renderer->Alpha = alpha;
}

} // namespace quelvar
