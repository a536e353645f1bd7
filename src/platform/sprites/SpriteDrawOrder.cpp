/*
 * Keeps two parallel lists in draw order: the sprites, and the sorting fields each was placed by.
 * A read or an insertion first compares those copies with the live fields and re-sorts on a
 * difference; the revision moves with each change.
 */
#include "platform/sprites/SpriteDrawOrder.h"

#include "platform/sprites/SpriteRenderer.h"

#include <algorithm>
#include <tuple>

namespace quelvar::platform {

namespace {

// Creation order is unique, so the order is total and no two sprites tie.
auto DrawKey(const SpriteRenderer& sprite) {
    return std::tuple(sprite.SortingLayer, sprite.OrderInLayer, sprite.CreationOrder());
}

} // namespace

const std::vector<SpriteRenderer*>& SpriteDrawOrder::Sprites() {
    SortIfMoved();
    return _sprites;
}

void SpriteDrawOrder::SortIfMoved() {
    const bool moved = std::any_of(_entries.begin(), _entries.end(), [](const Entry& entry) {
        return entry.SortingLayer != entry.Sprite->SortingLayer ||
               entry.OrderInLayer != entry.Sprite->OrderInLayer;
    });
    if (!moved) return;
    MarkChanged();
    std::sort(_sprites.begin(), _sprites.end(),
              [](const SpriteRenderer* a, const SpriteRenderer* b) { return DrawKey(*a) < DrawKey(*b); });
    // Refreshes the copies, or the next read would find the same difference and sort again.
    _entries.clear();
    for (auto* sprite : _sprites)
        _entries.push_back({sprite, sprite->SortingLayer, sprite->OrderInLayer});
}

void SpriteDrawOrder::Add(SpriteRenderer& sprite) {
    // The binary search below needs a list sorted by the current fields.
    SortIfMoved();
    const auto at = std::upper_bound(
        _sprites.begin(), _sprites.end(), &sprite,
        [](const SpriteRenderer* a, const SpriteRenderer* b) { return DrawKey(*a) < DrawKey(*b); });
    const auto index = at - _sprites.begin();
    _sprites.insert(at, &sprite);
    MarkChanged();
    _entries.insert(_entries.begin() + index, {&sprite, sprite.SortingLayer, sprite.OrderInLayer});
}

void SpriteDrawOrder::Remove(SpriteRenderer& sprite) {
    // A linear search, since fields changed after the last sort could mislead a binary one.
    const auto at = std::find(_sprites.begin(), _sprites.end(), &sprite);
    if (at == _sprites.end()) return;
    // The index is read off the iterator before the erase from the sprites invalidates it.
    _entries.erase(_entries.begin() + (at - _sprites.begin()));
    _sprites.erase(at);
    MarkChanged();
}

} // namespace quelvar::platform
