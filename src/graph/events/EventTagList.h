#pragma once

#include "core/base/GuidPrefixes.h"
#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"

#include <string>
#include <vector>

namespace quelvar {

class EventTag;
class SaveEvent;

// A saved list of identifiers; the tag list and the active-deck list both use it.
struct StringListWrapper {
    std::vector<std::string> List;

    QUELVAR_JSON_RECORD(StringListWrapper, List)
};

// The run's forbidden event tags: a survival event carrying one stays out of
// the decks. The dirty flag tells the scheduler to sort the decks again.
class EventTagList : public TZAsset, public ISaveable {
public:
    static constexpr std::string_view EVENT_TAG_LIST_GUID_PREFIX = GuidPrefixes::EVENT_TAG_LIST;

    std::string GuidPrefix() const override { return std::string(EVENT_TAG_LIST_GUID_PREFIX); }

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }

    // Each change sets the list dirty; one that changes nothing leaves it clean.
    void AddTag(EventTag* tag);
    void RemoveTag(const EventTag* tag);
    void ClearTagList();
    bool IsTagOnList(const EventTag* tag) const;
    void SetAsClean() { _isDirty = false; }

    // May hold empty entries: identifiers a loaded save did not resolve.
    const std::vector<EventTag*>& EventTags() const { return _eventTags; }
    bool IsDirty() const { return _isDirty; }

    std::string Serialize() const override;
    // Appends the saved tags without the duplicate test and sets the list dirty.
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override { ClearTagList(); }

private:
    SaveEvent* _saveEvent = nullptr;
    bool _isDirty = false;
    std::vector<EventTag*> _eventTags;
};

} // namespace quelvar
