/*
 * Turns a job's span of days into a number of icons by testing it against a table of day ranges
 * read from an asset.
 */
#include "station/workshop/LengthsRanges.h"

#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"

namespace quelvar {

bool LengthsRange::Matches(int32_t min, int32_t max) const {
    if (_min > _max) platform::Log::Error("Lengths Range: Min: {0} is bigger that Max: {1}", _min, _max);
    if (min > max) platform::Log::Error("Tested Range: Min: {0} is bigger that Max: {1}", min, max);
    return _max >= min && max >= _min;
}

void LengthsRanges::Load(platform::AssetReader& reader) {
    for (auto& entry : reader.NestedList("_ranges")) {
        _ranges.push_back({entry->Optional<int32_t>("_min"), entry->Optional<int32_t>("_max")});
    }
}

int32_t LengthsRanges::GetAmountOfLengthsIconsForRange(int32_t min, int32_t max) const {
    int32_t result = 0;
    // There is no early exit, so the last overlap wins: with ranges 1..2 and 3..5, a job of 2..4
    // overlaps both and gives 2. A match gives at least 1, which leaves 0 to mean none. The checks
    // below look only at the end entries, so the table must ascend.
    for (size_t i = 0; i < _ranges.size(); ++i)
        if (_ranges[i].Matches(min, max)) result = static_cast<int32_t>(i + 1);
    if (result != 0) return result;
    if (!_ranges.empty() && _ranges.back().Max() < min) return static_cast<int32_t>(_ranges.size());
    if (!_ranges.empty() && max < _ranges.front().Min()) return 1;
    platform::Log::Error("Haven't found correct length for min: {0} max: {1} in \"{2}\" Lengths Icon Ranges "
                         "file. Falling back to 1.",
                         min, max, Name());
    return 1;
}

} // namespace quelvar
