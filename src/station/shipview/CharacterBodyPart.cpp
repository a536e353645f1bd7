/*
 * Loads a part's status requirements and measures them against the statuses a member holds.
 * RequiresStatusNotInList tells whether a part is ruled out and GetIntersectionCount ranks it;
 * both use AlternativesMet, which asks first whether the alternatives are valid. Load has to come
 * before the first such question, because the answer is cached and not worked out again.
 */
#include "station/shipview/CharacterBodyPart.h"

#include "platform/assets/AssetReader.h"
#include "platform/scene/SceneObject.h"
#include "station/shipview/BodyPartType.h"
#include "survival/crew/CharacterStatus.h"

#include <algorithm>

namespace quelvar {

namespace {

bool Holds(CharacterBodyPart::Statuses statuses, const CharacterStatus* status) {
    return std::ranges::find(statuses, status) != statuses.end();
}

// An empty wanted list gives false, so a group whose list is empty can never be met.
bool HoldsAny(CharacterBodyPart::Statuses statuses, const std::vector<CharacterStatus*>& wanted) {
    return std::ranges::any_of(wanted,
                               [statuses](const CharacterStatus* status) { return Holds(statuses, status); });
}

} // namespace

void CharacterBodyPart::SetHandle(platform::SceneObject* handle) {
    _handle = handle;
}

void CharacterBodyPart::Load(platform::AssetReader& reader) {
    reader.Reference("_bodyPartType", _bodyPartType, true);
    reader.ReferenceList("_requiredStatuses", _requiredStatuses);
    auto groups = reader.NestedList("_requiredStatusAlternatives");
    _requiredStatusAlternatives.assign(groups.size(), {});
    for (size_t i = 0; i < groups.size(); ++i) {
        // A group without the field keeps an empty optional, and one such group makes the part's
        // whole set of alternatives invalid.
        if (!groups[i]->Field("Alternatives")) continue;
        groups[i]->ReferenceList("Alternatives", _requiredStatusAlternatives[i].Alternatives.emplace());
    }
}

bool CharacterBodyPart::IsRequiredStatusAlternativesValid() const {
    if (!_isValidityCached) {
        _isValidityCached = true;
        _isValidCache = !_requiredStatusAlternatives.empty() &&
                        std::ranges::all_of(_requiredStatusAlternatives, [](const StatusAlternatives& group) {
                            return group.Alternatives.has_value();
                        });
    }
    return _isValidCache;
}

int CharacterBodyPart::AlternativesMet(Statuses statuses) const {
    if (!IsRequiredStatusAlternativesValid()) return 0;
    return static_cast<int>(
        std::ranges::count_if(_requiredStatusAlternatives, [statuses](const StatusAlternatives& group) {
            return HoldsAny(statuses, *group.Alternatives);
        }));
}

bool CharacterBodyPart::RequiresStatusNotInList(Statuses statuses) const {
    if (!std::ranges::all_of(_requiredStatuses,
                             [statuses](const CharacterStatus* status) { return Holds(statuses, status); }))
        return true;
    // Absent or invalid alternatives are ignored, which leaves the required statuses alone to
    // decide.
    return IsRequiredStatusAlternativesValid() &&
           AlternativesMet(statuses) != static_cast<int>(_requiredStatusAlternatives.size());
}

// With A and B required and the groups {C, D} and {E}, holding A, C and D gives 1 + 1 = 2: a group
// counts once, however many of its statuses are held.
int CharacterBodyPart::GetIntersectionCount(Statuses statuses) const {
    const auto required = std::ranges::count_if(
        _requiredStatuses, [statuses](const CharacterStatus* status) { return Holds(statuses, status); });
    return static_cast<int>(required) + AlternativesMet(statuses);
}

bool CharacterBodyPart::RequiresDeadStatus() const {
    return std::ranges::any_of(_requiredStatuses,
                               [](const CharacterStatus* status) { return status && status->IsDead(); });
}

} // namespace quelvar
