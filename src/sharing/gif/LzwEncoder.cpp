/*
 * Compresses palette indexes into GIF image data. Compress grows the longest known string, held as
 * a code in prefix, and emits it when the next index does not extend it. Output packs codes into
 * bits, low bits first, and CharOut and FlushChars group the bytes into length-prefixed blocks.
 * Code width, table and free code must move in step with the decoder, so the order of writing,
 * adding and widening matters.
 */
#include "sharing/gif/LzwEncoder.h"

namespace quelvar::sharing {

namespace {

constexpr int MAX_BLOCK = 254;

constexpr int MaxCode(int bits) {
    return (1 << bits) - 1;
}

} // namespace

void LzwEncoder::Encode(std::ostream& out) {
    out.put(static_cast<char>(INIT_CODE_SIZE));
    Compress(INIT_CODE_SIZE + 1, out);
    out.put(0);
}

void LzwEncoder::Compress(int initBits, std::ostream& out) {
    constexpr int MAX_MAX_CODE = 1 << BITS;
    _initBits = initBits;
    _clearFlag = false;
    _bits = initBits;
    _maxCode = MaxCode(_bits);
    _clearCode = 1 << (initBits - 1);
    _endCode = _clearCode + 1;
    _freeEntry = _clearCode + 2;
    _blockCount = 0;
    _accumulator = 0;
    _accumulatedBits = 0;

    // HASH_SIZE doubles four times to pass 65536, leaving a shift of 4. The first slot is then at
    // most 4095, inside the table.
    int hashShift = 0;
    for (int code = HASH_SIZE; code < 65536; code *= 2)
        ++hashShift;
    hashShift = 8 - hashShift;
    _table.fill({});
    Output(_clearCode, out);
    if (_indexes.empty()) {
        Output(_endCode, out);
        return;
    }

    int prefix = _indexes[0];
    for (size_t position = 1; position < _indexes.size(); ++position) {
        const int next = _indexes[position];
        // A prefix is below 4096, so each pair has its own key: next 3 and prefix 5 give 12293,
        // first tried at slot 48 ^ 5 = 53.
        const int key = (next << BITS) + prefix;
        int slot = (next << hashShift) ^ prefix;
        if (_table[slot].Key == key) {
            prefix = _table[slot].Code;
            continue;
        }
        bool found = false;
        if (_table[slot].Key >= 0) {
            // Secondary probe, as the published form does it.
            const int displacement = slot == 0 ? 1 : HASH_SIZE - slot;
            // At most 3838 of the 5003 slots fill before a clear, so the probe ends at a match or
            // at the free slot used for the new entry below.
            do {
                slot -= displacement;
                if (slot < 0) slot += HASH_SIZE;
                if (_table[slot].Key == key) {
                    prefix = _table[slot].Code;
                    found = true;
                    break;
                }
            } while (_table[slot].Key >= 0);
        }
        if (found) continue;
        Output(prefix, out);
        prefix = next;
        if (_freeEntry < MAX_MAX_CODE) {
            _table[slot] = {key, _freeEntry++};
        } else {
            ClearTable(out);
        }
    }
    Output(prefix, out);
    Output(_endCode, out);
}

void LzwEncoder::ClearTable(std::ostream& out) {
    _table.fill({});
    _freeEntry = _clearCode + 2;
    _clearFlag = true;
    // The clear code still goes out at the old width; Output narrows only afterwards.
    Output(_clearCode, out);
}

void LzwEncoder::Output(int code, std::ostream& out) {
    // Fewer than 8 bits remain between calls, so a 12-bit code fits. After clear code 256 one bit
    // is left; code 5 then makes 5 * 2 + 1 = 11, the next byte.
    _accumulator &= (1u << _accumulatedBits) - 1u;
    _accumulator |= static_cast<std::uint32_t>(code) << _accumulatedBits;
    _accumulatedBits += _bits;
    while (_accumulatedBits >= 8) {
        CharOut(static_cast<std::uint8_t>(_accumulator & 0xFF), out);
        _accumulator >>= 8;
        _accumulatedBits -= 8;
    }
    // Widen the codes once the table has outgrown them, or start over after a clear.
    if (_freeEntry > _maxCode || _clearFlag) {
        if (_clearFlag) {
            _bits = _initBits;
            _maxCode = MaxCode(_bits);
            _clearFlag = false;
        } else {
            ++_bits;
            // At 12 bits the limit becomes 4096, which _freeEntry never exceeds, so codes do not
            // grow to 13 bits.
            _maxCode = _bits == BITS ? 1 << BITS : MaxCode(_bits);
        }
    }
    if (code == _endCode) {
        while (_accumulatedBits > 0) {
            CharOut(static_cast<std::uint8_t>(_accumulator & 0xFF), out);
            _accumulator >>= 8;
            _accumulatedBits -= 8;
        }
        _accumulatedBits = 0;
        FlushChars(out);
    }
}

void LzwEncoder::CharOut(std::uint8_t byte, std::ostream& out) {
    _block[static_cast<size_t>(_blockCount++)] = static_cast<char>(byte);
    if (_blockCount >= MAX_BLOCK) FlushChars(out);
}

void LzwEncoder::FlushChars(std::ostream& out) {
    // An empty block would read as the end of the image data.
    if (_blockCount == 0) return;
    out.put(static_cast<char>(_blockCount));
    out.write(_block.data(), _blockCount);
    _blockCount = 0;
}

} // namespace quelvar::sharing
