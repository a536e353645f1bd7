/*
 * Turns time-sorted keys into a smooth value by finding the two keys around a time and blending
 * their values and slopes. The sort in the constructor is what makes the binary search and the end
 * checks valid.
 */
#include "platform/animation/AnimationCurve.h"

#include "platform/assets/AssetReader.h"

#include <algorithm>

namespace quelvar::platform {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    // Stable, so keys that share a time keep their authored order.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.Time < b.Time; });
}

AnimationCurve AnimationCurve::Read(AssetReader& reader) {
    std::vector<CurveKey> keys;
    for (const auto& key : reader.NestedList("Keys")) {
        keys.push_back({key->Required<float>("Time"), key->Required<float>("Value"),
                        key->Optional<float>("InTangent"), key->Optional<float>("OutTangent")});
    }
    return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;

    // The first key strictly later than the time. The returns above guarantee a key on both sides,
    // and the span is above 0 even when keys share a time.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const CurveKey& key) { return t < key.Time; });
    const CurveKey& from = *(next - 1);
    const CurveKey& to = *next;
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Slopes are per unit of time while t runs from 0 to 1, hence the factor span. With flat keys
    // (0, 0) and (2, 10), time 1 gives t = 0.5, both values weigh 0.5, and the result is 5.
    return (2 * t3 - 3 * t2 + 1) * from.Value + (t3 - 2 * t2 + t) * span * from.OutTangent +
           (-2 * t3 + 3 * t2) * to.Value + (t3 - t2) * span * to.InTangent;
}

float AnimationCurve::LastKeyTime() const {
    return _keys.empty() ? 0 : _keys.back().Time;
}

} // namespace quelvar::platform
