#pragma once

#include <cstdint>
#include <vector>

namespace quelvar {

namespace platform {
class AssetReader;
}

class CharacterNeed;
class CharacterStatus;

// One need of one crew member: its value from 0 to 1 and the band it stands
// in. Every write of the value moves the band with hysteresis (the thresholds
// for entering and leaving a band differ), so the band is kept, not derived.
// Authored records are immutable; a run works on mutable copies.
class CharacterNeedParameters {
public:
    enum class ECharacterNeedStatus : int32_t { MIN = 0, LOW = 1, NORMAL = 2, HIGH = 3, MAX = 4 };

    static constexpr const char* IMMUTABILITY_VIOLATION_ERROR_TEXT =
        "Attempting to change an immutable instance of CharacterNeedParameters.";

    // Reads the authored fields in place; the references are bound later, so
    // the record must not move until the content has loaded.
    void Load(platform::AssetReader& reader);

    CharacterNeed* Need() const { return _need; }

    float Value() const { return _value; }
    // Snaps the value to 0..1 and moves the band; changes no status itself.
    // Like every setter below, throws AccessViolationException on an immutable record.
    void SetValue(float value);

    float LowValueThreshold() const { return _lowValueThreshold; }
    void SetLowValueThreshold(float value);
    float HighValueThreshold() const { return _highValueThreshold; }
    void SetHighValueThreshold(float value);
    float FallToNormalValueThreshold() const { return _fallToNormalValueThreshold; }
    void SetFallToNormalValueThreshold(float value);
    float FallToHighValueThreshold() const { return _fallToHighValueThreshold; }
    void SetFallToHighValueThreshold(float value);
    float RiseToNormalValueThreshold() const { return _riseToNormalValueThreshold; }
    void SetRiseToNormalValueThreshold(float value);
    float RiseToLowValueThreshold() const { return _riseToLowValueThreshold; }
    void SetRiseToLowValueThreshold(float value);
    float DailyValueChange() const { return _dailyValueChange; }
    void SetDailyValueChange(float value);
    CharacterStatus* MaxValueStatus() const { return _maxValueStatus; }
    void SetMaxValueStatus(CharacterStatus* status);
    CharacterStatus* HighValueStatus() const { return _highValueStatus; }
    void SetHighValueStatus(CharacterStatus* status);
    CharacterStatus* LowValueStatus() const { return _lowValueStatus; }
    void SetLowValueStatus(CharacterStatus* status);
    CharacterStatus* MinValueStatus() const { return _minValueStatus; }
    void SetMinValueStatus(CharacterStatus* status);

    bool KeepPrevStatusOnEnterMin() const { return _keepPrevStatusOnEnterMin; }
    bool KeepPrevStatusOnEnterMax() const { return _keepPrevStatusOnEnterMax; }

    // The previous band's status kept on entering MIN or MAX; runtime only.
    CharacterStatus* CachedStatus() const { return _cachedStatus; }
    void SetCachedStatus(CharacterStatus* status) { _cachedStatus = status; }

    ECharacterNeedStatus GetNeedStatus() const { return _needStatus; }
    // Restores a saved band as it stands: no band machine, no immutability test.
    void SetNeedStatus(ECharacterNeedStatus band) { _needStatus = band; }

    // None for NORMAL.
    CharacterStatus* GetCharacterStatusForNeedStatus(ECharacterNeedStatus band) const;
    CharacterStatus* GetCurrentCharacterStatusForNeedStatus() const {
        return GetCharacterStatusForNeedStatus(_needStatus);
    }
    // The bands whose status forbids coming back from an expedition, tested MAX, HIGH, LOW, MIN.
    std::vector<ECharacterNeedStatus> GetCharacterNeedStatusesPreventingReturningFromExpedition() const;
    // False only when the band has just changed into MAX or MIN and that band keeps the previous status.
    bool AllowStatusRemoval(ECharacterNeedStatus previousBand) const;

    // A mutable record with every authored field, the band and value included, and no cached status.
    CharacterNeedParameters GetMutableCopy() const;

private:
    void RequireMutable() const;
    // Authored fields change only on a run's own copy.
    template <typename T> void SetAuthored(T& field, T value) {
        RequireMutable();
        field = value;
    }
    ECharacterNeedStatus BandAfter(ECharacterNeedStatus band, float value) const;

    bool _isMutable = false;
    CharacterNeed* _need = nullptr;
    ECharacterNeedStatus _needStatus = ECharacterNeedStatus::NORMAL;
    float _value = 0.5f;
    float _lowValueThreshold = 0.25f;
    float _highValueThreshold = 0.75f;
    float _riseToNormalValueThreshold = 0.5f;
    float _riseToLowValueThreshold = 0.25f;
    float _fallToNormalValueThreshold = 0.5f;
    float _fallToHighValueThreshold = 0.75f;
    float _dailyValueChange = 0;
    bool _minValueStatusIrreversible = false;
    bool _maxValueStatusIrreversible = false;
    CharacterStatus* _maxValueStatus = nullptr;
    CharacterStatus* _highValueStatus = nullptr;
    CharacterStatus* _lowValueStatus = nullptr;
    CharacterStatus* _minValueStatus = nullptr;
    bool _keepPrevStatusOnEnterMin = false;
    bool _keepPrevStatusOnEnterMax = false;
    CharacterStatus* _cachedStatus = nullptr;
};

} // namespace quelvar
