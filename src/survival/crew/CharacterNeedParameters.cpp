/*
 * Keeps one need's value and its band in step. Load fills the record from authored data, and
 * GetMutableCopy yields the copy whose checked setters work. SetValue snaps the value, then lets
 * BandAfter pick the new band from the old band and the value together. The lookups at the end
 * turn a band into its status and tell a caller whether the previous status may go.
 */
#include "survival/crew/CharacterNeedParameters.h"

#include "platform/assets/AssetReader.h"
#include "survival/crew/AccessViolationException.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/crew/CharacterStatus.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quelvar {

using Band = CharacterNeedParameters::ECharacterNeedStatus;

namespace {

// Equal within a millionth of the larger magnitude, or indistinguishable near 0.
bool Approximately(float a, float b) {
    // The second term keeps the tolerance above 0 when both numbers are 0; without it the strict
    // comparison below would call 0 and 0 different.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

// BandAfter tests for exactly 0 and exactly 1, so a value a rounding step away must land on them:
// 0.9999995 becomes 1, while 0.999 stays. Near 0 the tolerance shrinks with the value, so
// 0.0000001 is kept and counts as above 0.
float Snapped(float value) {
    if (value < 0 || Approximately(value, 0)) return 0;
    if (value > 1 || Approximately(value, 1)) return 1;
    return value;
}

} // namespace

void CharacterNeedParameters::Load(platform::AssetReader& reader) {
    reader.Reference("_need", _need, true);
    const auto band = reader.Optional<int32_t>("_needStatus", static_cast<int32_t>(Band::NORMAL));
    // Tested as an integer before the cast. A number out of range is reported and leaves the band
    // as it was, NORMAL in a fresh record.
    if (band < static_cast<int32_t>(Band::MIN) || band > static_cast<int32_t>(Band::MAX)) {
        reader.Error("_needStatus", "must be a band from 0 (MIN) to 4 (MAX)");
    } else {
        _needStatus = static_cast<Band>(band);
    }
    // Stored as read: it is not snapped here and the band is not worked out from it, so the
    // authored band stands until SetValue runs.
    _value = reader.Optional<float>("_value", 0.5f);
    _lowValueThreshold = reader.Optional<float>("_lowValueThreshold", 0.25f);
    _highValueThreshold = reader.Optional<float>("_highValueThreshold", 0.75f);
    _riseToNormalValueThreshold = reader.Optional<float>("_riseToNormalValueThreshold", 0.5f);
    _riseToLowValueThreshold = reader.Optional<float>("_riseToLowValueThreshold", 0.25f);
    _fallToNormalValueThreshold = reader.Optional<float>("_fallToNormalValueThreshold", 0.5f);
    _fallToHighValueThreshold = reader.Optional<float>("_fallToHighValueThreshold", 0.75f);
    _dailyValueChange = reader.Optional<float>("_dailyValueChange", 0);
    _minValueStatusIrreversible = reader.Optional<bool>("_minValueStatusIrreversible", false);
    _maxValueStatusIrreversible = reader.Optional<bool>("_maxValueStatusIrreversible", false);
    reader.Reference("_maxValueStatus", _maxValueStatus);
    reader.Reference("_highValueStatus", _highValueStatus);
    reader.Reference("_lowValueStatus", _lowValueStatus);
    reader.Reference("_minValueStatus", _minValueStatus);
    _keepPrevStatusOnEnterMin = reader.Optional<bool>("_keepPrevStatusOnEnterMin", false);
    _keepPrevStatusOnEnterMax = reader.Optional<bool>("_keepPrevStatusOnEnterMax", false);
}

void CharacterNeedParameters::RequireMutable() const {
    if (!_isMutable) throw AccessViolationException(IMMUTABILITY_VIOLATION_ERROR_TEXT);
}

// The check comes first, so a throw leaves value and band untouched. A caller that will ask
// AllowStatusRemoval must read the band before this call, as the old one is not kept.
void CharacterNeedParameters::SetValue(float value) {
    RequireMutable();
    const Band previous = _needStatus;
    _value = Snapped(value);
    _needStatus = BandAfter(previous, _value);
}

// Each band has its own tests; within one, later matches replace earlier ones.
Band CharacterNeedParameters::BandAfter(Band band, float v) const {
    const float high = _highValueThreshold;
    const float low = _lowValueThreshold;
    switch (band) {
    case Band::MIN:
        // With the flag set, no value leads out of MIN. Otherwise, with the default thresholds,
        // 0.1 matches nothing and stays MIN, 0.25 gives LOW, 0.6 NORMAL and 0.8 HIGH.
        if (_minValueStatusIrreversible) return band;
        if (v == 1) band = Band::MAX;
        if (v < 1 && v >= high) band = Band::HIGH;
        if (v < high && v >= _riseToNormalValueThreshold) band = Band::NORMAL;
        if (v < _riseToNormalValueThreshold && v >= _riseToLowValueThreshold) band = Band::LOW;
        return band;
    // A value above 0 but under the rise-to-normal threshold matches nothing. By default 0.4
    // therefore stays LOW, and it takes 0.5 to bring NORMAL back.
    case Band::LOW:
        if (v == 1) band = Band::MAX;
        if (v < 1 && v >= high) band = Band::HIGH;
        if (v < high && v >= _riseToNormalValueThreshold) band = Band::NORMAL;
        if (v == 0) band = Band::MIN;
        return band;
    // The same 0.4 stays NORMAL here, since LOW is entered only at 0.25 or less.
    case Band::NORMAL:
        if (v == 1) band = Band::MAX;
        if (v < 1 && v >= high) band = Band::HIGH;
        if (v > 0 && v <= low) band = Band::LOW;
        if (v == 0) band = Band::MIN;
        return band;
    case Band::HIGH:
        if (v == 1) band = Band::MAX;
        // The low test goes first, so a steep drop skips NORMAL: by default 0.2 gives LOW, 0.5
        // gives NORMAL and 0.6 stays HIGH.
        if (v > 0 && v <= low) {
            band = Band::LOW;
        } else if (v > low && v <= _fallToNormalValueThreshold) {
            band = Band::NORMAL;
        }
        if (v == 0) band = Band::MIN;
        return band;
    case Band::MAX:
        if (_maxValueStatusIrreversible) return band;
        // Values above the fall-to-high threshold stay MAX: by default 0.9 changes nothing, while
        // 0.7 gives HIGH.
        if (v > _fallToNormalValueThreshold && v <= _fallToHighValueThreshold) band = Band::HIGH;
        if (v > 0 && v <= low) {
            band = Band::LOW;
        } else if (v > low && v <= _fallToNormalValueThreshold) {
            band = Band::NORMAL;
        }
        if (v == 0) band = Band::MIN;
        return band;
    }
    // Reached only by a number that is none of the five bands; it is returned unchanged.
    return band;
}

// Changing a threshold does not move the band; the new number first counts at the next SetValue.
void CharacterNeedParameters::SetLowValueThreshold(float value) {
    SetAuthored(_lowValueThreshold, value);
}

void CharacterNeedParameters::SetHighValueThreshold(float value) {
    SetAuthored(_highValueThreshold, value);
}

void CharacterNeedParameters::SetFallToNormalValueThreshold(float value) {
    SetAuthored(_fallToNormalValueThreshold, value);
}

void CharacterNeedParameters::SetFallToHighValueThreshold(float value) {
    SetAuthored(_fallToHighValueThreshold, value);
}

void CharacterNeedParameters::SetRiseToNormalValueThreshold(float value) {
    SetAuthored(_riseToNormalValueThreshold, value);
}

void CharacterNeedParameters::SetRiseToLowValueThreshold(float value) {
    SetAuthored(_riseToLowValueThreshold, value);
}

void CharacterNeedParameters::SetDailyValueChange(float value) {
    SetAuthored(_dailyValueChange, value);
}

// Replaces only the status tied to the band; null leaves that band without one.
void CharacterNeedParameters::SetMaxValueStatus(CharacterStatus* status) {
    SetAuthored(_maxValueStatus, status);
}

void CharacterNeedParameters::SetHighValueStatus(CharacterStatus* status) {
    SetAuthored(_highValueStatus, status);
}

void CharacterNeedParameters::SetLowValueStatus(CharacterStatus* status) {
    SetAuthored(_lowValueStatus, status);
}

void CharacterNeedParameters::SetMinValueStatus(CharacterStatus* status) {
    SetAuthored(_minValueStatus, status);
}

CharacterStatus* CharacterNeedParameters::GetCharacterStatusForNeedStatus(Band band) const {
    switch (band) {
    case Band::MIN:
        return _minValueStatus;
    case Band::LOW:
        return _lowValueStatus;
    case Band::HIGH:
        return _highValueStatus;
    case Band::MAX:
        return _maxValueStatus;
    case Band::NORMAL:
        break;
    }
    // A null result therefore means either NORMAL or a band with no status assigned.
    return nullptr;
}

std::vector<Band> CharacterNeedParameters::GetCharacterNeedStatusesPreventingReturningFromExpedition() const {
    std::vector<Band> bands;
    for (const Band band : {Band::MAX, Band::HIGH, Band::LOW, Band::MIN}) {
        const auto* status = GetCharacterStatusForNeedStatus(band);
        if (status && status->PreventsReturnFromExpedition()) bands.push_back(band);
    }
    return bands;
}

bool CharacterNeedParameters::AllowStatusRemoval(Band previousBand) const {
    if (_needStatus == previousBand) return true;
    const bool keptOnMax = _needStatus == Band::MAX && _keepPrevStatusOnEnterMax;
    const bool keptOnMin = _needStatus == Band::MIN && _keepPrevStatusOnEnterMin;
    // With the keep flag for MAX set, going from HIGH to MAX gives false, while a further write
    // that stays in MAX gives true.
    return !keptOnMax && !keptOnMin;
}

// The need and status pointers are copied as they are, so the copy shares those assets with the
// authored record.
CharacterNeedParameters CharacterNeedParameters::GetMutableCopy() const {
    CharacterNeedParameters copy = *this;
    copy._isMutable = true;
    copy._cachedStatus = nullptr;
    return copy;
}

} // namespace quelvar
