#pragma once

#include <cstdint>

namespace quelvar::platform {

// Counts the moves of transforms, for what keeps where things stood: Transform's setters count
// theirs, and code that writes a transform's fields every frame says so.
std::uint64_t TransformMoves();
void NoteTransformMoved();

} // namespace quelvar::platform
