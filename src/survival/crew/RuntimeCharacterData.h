#pragma once

#include "platform/l10n/LocalizedString.h"
#include "survival/crew/CharacterAttributeValue.h"
#include "survival/crew/CharacterNeedParameters.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class CharacterAttribute;
class CharacterNeed;
class CharacterStatus;
class IItem;
class StaticCharacterData;
struct CharacterWrapper;

// A crew member's state in the current run: statuses with last night's
// snapshot, needs, attributes, captain and reservation flags, history.
class RuntimeCharacterData {
public:
    using Band = CharacterNeedParameters::ECharacterNeedStatus;
    // Finds a saved status Id; throws when the Id is unknown.
    using StatusResolver = std::function<CharacterStatus*(const std::string& id)>;

    static constexpr float THRESHOLD_SAFETY_MARGIN = 0.001f;
    static constexpr std::string_view HEALTH_NEED_ID = "need_health";

    // The state of a new run.
    void Reset(const std::string& characterId, const StaticCharacterData& data);
    void ResetLock() { _locked = false; }
    void ResetNeeds(const StaticCharacterData& data);
    void ResetAttributes(const StaticCharacterData& data);
    void ResetStatuses(const StaticCharacterData& data);
    // Replaces that one entry with a fresh copy of its authored record; no status changes.
    void ResetNeed(const StaticCharacterData& data, const CharacterNeed& need);
    void ResetAttribute(const StaticCharacterData& data, const CharacterAttribute& attribute);

    const std::string& CharacterId() const { return _characterId; }
    bool IsCaptain() const { return _isCaptain; }
    // Becoming captain drops the needs a captain cannot have; clearing the flag restores nothing.
    void SetIsCaptain(bool isCaptain);
    // Drops, last to first, every need whose kind a captain cannot have.
    void RemoveNeedsForbiddenToCaptain();
    bool Locked() const { return _locked; }
    void SetLocked(bool locked) { _locked = locked; }
    bool ShowsEndOfGameSlide() const { return _showsEndOfGameSlide; }
    void SetShowsEndOfGameSlide(bool shows) { _showsEndOfGameSlide = shows; }
    const std::vector<CharacterStatus*>& CurrentStatuses() const { return _currentStatuses; }
    const std::vector<CharacterStatus*>& PreviousStatuses() const { return _previousStatuses; }
    const std::vector<CharacterAttributeValue>& CurrentAttributes() const { return _currentAttributes; }
    const std::vector<CharacterNeedParameters>& CurrentNeeds() const { return _currentNeeds; }
    const std::vector<platform::LocalizedString>& History() const { return _characterHistory; }

    bool HasStatus(std::string_view id) const;
    bool IsAlive() const;
    bool IsDrawnOnShip() const;
    bool IsOnExpedition() const { return HasStatus("status_onexpedition"); }
    bool IsMissing() const { return HasStatus("status_missing"); }
    bool HasEndGameStatus() const;
    bool HasStatusPreventingGoingOnExpeditions() const;
    bool HasStatusPreventingSelectionInEventChoices() const;
    bool HasStatusPreventingRationing() const;
    bool HasStatusPreventingReturnFromExpedition() const;
    bool HasStatusIgnoringAllNeedChanges() const;
    bool IgnoresDailyNeedChanges() const;

    // These queries refill a list the record owns and return it: they run for
    // every need change, so they allocate nothing once warmed up. Use the
    // result before the next call of the same query.
    const std::vector<CharacterNeed*>& GetNeedsIgnoringAllChanges() const;
    const std::vector<CharacterNeed*>& GetNeedsIgnoringDailyChanges() const;
    const std::vector<IItem*>& GetDisallowedRemedies() const;
    // The remedies that the statuses make available.
    const std::vector<IItem*>& GetStatusesRequiredByRemedy() const;
    // Statuses held now but not at the last snapshot, in current order.
    const std::vector<CharacterStatus*>& GetStatusesGained() const;
    // Statuses of the last snapshot no longer held, in snapshot order.
    const std::vector<CharacterStatus*>& GetStatusesLost() const;

    CharacterNeedParameters* GetNeedById(std::string_view id);
    const CharacterNeedParameters* GetNeedById(std::string_view id) const;
    const CharacterAttributeValue* GetAttributeById(std::string_view id) const;
    const CharacterAttributeValue* GetAttributeByObject(const CharacterAttribute& attribute) const;
    // No state of the run is described yet: always the empty text.
    std::string GetCharacterRuntimeState() const { return {}; }

    // Appends a status not held yet (by Id); none is ignored.
    void AddStatus(CharacterStatus* status);
    void RemoveStatus(const CharacterStatus* status);
    void MarkCurrentStatusesAsPrevious() { _previousStatuses = _currentStatuses; }

    // Unknown attribute Ids are ignored; values are clamped to 0..1.
    void SetAttributeValue(std::string_view attributeId, float value);
    void ChangeAttributeValue(std::string_view attributeId, float change);

    // Moves the need through its bands and swaps the band statuses, unless a
    // status exempts it from all changes. Unknown Ids do nothing.
    void ChangeNeedValue(std::string_view needId, float change);
    // Writes the value once, swapping band statuses; no exemption applies.
    void SetNeedValue(std::string_view needId, float value);
    // A change that stops short of every band whose status forbids the way back from an expedition.
    void ChangeNeedValueWithLimit(std::string_view needId, float change);
    // The night's changes of every need, unless statuses exempt them.
    void UpdateNeedsWithDailyChanges();
    // Whether the coming night's health change, with the given rationed items, kills the member.
    bool WillCharacterDie(std::span<IItem* const> rationedItems) const;

    void AddTextUpdate(platform::LocalizedString term) { _characterHistory.push_back(std::move(term)); }

    CharacterWrapper Save() const;
    // Reads a record into a member that has just been reset. Throws when the
    // record holds more needs than the member; what was read before stays.
    void Load(const CharacterWrapper& record, const StatusResolver& resolveStatus);

private:
    bool AnyStatus(bool (CharacterStatus::*flag)() const) const;
    bool IsExemptFromAllChanges(const CharacterNeedParameters& need) const;
    bool IsExemptFromDailyChanges(const CharacterNeedParameters& need) const;
    void RecordNeedStatistics(std::string_view needId, float value) const;
    float LimitedValue(const CharacterNeedParameters& need, float change) const;

    std::string _characterId;
    bool _isCaptain = false;
    std::vector<CharacterStatus*> _currentStatuses;
    std::vector<CharacterStatus*> _previousStatuses;
    std::vector<CharacterAttributeValue> _currentAttributes;
    std::vector<CharacterNeedParameters> _currentNeeds;
    bool _locked = false;
    bool _showsEndOfGameSlide = true;
    std::vector<platform::LocalizedString> _characterHistory;

    mutable std::vector<CharacterStatus*> _statusesGained;
    mutable std::vector<CharacterStatus*> _statusesLost;
    mutable std::vector<CharacterNeed*> _needsIgnoringAllChanges;
    mutable std::vector<IItem*> _disallowedRemedies;
    mutable std::vector<IItem*> _remediesAvailableByStatus;
    mutable std::vector<CharacterNeed*> _needsIgnoringDailyChanges;
};

} // namespace quelvar
