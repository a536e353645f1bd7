// The need operations of RuntimeCharacterData: changes with their status
// swaps, the limited change of expeditions, the night's update and the death forecast.
#include "survival/crew/RuntimeCharacterData.h"

#include "platform/log/Log.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Remedium.h"
#include "survival/stats/StatsRecorder.h"

#include <algorithm>
#include <cmath>

namespace quelvar {

namespace {

// Daily changes of this size or smaller, up or down, are treated as no change.
constexpr float SMALLEST_DAILY_CHANGE = 0.001f;

// Influences on other needs are left out; the need is matched by address, so the caller passes the
// kind held by the member's own health entry.
float SumOfHealthInfluences(const InfluencesList& influences, const CharacterNeed* health) {
    float sum = 0;
    for (const auto& influence : influences.Influences()) {
        if (influence.Need() == health) sum += influence.Value();
    }
    return sum;
}

} // namespace

void RuntimeCharacterData::RecordNeedStatistics(std::string_view needId, float value) const {
    // Only the survival scene keeps statistics; elsewhere there is nothing to record into.
    if (auto* stats = StatsRecorder::Find())
        stats->AddNeedStatsEntry(NeedStatsEntry{{}, value, _characterId, std::string(needId)});
}

void RuntimeCharacterData::ChangeNeedValue(std::string_view needId, float change) {
    auto* need = GetNeedById(needId);
    if (!need || IsExemptFromAllChanges(*need)) return;
    // Must be read before the value changes: it shows whether the band moved and which status
    // belongs to the band left behind.
    const Band previous = need->GetNeedStatus();
    need->SetValue(need->Value() + change);
    // A value of 0.95 raised by 0.2 ends at 1.0, and that limited value is what the statistics
    // receive.
    need->SetValue(std::clamp(need->Value(), 0.0f, 1.0f));
    RecordNeedStatistics(needId, need->Value());
    if (need->GetNeedStatus() == previous) return;

    if (!need->AllowStatusRemoval(previous)) {
        // Entering MIN or MAX may keep the band left behind; a status kept before stays on the member.
        need->SetCachedStatus(need->GetCharacterStatusForNeedStatus(previous));
    } else {
        // A status kept earlier leaves together with that of the band now left. If LOW's status
        // was kept on entering MIN, both LOW's and MIN's go once a later move allows removal.
        if (auto* cached = need->CachedStatus()) {
            RemoveStatus(cached);
            need->SetCachedStatus(nullptr);
        }
        RemoveStatus(need->GetCharacterStatusForNeedStatus(previous));
    }
    // Adding comes after the removals because the new band's status may be the cached one. Added
    // first, it would be ignored as already held and then removed.
    AddStatus(need->GetCurrentCharacterStatusForNeedStatus());
}

// Swaps the status of the old band for that of the new one without asking AllowStatusRemoval, and
// does not touch the cached status.
void RuntimeCharacterData::SetNeedValue(std::string_view needId, float value) {
    auto* need = GetNeedById(needId);
    if (!need) return;
    const Band previous = need->GetNeedStatus();
    need->SetValue(std::clamp(value, 0.0f, 1.0f));
    RecordNeedStatistics(needId, need->Value());
    if (need->GetNeedStatus() == previous) return;
    RemoveStatus(need->GetCharacterStatusForNeedStatus(previous));
    AddStatus(need->GetCurrentCharacterStatusForNeedStatus());
}

// Each limit applies only to a need still short of its threshold, so a need
// already past one is never pushed back across it.
float RuntimeCharacterData::LimitedValue(const CharacterNeedParameters& need, float change) const {
    const auto preventing = need.GetCharacterNeedStatusesPreventingReturningFromExpedition();
    const auto prevents = [&preventing](Band band) {
        return std::ranges::find(preventing, band) != preventing.end();
    };
    const float before = need.Value();
    float target = before + change;
    // Rising limits run from the highest threshold down, so the lowest one crossed decides. With
    // MAX and HIGH both preventing and a high threshold of 0.8, 0.5 raised by 0.6 goes from 1.1 to
    // 0.999 and then to 0.799.
    if (change > 0) {
        if (prevents(Band::MAX) && before < 1 && target >= 1) target = 1 - THRESHOLD_SAFETY_MARGIN;
        const float high = need.HighValueThreshold();
        if (prevents(Band::HIGH) && before < high && target >= high) target = high - THRESHOLD_SAFETY_MARGIN;
        const float riseToLow = need.RiseToLowValueThreshold();
        if (prevents(Band::LOW) && before < riseToLow && target >= riseToLow)
            target = riseToLow - THRESHOLD_SAFETY_MARGIN;
    } else {
        // Falling limits start with the threshold met first. With HIGH preventing and a fall
        // threshold of 0.7, 0.9 lowered by 1 stops at 0.701, which no limit further down then
        // reaches.
        const float fallToHigh = need.FallToHighValueThreshold();
        if (prevents(Band::HIGH) && before > fallToHigh && target <= fallToHigh)
            target = fallToHigh + THRESHOLD_SAFETY_MARGIN;
        const float low = need.LowValueThreshold();
        if (prevents(Band::LOW) && before > low && target <= low) target = low + THRESHOLD_SAFETY_MARGIN;
        if (prevents(Band::MIN) && before > 0 && target <= 0) target = THRESHOLD_SAFETY_MARGIN;
    }
    // The target may still lie outside 0..1 when no limit applied; SetNeedValue clamps it.
    return target;
}

void RuntimeCharacterData::ChangeNeedValueWithLimit(std::string_view needId, float change) {
    const auto* need = GetNeedById(needId);
    // The exemption has to be tested here, because SetNeedValue does not test it.
    if (!need || IsExemptFromAllChanges(*need)) return;
    if (need->GetCharacterNeedStatusesPreventingReturningFromExpedition().empty()) {
        ChangeNeedValue(needId, change);
        return;
    }
    SetNeedValue(needId, LimitedValue(*need, change));
}

// Each change may swap statuses, so the exemptions are looked up again for every need, and a
// status gained from one need can shield a later one. The flag that stops all daily changes is
// tested once, before the first need. Holding a reference into the list is possible because
// ChangeNeedValue neither adds nor removes needs.
void RuntimeCharacterData::UpdateNeedsWithDailyChanges() {
    if (IgnoresDailyNeedChanges()) return;
    for (size_t i = 0; i < _currentNeeds.size(); ++i) {
        const auto& need = _currentNeeds[i];
        if (!need.Need() || IsExemptFromDailyChanges(need)) continue;
        if (std::fabs(need.DailyValueChange()) <= SMALLEST_DAILY_CHANGE) continue;
        ChangeNeedValue(need.Need()->Id(), need.DailyValueChange());
    }
}

// Repeats the conditions under which the nightly update would leave health alone; in each of those
// cases the answer is no.
bool RuntimeCharacterData::WillCharacterDie(std::span<IItem* const> rationedItems) const {
    if (IgnoresDailyNeedChanges()) return false;
    const auto* health = GetNeedById(HEALTH_NEED_ID);
    if (!health || IsExemptFromDailyChanges(*health)) return false;
    if (std::fabs(health->DailyValueChange()) <= SMALLEST_DAILY_CHANGE) return false;
    if (IsExemptFromAllChanges(*health)) return false;

    float rationed = 0;
    for (const auto* item : rationedItems) {
        // The two kinds are tried in turn, so an item counts once at most. Null entries and other
        // items add nothing.
        if (const auto* consumable = dynamic_cast<const ConsumableRemedium*>(item)) {
            rationed += SumOfHealthInfluences(consumable->GetInfluencesForCurrentLevel(), health->Need());
        } else if (const auto* remedy = dynamic_cast<const Remedium*>(item)) {
            rationed += SumOfHealthInfluences(remedy->GetInfluencesForCurrentLevel(), health->Need());
        }
    }
    // Health 0.2, a daily change of -0.3 and rations worth 0.05 add up to -0.05, which means
    // death. Reaching exactly 0 counts as death too.
    if (rationed + health->Value() + health->DailyValueChange() > 0) return false;
    platform::Log::Info("Will be dead by a need change lol! probably xd");
    return true;
}

} // namespace quelvar
