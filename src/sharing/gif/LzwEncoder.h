#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <span>

namespace quelvar::sharing {

// GIF's variant of LZW for 8-bit indexes: codes of 9 to 12 bits, a clear code
// whenever the table is full, output in data sub-blocks of at most 254 bytes.
class LzwEncoder {
public:
    explicit LzwEncoder(std::span<const std::uint8_t> indexes) : _indexes(indexes) {}

    // Writes the minimum code size, the sub-blocks and the closing empty block.
    void Encode(std::ostream& out);

private:
    static constexpr int BITS = 12;
    static constexpr int HASH_SIZE = 5003;
    static constexpr int INIT_CODE_SIZE = 8;

    void Compress(int initBits, std::ostream& out);
    void ClearTable(std::ostream& out);
    void Output(int code, std::ostream& out);
    void CharOut(std::uint8_t byte, std::ostream& out);
    void FlushChars(std::ostream& out);

    std::span<const std::uint8_t> _indexes;
    // A key and its code side by side: a probe touches one place.
    struct Entry {
        int Key = -1;
        int Code = 0;
    };
    std::array<Entry, HASH_SIZE> _table{};
    int _bits = 0;
    int _maxCode = 0;
    int _freeEntry = 0;
    bool _clearFlag = false;
    int _initBits = 0;
    int _clearCode = 0;
    int _endCode = 0;
    std::uint32_t _accumulator = 0;
    int _accumulatedBits = 0;
    int _blockCount = 0;
    std::array<char, 256> _block{};
};

} // namespace quelvar::sharing
