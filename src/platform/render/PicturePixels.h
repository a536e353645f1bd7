#pragma once

#include "platform/render/PixelBuffer.h"
#include "platform/render/Sprite.h"

#include <filesystem>
#include <memory>

namespace quelvar::platform {

// The renderer keeps its textures where they are drawn, so the pictures' own pixels (for hit
// tests) are read from the files they came from. Main thread only.
void NoteTextureFile(TextureId texture, const std::filesystem::path& file);

// The sprite's pixels, its source rectangle of the texture's file; none when the texture came
// from no noted file or the file cannot be decoded (logged once per file).
std::shared_ptr<const PixelBuffer> PicturePixels(const Sprite& sprite);

} // namespace quelvar::platform
