#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class ConsumableRemedium;
class IItem;
class Item;
class Remedium;
class SaveEvent;

// The item list's save record: the item ids, not the asset identifiers.
struct ItemsListWrapper {
    std::vector<std::string> ItemsIDs;

    QUELVAR_JSON_RECORD(ItemsListWrapper, ItemsIDs)
};

// The items of the run, owned or not; ownership is each item's availability.
class ItemList : public TZAsset, public ISaveable {
public:
    // Records written before this save version hold no usable list.
    static constexpr int FIRST_SAVE_VERSION_WITH_ITEMS = 4;

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }

    // Event graphs may append to it.
    std::vector<IItem*> Items;

    // The first listed item with that item id, or none.
    IItem* GetItemOfId(std::string_view itemId) const;
    std::vector<Item*> GetItems() const;
    std::vector<Remedium*> GetRemedies() const;
    std::vector<ConsumableRemedium*> GetConsumableRemedies() const;

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override { Items = _basicItems; }

private:
    template <typename Kind> std::vector<Kind*> ItemsOfKind() const;

    SaveEvent* _saveEvent = nullptr;
    std::vector<IItem*> _basicItems;
};

} // namespace quelvar
