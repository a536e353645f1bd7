#pragma once

#include "core/save/SaveEvent.h"
#include "graph/events/EventNodeKinds.h"
#include "graph/events/ExpeditionManagerService.h"
#include "graph/support/GraphTest.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/items/IItem.h"

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quelvar::testing {

// Sets the result of the condition event it runs for to its authored
// "result", and records whether that evaluation was for a scheduled day.
class TestConditionResultNode : public FlowNode {
public:
    std::string_view GetID() const override { return "TEST_ConditionResultNode"; }
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    int32_t Runs() const { return _runs; }
    bool SawScheduled() const { return _sawScheduled; }

private:
    bool _result = true;
    bool _sawScheduled = false;
    int32_t _runs = 0;
};

// Stands in for the survival scene's expedition manager.
class FakeExpeditionManager : public IExpeditionManagerService, public platform::Trackable {
public:
    Character* GetExpeditionCharacter() override { return Traveller; }
    std::vector<IItem*> GetExpeditionItems() override { return {}; }

    Character* Traveller = nullptr;
};

// A graph test over the small run of tests/fixtures/graph/common (its save
// event "save_run" with its registry, crew members "char_ana" and "char_ben",
// item "asset_rope", statuses) loaded before the test's own folders.
class EventGraphTest : public GraphTest {
public:
    template <typename T> T& Asset(std::string_view guid) {
        auto* asset = _database.Find<T>(guid);
        if (!asset) throw std::runtime_error("no fixture asset " + std::string(guid) + " of that type");
        return *asset;
    }
    SaveEvent& Save() { return Asset<SaveEvent>("save_run"); }
    Character& Ana() { return Asset<Character>("char_ana"); }
    Character& Ben() { return Asset<Character>("char_ben"); }
    IItem& Rope() { return Asset<IItem>("asset_rope"); }
    CharacterStatus& Status(std::string_view guid) { return Asset<CharacterStatus>(guid); }

    // Reads a save text as a load of the file does.
    void Load(const std::string& text);

    void InstallEventManager() { EventManagerService::Install(_eventManager, _eventManager.LifetimeToken()); }
    void InstallExpeditionManager(Character* traveller);

protected:
    explicit EventGraphTest(std::initializer_list<std::string_view> folders);
    ~EventGraphTest() override;

    FakeExpeditionManager _expeditionManager;
};

} // namespace quelvar::testing
