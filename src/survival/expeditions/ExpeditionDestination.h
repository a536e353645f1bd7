/*
 * Describes one expedition destination as two sets of values: the authored ones, filled by Load
 * and read through getters, and the run's own, which start as a copy and which callers may change.
 * Serialize and Deserialize carry just the second set. Enabling the asset resets that copy and
 * registers the object with the save event; disabling it takes the registration back.
 */
#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "graph/values/NodeList.h"
#include "platform/json/JsonRecord.h"
#include "platform/l10n/LocalizedString.h"
#include "survival/crew/AuthoredSprite.h"
#include "survival/expeditions/ExpeditionThreat.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quelvar {

class ExpeditionEvent;
class IItem;
class Resource;
class SaveEvent;

// The saved form of DynamicData: threats by their ID, items by their ItemId. Authored values are
// not in it, so a changed name or event takes effect in existing saves too.
struct ExpeditionDestinationWrapper {
    bool Enabled = false;
    bool Visited = false;
    std::vector<std::string> Threats;
    std::vector<std::string> Items;

    QUELVAR_JSON_RECORD(ExpeditionDestinationWrapper, Enabled, Visited, Threats, Items)
};

using ThreatNodeList = TypedList<ExpeditionThreat>;

// A place on a planet an expedition can go to: what may be found there, what
// threatens there, and the event run for an expedition sent there.
class ExpeditionDestination : public TZAsset, public ISaveable {
public:
    // The first save version whose destination records hold the items to find.
    static constexpr int ITEMS_RECORD_VERSION = 2;

    void Load(platform::AssetReader& reader) override;
    // Resetting comes first so that the object being registered already holds its authored start
    // values.
    void OnEnable() override {
        ResetData();
        Register();
    }
    void OnDisable() override { Unregister(); }

    const std::string& StaticId() const { return _staticData.Id; }
    const platform::LocalizedString& DestinationName() const { return _staticData.Name; }
    const platform::LocalizedString& Description() const { return _staticData.Description; }
    ExpeditionEvent* Event() const { return _staticData.Event; }
    int RequiredSystemLevel() const { return _staticData.RequiredSystemLevel; }
    int AmountOfClocks() const { return _staticData.AmountOfClocks; }
    std::optional<platform::Sprite> DestinationSprite() const { return _staticData.Sprite.Get(); }
    const std::string& DestinationSpriteName() const { return _staticData.Sprite.Name(); }
    // Handed out from the authored data; there is no copy per run, unlike for the items.
    const std::vector<Resource*>& ResourcesToFind() const { return _staticData.ResourcesToFind; }

    bool Enabled() const { return _dynamicData.Enabled; }
    void SetEnabled(bool enabled) { _dynamicData.Enabled = enabled; }
    bool Visited() const { return _dynamicData.Visited; }
    void SetVisited(bool visited) { _dynamicData.Visited = visited; }
    // The run's own list: graphs that change it change the destination.
    const std::shared_ptr<ThreatNodeList>& Threats() const { return _dynamicData.Threats; }
    // The items still to find.
    std::vector<IItem*>& Items() { return _dynamicData.Items; }
    const std::vector<IItem*>& Items() const { return _dynamicData.Items; }

    std::string Serialize() const override;
    // Unknown threats and items are logged and left out.
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    // The save system knows the destination by its asset Guid; StaticId is a separate authored
    // identifier, which the expedition statistics use.
    std::string ID() const override { return Guid(); }
    void ResetData() override;

private:
    struct StaticData {
        std::string Id;
        platform::LocalizedString Name;
        platform::LocalizedString Description;
        std::vector<IItem*> ItemsToFind;
        std::vector<Resource*> ResourcesToFind;
        std::vector<ExpeditionThreat*> Threats;
        int AmountOfClocks = 0;
        AuthoredSprite Sprite;
        ExpeditionEvent* Event = nullptr;
        bool Enabled = true;
        int RequiredSystemLevel = 1;
        // The start value for the run's own flag; SetVisited leaves it alone.
        bool Visited = false;
    };
    struct DynamicData {
        bool Enabled = true;
        // Starts as an empty list, not null, because Serialize and Deserialize follow the pointer
        // without a test.
        std::shared_ptr<ThreatNodeList> Threats = std::make_shared<ThreatNodeList>();
        std::vector<IItem*> Items;
        bool Visited = false;
    };

    template <typename T> T* Resolve(const std::string& id, std::string_view field) const;

    // May be null: the destination is then not registered, and no saved identifier can be
    // resolved.
    SaveEvent* _saveEvent = nullptr;
    StaticData _staticData;
    DynamicData _dynamicData;
};

} // namespace quelvar
