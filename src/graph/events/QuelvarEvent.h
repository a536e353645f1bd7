#pragma once

#include "core/base/GuidPrefixes.h"
#include "core/save/ISaveable.h"
#include "graph/model/NodeCanvas.h"
#include "platform/assets/AssetReader.h"
#include "platform/l10n/LocalizedString.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class Character;
class IItem;
class SaveEvent;

enum class EQuelvarEventPhase : int32_t {
    NONE = 0,
    READY = 1,
    PREPARE = 2,
    ACTION = 3,
    REPORT = 4,
    FINISHED = 5
};

// A crew member the caller hands to the event under a name before a run.
struct CharacterParameter {
    std::string Name;
    quelvar::Character* Character = nullptr;
};

struct ItemParameter {
    std::string Name;
    IItem* Item = nullptr;
};

// Reads the list of {"Name", reference} records; the references bind once
// every asset exists, so the list is sized before any is requested.
template <typename Parameter, typename Target>
inline void ReadParameters(platform::AssetReader& reader, std::string_view field,
                           std::vector<Parameter>& parameters, const char* referenceField,
                           Target* Parameter::*target, Target* (*cast)(platform::DataAsset*)) {
    auto entries = reader.NestedList(field);
    parameters.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        parameters[i].Name = entries[i]->Required<std::string>("Name");
        entries[i]->Reference(referenceField, parameters[i].*target, cast);
    }
}

// Base of the event canvases: a graph run phase by phase, each Run one step
// of the kind's phase machine, with named character and item parameters and
// its state saved under its Guid in its save event's file.
class QuelvarEvent : public NodeCanvas, public ISaveable {
public:
    static constexpr std::string_view EVENT_PREFIX = GuidPrefixes::QUELVAR_EVENT;
    static constexpr std::string_view EVENT_WAS_INVOKED_WHEN_FINISHED =
        "Event `{0}` was invoked but it's state was already finished. Are events cleaned up propely after "
        "they've finished their execution?";

    std::string GuidPrefix() const override { return std::string(EVENT_PREFIX); }

    // The event's display name and short description, as localisation terms.
    const platform::LocalizedString& DisplayName() const { return _name; }
    const platform::LocalizedString& ShortDescription() const { return _shortDescription; }

    std::vector<CharacterParameter>& CharacterParameters() { return _characterParameters; }
    std::vector<ItemParameter>& ItemParameters() { return _itemParameters; }

    EQuelvarEventPhase CurrentPhase() const { return _currentPhase; }
    void SetCurrentPhase(EQuelvarEventPhase phase) { _currentPhase = phase; }

    // One step: enters a READY event, runs the graph of the current phase and
    // moves the phase on. A failing graph leaves the phase where it was and
    // reaches the caller; a FINISHED event only logs a warning.
    void Run();

    // The first parameter of that name; the setters set every parameter of
    // that name. An unknown name throws QuelvarEventParameterNotFoundException.
    Character* GetCharacterParameterByName(std::string_view name) const;
    void SetCharacterParameterByName(std::string_view name, Character* character);
    IItem* GetItemParameterByName(std::string_view name) const;
    void SetItemParameterByName(std::string_view name, IItem* item);
    bool ContainsParameter(std::string_view name) const;

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

    // Registration is with the authored save event; without one the event is not saved.
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    // Reads the phase; kinds with more state read their own record.
    void Deserialize(const std::string& jsonData) override;

protected:
    virtual void SetInitialPhase() = 0;
    virtual void UpdateCurrentPhase() = 0;
    virtual void BeginEvent() {}
    virtual void PreExecute() {}
    virtual void Execute() = 0;
    virtual void PostExecute() {}
    virtual void EndEvent() {}

    // The version of the save file being read, as the save event has it in force.
    int SaveVersionInForce() const;

private:
    SaveEvent* _saveEvent = nullptr;
    platform::LocalizedString _name;
    platform::LocalizedString _shortDescription;
    std::vector<CharacterParameter> _characterParameters;
    std::vector<ItemParameter> _itemParameters;
    EQuelvarEventPhase _currentPhase = EQuelvarEventPhase::NONE;
};

} // namespace quelvar
