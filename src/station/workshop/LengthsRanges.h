#pragma once

#include "core/base/TZAsset.h"

#include <cstdint>
#include <vector>

namespace quelvar {

// A number of days, both ends included.
struct LengthsRange {
    int32_t _min = 0;
    int32_t _max = 0;

    int32_t Min() const { return _min; }
    int32_t Max() const { return _max; }
    // Whether it overlaps min..max; a reversed range on either side is logged.
    bool Matches(int32_t min, int32_t max) const;
};

// How many duration icons a job's range of days shows: entry i stands for i + 1 icons.
class LengthsRanges : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;

    // The last entry that overlaps; beyond the last entry all of them, below the first 1;
    // an unmatched range in between is logged and shows 1.
    int32_t GetAmountOfLengthsIconsForRange(int32_t min, int32_t max) const;

private:
    std::vector<LengthsRange> _ranges;
};

} // namespace quelvar
