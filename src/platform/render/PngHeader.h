#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace quelvar::platform {

struct PixelSize {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;

    bool operator==(const PixelSize&) const = default;
};

// The size a PNG's header declares, read from its first 24 bytes without
// decoding anything; none when the bytes are not a PNG header.
std::optional<PixelSize> PngSizeOf(std::string_view header);
// The same for a file; none when it can't be read or is no PNG.
std::optional<PixelSize> PngSizeOfFile(const std::filesystem::path& path);

} // namespace quelvar::platform
