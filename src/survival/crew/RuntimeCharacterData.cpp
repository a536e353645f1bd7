/*
 * Holds what changes about a crew member during a run and answers questions about it. Reset fills
 * the needs, attributes and statuses from the authored data, and later calls change only these
 * copies. Most yes-or-no queries are worked out afresh from the current statuses, so adding or
 * removing a status takes effect at once. The list queries refill mutable members, so even const
 * calls write to the object. Gained and lost statuses come from comparing the current list with
 * the snapshot, which moves only when it is reset, loaded or marked.
 */
#include "survival/crew/RuntimeCharacterData.h"

#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/crew/StaticCharacterData.h"

#include <algorithm>
#include <utility>

namespace quelvar {

namespace {

// A null on the left matches nothing, not even another null. The right side goes to Equals
// unchecked.
bool SameProperty(const CharacterProperty* a, const CharacterProperty* b) {
    return a && a->Equals(b);
}

template <typename T> bool ContainsProperty(const std::vector<T*>& list, const CharacterProperty* property) {
    return std::ranges::any_of(list, [property](const T* entry) { return SameProperty(entry, property); });
}

// Since the target grows during the loop, a property that occurs twice in the source is also added
// only once. Null entries are skipped.
template <typename T> void AppendNewProperties(std::vector<T*>& into, const std::vector<T*>& from) {
    for (auto* entry : from) {
        if (entry && !ContainsProperty(into, entry)) into.push_back(entry);
    }
}

// Items count as the same only when they are the same object, while properties are compared with
// Equals.
void AppendNewItems(std::vector<IItem*>& into, const std::vector<IItem*>& from) {
    for (auto* item : from) {
        if (item && std::ranges::find(into, item) == into.end()) into.push_back(item);
    }
}

} // namespace

// Puts every stored part of the state back to its start. The lists behind the queries are left
// alone, because each query clears its own before use. The captain flag is cleared directly, and
// the needs dropped for a captain return because ResetNeeds copies the full authored list.
void RuntimeCharacterData::Reset(const std::string& characterId, const StaticCharacterData& data) {
    ResetLock();
    _characterId = characterId;
    ResetNeeds(data);
    ResetAttributes(data);
    ResetStatuses(data);
    _characterHistory.clear();
    _isCaptain = false;
    _showsEndOfGameSlide = true;
}

// The entries keep the authored order. Saved needs carry no Id and are matched by position, so
// changing this order would give loaded values to the wrong needs.
void RuntimeCharacterData::ResetNeeds(const StaticCharacterData& data) {
    _currentNeeds.clear();
    for (const auto& need : data.Needs())
        _currentNeeds.push_back(need.GetMutableCopy());
}

void RuntimeCharacterData::ResetAttributes(const StaticCharacterData& data) {
    _currentAttributes.clear();
    for (const auto& attribute : data.Attributes())
        _currentAttributes.push_back(attribute.GetMutableCopy());
}

void RuntimeCharacterData::ResetStatuses(const StaticCharacterData& data) {
    // The snapshot starts equal, so no starting status counts as gained.
    _currentStatuses = data.StartingStatuses();
    // Null entries must go, because the status queries call methods on each entry without checking
    // it.
    std::erase(_currentStatuses, nullptr);
    _previousStatuses = _currentStatuses;
}

// Both the authored record and the current entry must exist. A need that was dropped for a captain
// is therefore not brought back here.
void RuntimeCharacterData::ResetNeed(const StaticCharacterData& data, const CharacterNeed& need) {
    const auto authored = std::ranges::find_if(
        data.Needs(), [&need](const auto& record) { return need.Equals(record.Need()); });
    auto current = std::ranges::find_if(_currentNeeds,
                                        [&need](const auto& record) { return need.Equals(record.Need()); });
    if (authored != data.Needs().end() && current != _currentNeeds.end())
        *current = authored->GetMutableCopy();
}

// Works like ResetNeed: an attribute missing on either side leaves the member unchanged.
void RuntimeCharacterData::ResetAttribute(const StaticCharacterData& data,
                                          const CharacterAttribute& attribute) {
    const auto* authored = data.GetAttributeById(attribute.Id());
    auto current = std::ranges::find_if(
        _currentAttributes, [&attribute](const auto& value) { return attribute.Equals(value.Attribute()); });
    if (authored && current != _currentAttributes.end()) *current = authored->GetMutableCopy();
}

void RuntimeCharacterData::SetIsCaptain(bool isCaptain) {
    _isCaptain = isCaptain;
    if (isCaptain) RemoveNeedsForbiddenToCaptain();
}

void RuntimeCharacterData::RemoveNeedsForbiddenToCaptain() {
    // Counting down keeps the indexes right, since an erase moves only entries that were already
    // checked. The test compares the old value before the decrement, so index 0 is still visited
    // and the unsigned counter never indexes after wrapping.
    for (auto need = _currentNeeds.size(); need-- > 0;) {
        const auto* kind = _currentNeeds[need].Need();
        if (kind && !kind->CanBeHadByCaptain())
            _currentNeeds.erase(_currentNeeds.begin() + static_cast<long>(need));
    }
}

// Takes a pointer to one of the status's yes-or-no methods, so that one loop serves several
// queries. A member without statuses gets false.
bool RuntimeCharacterData::AnyStatus(bool (CharacterStatus::*flag)() const) const {
    return std::ranges::any_of(_currentStatuses,
                               [flag](const CharacterStatus* status) { return (status->*flag)(); });
}

bool RuntimeCharacterData::HasStatus(std::string_view id) const {
    return std::ranges::any_of(_currentStatuses,
                               [id](const CharacterStatus* status) { return status->Is(id); });
}

bool RuntimeCharacterData::IsAlive() const {
    return !AnyStatus(&CharacterStatus::IsDead);
}

// One status that forbids drawing is enough to hide the member; with no statuses the answer is
// true.
bool RuntimeCharacterData::IsDrawnOnShip() const {
    return std::ranges::all_of(_currentStatuses,
                               [](const CharacterStatus* status) { return status->AllowsDrawingInShip(); });
}

bool RuntimeCharacterData::HasEndGameStatus() const {
    return AnyStatus(&CharacterStatus::EndsGameIfCaptainHasIt);
}

// True as soon as one status withholds its permission, and false without statuses. The queries for
// event choices and rationing follow the same pattern.
bool RuntimeCharacterData::HasStatusPreventingGoingOnExpeditions() const {
    return !std::ranges::all_of(
        _currentStatuses, [](const CharacterStatus* status) { return status->AllowsGoingOnExpedition(); });
}

bool RuntimeCharacterData::HasStatusPreventingSelectionInEventChoices() const {
    return !std::ranges::all_of(_currentStatuses, [](const CharacterStatus* status) {
        return status->AllowsSelectionInEventChoice();
    });
}

bool RuntimeCharacterData::HasStatusPreventingRationing() const {
    return !std::ranges::all_of(_currentStatuses,
                                [](const CharacterStatus* status) { return status->AllowsRationing(); });
}

bool RuntimeCharacterData::HasStatusPreventingReturnFromExpedition() const {
    return AnyStatus(&CharacterStatus::PreventsReturnFromExpedition);
}

bool RuntimeCharacterData::HasStatusIgnoringAllNeedChanges() const {
    return AnyStatus(&CharacterStatus::IgnoresAllNeedChanges);
}

bool RuntimeCharacterData::IgnoresDailyNeedChanges() const {
    return AnyStatus(&CharacterStatus::IgnoresDailyNeedChanges);
}

// Merges the lists of the current statuses, naming a need once even if several statuses exempt it.
const std::vector<CharacterNeed*>& RuntimeCharacterData::GetNeedsIgnoringAllChanges() const {
    _needsIgnoringAllChanges.clear();
    for (const auto* status : _currentStatuses)
        AppendNewProperties(_needsIgnoringAllChanges, status->NeedsIgnoringAllChanges());
    return _needsIgnoringAllChanges;
}

const std::vector<CharacterNeed*>& RuntimeCharacterData::GetNeedsIgnoringDailyChanges() const {
    _needsIgnoringDailyChanges.clear();
    for (const auto* status : _currentStatuses)
        AppendNewProperties(_needsIgnoringDailyChanges, status->NeedsIgnoringDailyChanges());
    return _needsIgnoringDailyChanges;
}

const std::vector<IItem*>& RuntimeCharacterData::GetDisallowedRemedies() const {
    _disallowedRemedies.clear();
    for (const auto* status : _currentStatuses)
        AppendNewItems(_disallowedRemedies, status->DisallowedRemedies());
    return _disallowedRemedies;
}

// The result holds remedies, not statuses: they are gathered from what each current status lists
// as requiring it.
const std::vector<IItem*>& RuntimeCharacterData::GetStatusesRequiredByRemedy() const {
    _remediesAvailableByStatus.clear();
    for (const auto* status : _currentStatuses)
        AppendNewItems(_remediesAvailableByStatus, status->RemediesRequiringStatus());
    return _remediesAvailableByStatus;
}

// With a snapshot of A and B and current statuses B and C, this gives C and GetStatusesLost gives
// A. A status gained and removed again between two snapshots shows up in neither.
const std::vector<CharacterStatus*>& RuntimeCharacterData::GetStatusesGained() const {
    _statusesGained.clear();
    for (auto* status : _currentStatuses) {
        if (!ContainsProperty(_previousStatuses, status)) _statusesGained.push_back(status);
    }
    return _statusesGained;
}

const std::vector<CharacterStatus*>& RuntimeCharacterData::GetStatusesLost() const {
    _statusesLost.clear();
    for (auto* status : _previousStatuses) {
        if (!ContainsProperty(_currentStatuses, status)) _statusesLost.push_back(status);
    }
    return _statusesLost;
}

// Casting const away is valid because this overload runs on a non-const object; it keeps the
// search in one place.
CharacterNeedParameters* RuntimeCharacterData::GetNeedById(std::string_view id) {
    return const_cast<CharacterNeedParameters*>(std::as_const(*this).GetNeedById(id));
}

// The pointer leads into the member's own list, so it goes stale once needs are reset or dropped.
// Entries without a kind are passed over, and an unknown Id gives null.
const CharacterNeedParameters* RuntimeCharacterData::GetNeedById(std::string_view id) const {
    const auto found = std::ranges::find_if(
        _currentNeeds, [id](const auto& need) { return need.Need() && need.Need()->Is(id); });
    return found == _currentNeeds.end() ? nullptr : &*found;
}

const CharacterAttributeValue* RuntimeCharacterData::GetAttributeById(std::string_view id) const {
    const auto found = std::ranges::find_if(_currentAttributes, [id](const auto& value) {
        return value.Attribute() && value.Attribute()->Is(id);
    });
    return found == _currentAttributes.end() ? nullptr : &*found;
}

// Matches the very same attribute object, unlike GetAttributeById, which goes by Id.
const CharacterAttributeValue*
RuntimeCharacterData::GetAttributeByObject(const CharacterAttribute& attribute) const {
    const auto found = std::ranges::find_if(
        _currentAttributes, [&attribute](const auto& value) { return value.Attribute() == &attribute; });
    return found == _currentAttributes.end() ? nullptr : &*found;
}

void RuntimeCharacterData::AddStatus(CharacterStatus* status) {
    if (!status || ContainsProperty(_currentStatuses, status)) return;
    _currentStatuses.push_back(status);
}

// A null or unheld status changes nothing. The remaining statuses keep their order, which the list
// of gained statuses follows.
void RuntimeCharacterData::RemoveStatus(const CharacterStatus* status) {
    const auto found = std::ranges::find_if(
        _currentStatuses, [status](const CharacterStatus* held) { return SameProperty(status, held); });
    if (found != _currentStatuses.end()) _currentStatuses.erase(found);
}

void RuntimeCharacterData::SetAttributeValue(std::string_view attributeId, float value) {
    const auto found = std::ranges::find_if(_currentAttributes, [attributeId](const auto& attribute) {
        return attribute.Attribute() && attribute.Attribute()->Is(attributeId);
    });
    if (found != _currentAttributes.end()) found->SetValue(value);
}

// Reads the present value and writes the sum through SetAttributeValue, so both ways of changing
// an attribute share one path.
void RuntimeCharacterData::ChangeAttributeValue(std::string_view attributeId, float change) {
    if (const auto* attribute = GetAttributeById(attributeId))
        SetAttributeValue(attributeId, attribute->Value() + change);
}

// Either a status that blocks every need change or one that names this need is enough.
bool RuntimeCharacterData::IsExemptFromAllChanges(const CharacterNeedParameters& need) const {
    return HasStatusIgnoringAllNeedChanges() || ContainsProperty(GetNeedsIgnoringAllChanges(), need.Need());
}

// Looks only at needs named by a status. The status flag that stops all daily changes is separate,
// and the nightly update and the death forecast test it before they come here.
bool RuntimeCharacterData::IsExemptFromDailyChanges(const CharacterNeedParameters& need) const {
    return ContainsProperty(GetNeedsIgnoringDailyChanges(), need.Need());
}

} // namespace quelvar
