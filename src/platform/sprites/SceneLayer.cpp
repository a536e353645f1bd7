#include "platform/sprites/SceneLayer.h"

#include "platform/input/IInput.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/IRenderer.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/Camera2D.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/sprites/TextRenderer.h"
#include "platform/ui/UiRoot.h"

#include <algorithm>

namespace quelvar::platform {

std::vector<SpriteRenderer*> SceneLayer::SpritesInDrawOrder() {
    std::vector<SpriteRenderer*> sprites = FindAll<SpriteRenderer>();
    std::erase_if(sprites, [](const SpriteRenderer* sprite) { return !sprite->IsActiveAndEnabled(); });
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (a->SortingLayer != b->SortingLayer) return a->SortingLayer < b->SortingLayer;
        if (a->OrderInLayer != b->OrderInLayer) return a->OrderInLayer < b->OrderInLayer;
        return a->CreationOrder() < b->CreationOrder();
    });
    return sprites;
}

SceneTapTarget* SceneLayer::TapTargetAt(Point point) {
    const auto sprites = SpritesInDrawOrder();
    const auto* camera = Camera2D::Main();
    for (auto sprite = sprites.rbegin(); sprite != sprites.rend(); ++sprite) {
        const auto area = (*sprite)->ScreenRect(camera);
        if (!area || !area->Contains(point)) continue;
        auto* target = (*sprite)->Object().GetComponent<SceneTapTarget>();
        if (target && target->IsActiveAndEnabled()) return target;
    }
    return nullptr;
}

void SceneLayer::Route(const IInput& input, UiRoot& screen) {
    for (const auto& change : input.PointerChanges()) {
        // The interface stops the pointer first.
        SceneTapTarget* hit =
            screen.IsPointerOverUi(change.Position) ? nullptr : TapTargetAt(change.Position);
        if (change.Pressed) {
            _pressed = hit;
            continue;
        }
        const bool sameTarget = hit && hit == _pressed.Get();
        _pressed.Reset();
        if (sameTarget) hit->OnTap.Invoke();
    }
}

void SceneLayer::Draw(IRenderer& renderer) {
    _drawn.clear();
    const auto* camera = Camera2D::Main();
    for (SpriteRenderer* sprite : SpritesInDrawOrder()) {
        const auto area = sprite->ScreenRect(camera);
        // Only world sprites are culled; the margin keeps edge sprites from popping in.
        const bool visible = area && (!sprite->InWorld || area->Intersects(camera->CullRect()));
        sprite->SetVisible(visible);
        if (!visible) continue;
        const Color tint = sprite->Tint.Faded(sprite->Alpha);
        const float angle = sprite->ScreenAngle();
        const bool mirrored = sprite->DrawnMirrored();
        if (const auto* text = dynamic_cast<const TextRenderer*>(sprite)) {
            auto style = text->Style;
            style.Color = tint;
            renderer.DrawText(text->Text, *area, style);
            _drawn.push_back({sprite->Object().Name(), *area, tint, text->Text});
            continue;
        }
        if (sprite->Picture && (angle != 0 || mirrored)) {
            renderer.DrawSpriteTurned(*sprite->Picture, *area, tint, angle, mirrored, false);
        } else if (sprite->Picture) {
            renderer.DrawSprite(*sprite->Picture, *area, tint, 1.0f);
        } else if (angle != 0) {
            renderer.FillRectTurned(*area, tint, angle);
        } else {
            renderer.FillRect(*area, tint);
        }
        _drawn.push_back({sprite->Object().Name(), *area, tint, {}});
    }
    // Effects play over the world they happen in.
    if (camera) ParticleSystem::DrawAll(renderer, *camera);
}

} // namespace quelvar::platform
