#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "graph/values/GraphIdentity.h"
#include "survival/crew/RuntimeCharacterData.h"
#include "survival/crew/StaticCharacterData.h"

#include <optional>
#include <string>
#include <string_view>

namespace quelvar {

class SaveEvent;

// One playable crew member: its authored description and its state in the
// current run, one instance for the whole process. A member of the run's save
// file, and the answer to the "CHARACTER..." parameters of texts about it.
class Character : public TZAsset, public ISaveable, public IOwnTextForm {
public:
    static constexpr std::string_view CHARACTER_PREFIX = "CHARACTER";
    static constexpr std::string_view CHARACTER_NAME = "CHARACTER_NAME";
    static constexpr std::string_view CHARACTER_SURNAME = "CHARACTER_SURNAME";
    static constexpr std::string_view CHARACTER_FULL_NAME = "CHARACTER_FULL_NAME";
    static constexpr std::string_view CHARACTER_SEX = "CHARACTER_SEX";

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

    const StaticCharacterData& StaticData() const { return _staticData; }
    RuntimeCharacterData& RuntimeData() { return _runtimeData; }
    const RuntimeCharacterData& RuntimeData() const { return _runtimeData; }

    void Reset() { _runtimeData.Reset(ID(), _staticData); }
    void ResetLock() { _runtimeData.ResetLock(); }
    void ResetNeeds() { _runtimeData.ResetNeeds(_staticData); }
    void ResetAttributes() { _runtimeData.ResetAttributes(_staticData); }
    void ResetStatuses() { _runtimeData.ResetStatuses(_staticData); }
    void ResetNeed(const CharacterNeed& need) { _runtimeData.ResetNeed(_staticData, need); }
    void ResetAttribute(const CharacterAttribute& attribute) {
        _runtimeData.ResetAttribute(_staticData, attribute);
    }

    // The reservation of a plan of the current day.
    void Lock() { _runtimeData.SetLocked(true); }
    void Unlock() { _runtimeData.SetLocked(false); }
    bool CanLock() const { return !_runtimeData.Locked(); }

    void MarkCurrentStatusesAsPrevious() { _runtimeData.MarkCurrentStatusesAsPrevious(); }
    // Each of the member's own decks switches itself by the member's statuses.
    void UpdateCharacterDecks();

    // False for none, and whenever either Id is empty.
    bool Equals(const Character* other) const { return other && Equals(other->ID()); }
    bool Equals(std::string_view id) const { return !ID().empty() && !id.empty() && ID() == id; }

    // The localised name and surname joined by one blank.
    std::string FullName() const;
    // The first option for a female member, the second for a male one.
    std::optional<std::string> GetOptionBySex(std::string_view parameter) const;
    std::optional<std::string> GetParameterValue(std::string_view parameter) const;
    // Joins the localisation's parameter sources (once) and has every text localised again.
    void RegisterInLocalization();
    void UnregisterFromLocalization();

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    std::string OwnTextForm() const override { return ID(); }
    void ResetData() override { Reset(); }

private:
    CharacterStatus* ResolveSavedStatus(const std::string& id) const;

    SaveEvent* _saveEvent = nullptr;
    StaticCharacterData _staticData;
    RuntimeCharacterData _runtimeData;
};

} // namespace quelvar
