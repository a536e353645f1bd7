#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/sprites/SceneTapTarget.h"

#include <string>
#include <vector>

namespace quelvar::platform {

class IInput;
class IRenderer;
class SpriteRenderer;
class UiRoot;

// The scene's sprites under the interface: draws them each frame and hands pointer taps that
// the interface did not stop to the scene's tap targets.
class SceneLayer {
public:
    struct DrawnSprite {
        std::string Object;
        Rect Area;
        Color Tint;
        // A text renderer's text; empty for a sprite.
        std::string Text;
    };

    // The sprites that draw now, bottom first.
    static std::vector<SpriteRenderer*> SpritesInDrawOrder();
    // The topmost enabled tap target whose sprite contains the point, or none.
    static SceneTapTarget* TapTargetAt(Point point);
    // TapTargetAt, searched at most once a frame for a point: each prop's tooltip asks every
    // frame. The answer stands while no sprite, tap target or camera comes or goes, no sprite
    // moves in the draw order and no transform moves (TransformMoves).
    static SceneTapTarget* FrameTapTargetAt(Point point);

    // Call after the interface has had the frame's input.
    void Route(const IInput& input, UiRoot& screen);
    // Draws before the interface; remembers what it drew.
    void Draw(IRenderer& renderer);
    // The sprites of the last Draw, bottom first; headless runs check the scene by it.
    const std::vector<DrawnSprite>& Drawn() const { return _drawn; }

private:
    Weak<SceneTapTarget> _pressed;
    std::vector<DrawnSprite> _drawn;
};

} // namespace quelvar::platform
