/*
 * Reads a picture's size from fixed places in the PNG header, after checking the signature and the
 * first chunk's type.
 */
#include "platform/render/PngHeader.h"

#include <fstream>
#include <string>

namespace quelvar::platform {

namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
// Signature, then the first chunk: length, "IHDR", width and height, big-endian.
constexpr size_t HEADER_SIZE = 24;
// The 8 signature bytes and the 4 length bytes come first.
constexpr size_t CHUNK_TYPE_AT = 12;
constexpr size_t WIDTH_AT = 16;
constexpr size_t HEIGHT_AT = 20;

std::uint32_t BigEndianAt(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    // The bytes 00 00 01 2C give 300.
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace

std::optional<PixelSize> PngSizeOf(std::string_view header) {
    // The length is checked first, since the reads below reach up to byte 23.
    if (header.size() < HEADER_SIZE || !header.starts_with(SIGNATURE) ||
        header.substr(CHUNK_TYPE_AT, 4) != "IHDR")
        return std::nullopt;
    return PixelSize{BigEndianAt(header, WIDTH_AT), BigEndianAt(header, HEIGHT_AT)};
}

std::optional<PixelSize> PngSizeOfFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string header(HEADER_SIZE, '\0');
    // A file shorter than the header makes the read fail, which gives none.
    if (!file.read(header.data(), static_cast<std::streamsize>(header.size()))) return std::nullopt;
    return PngSizeOf(header);
}

} // namespace quelvar::platform
