#include "scavenge/tutorial/RunPanels.h"

#include "platform/animation/Animator.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"

namespace quelvar {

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

void AlerPanelCorner::Stop() {
    if (auto* animation = Animation.Get()) animation->SetEnabled(false);
    if (auto* image = Image.Get()) image->Color.A = 0;
}

void AlertPanel::Stop() {
    for (auto& corner : Corners)
        corner.Stop();
}

void AlphaChange::CustomUpdate() {
    if (alpha == _prevAlpha) return;
    _prevAlpha = alpha;
    for (const auto& entry : spriteRenderers)
        if (auto* renderer = entry.Get()) renderer->Alpha = alpha;
}

} // namespace quelvar
