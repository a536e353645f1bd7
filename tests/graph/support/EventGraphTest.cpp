/*
 * Prepares the setting for tests that run events: asset types and node classes are registered,
 * then the common fixtures and the test's own folders are loaded. It also puts save text through
 * the save event and supplies the node that decides a condition event's result.
 */
#include "graph/support/EventGraphTest.h"

#include "core/save/SaveRegistration.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/model/NodeRegistry.h"
#include "nodes/items/ItemNodeRegistration.h"
#include "platform/assets/AssetReader.h"
#include "station/registry/RegistryRegistration.h"
#include "survival/crew/CrewRegistration.h"
#include "survival/expeditions/ExpeditionRegistration.h"
#include "survival/items/ItemRegistration.h"

namespace quelvar::testing {

void TestConditionResultNode::Execute(NodeCanvas&) {
    ++_runs;
    // Casting to a reference throws std::bad_cast when the parent event is not a ConditionEvent,
    // so a misplaced node fails loudly.
    auto& condition = dynamic_cast<ConditionEvent&>(*ParentEvent());
    _sawScheduled = condition.IsEventScheduled();
    condition.SetResult(_result);
}

void TestConditionResultNode::LoadFields(platform::AssetReader& reader) {
    _result = reader.Required<bool>("result");
}

EventGraphTest::EventGraphTest(std::initializer_list<std::string_view> folders) {
    NodeRegistry::Instance().Register<TestConditionResultNode>("TestConditionResultNode");
    RegisterItemNodeClasses(NodeRegistry::Instance());
    RegisterSaveTypes(_database);
    RegisterCrewTypes(_database);
    RegisterItemTypes(_database);
    RegisterExpeditionTypes(_database);
    RegisterRegistryTypes(_database);
    // Loading comes after the registrations above, and the common folder before the test's own.
    LoadFixtures("common");
    for (const auto folder : folders)
        LoadFixtures(folder);
}

EventGraphTest::~EventGraphTest() {
    // Runs before the member is destroyed, so the service is not left pointing at a dead object.
    ExpeditionManagerService::Uninstall(_expeditionManager);
}

void EventGraphTest::InstallExpeditionManager(Character* traveller) {
    _expeditionManager.Traveller = traveller;
    ExpeditionManagerService::Install(_expeditionManager, _expeditionManager.LifetimeToken());
}

void EventGraphTest::Load(const std::string& text) {
    Save().SetLoadedData(text);
    Save().SendData();
    Save().FinishLoad();
}

} // namespace quelvar::testing
