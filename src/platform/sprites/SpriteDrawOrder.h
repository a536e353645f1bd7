#pragma once

#include <cstdint>
#include <vector>

namespace quelvar::platform {

class SpriteRenderer;

// The active and enabled sprite renderers, bottom first, kept as they are enabled and disabled
// so that a frame never searches the scenes for them. Their sorting fields may be set at any
// time, so each read checks the order it was sorted by and sorts again when one moved.
class SpriteDrawOrder {
public:
    static const std::vector<SpriteRenderer*>& Sprites();
    // Moves on whenever the order, a tap target or the live cameras change: a search of the
    // scene under a point stays good while it stands, the frame and the point the same.
    static uint64_t Revision() { return _revision; }
    static void MarkChanged() { ++_revision; }

private:
    friend class SpriteRenderer;

    struct Entry {
        SpriteRenderer* Sprite;
        int SortingLayer;
        int OrderInLayer;
    };

    static void Add(SpriteRenderer& sprite);
    static void Remove(SpriteRenderer& sprite);
    static void SortIfMoved();

    inline static std::vector<Entry> _entries;
    inline static std::vector<SpriteRenderer*> _sprites;
    inline static uint64_t _revision = 0;
};

} // namespace quelvar::platform
