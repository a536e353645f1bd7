#include "platform/sprites/SceneLayer.h"

#include "platform/input/IInput.h"
#include "platform/loop/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/IRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TransformMoves.h"
#include "platform/sprites/Camera2D.h"
#include "platform/sprites/SpriteDrawOrder.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/sprites/TextRenderer.h"
#include "platform/ui/UiRoot.h"

namespace quelvar::platform {

std::vector<SpriteRenderer*> SceneLayer::SpritesInDrawOrder() {
    return SpriteDrawOrder::Sprites();
}

SceneTapTarget* SceneLayer::TapTargetAt(Point point) {
    // Nothing below calls out, so the kept order cannot change under the walk.
    const auto& sprites = SpriteDrawOrder::Sprites();
    const auto* camera = Camera2D::Main();
    for (auto sprite = sprites.rbegin(); sprite != sprites.rend(); ++sprite) {
        // A sprite of an object without a live target neither answers nor hides the ones below.
        if (!SceneTapTarget::AnyLiveOn((*sprite)->Object())) continue;
        const auto area = (*sprite)->ScreenRect(camera);
        if (!area || !area->Contains(point)) continue;
        auto* target = (*sprite)->Object().GetComponent<SceneTapTarget>();
        if (target && target->IsActiveAndEnabled()) return target;
    }
    return nullptr;
}

SceneTapTarget* SceneLayer::FrameTapTargetAt(Point point) {
    struct Search {
        std::int64_t Frame = -1;
        Point At;
        std::uint64_t Revision = 0;
        std::uint64_t Moves = 0;
        SceneTapTarget* Found = nullptr;
    };
    static Search last;
    // Re-sorts first when a sorting field was set, which moves the revision on.
    SpriteDrawOrder::Sprites();
    const Search now{Engine::Current().Clock().FrameCount(), point, SpriteDrawOrder::Revision(),
                     TransformMoves()};
    if (now.Frame != last.Frame || now.At != last.At || now.Revision != last.Revision ||
        now.Moves != last.Moves) {
        last = now;
        last.Found = TapTargetAt(point);
    }
    return last.Found;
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
    // A copy: visibility listeners may enable or disable sprites.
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
