/*
 * Sets up what the rationing tests share: loaded game content, a crew, a rationing manager in a
 * running scene and a pipeline whose night can be run on demand. A test calls StartManager first,
 * then changes stock or statuses through the accessors, rations through the manager and reads the
 * same content objects back. The manager is given the fixture's own data, listeners and pipeline,
 * so a test can inspect the plan directly and count the change notifications.
 */
#pragma once

#include "survival/crew/SurvivalContent.h"

#include "graph/GraphRegistration.h"
#include "graph/events/EventNodeKinds.h"
#include "graph/model/NodeRegistry.h"
#include "platform/assets/AssetReader.h"
#include "platform/loop/RoutineScheduler.h"
#include "platform/loop/Time.h"
#include "platform/scene/Scene.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Remedium.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/rationing/RationingData.h"
#include "survival/rationing/RationingListenerList.h"
#include "survival/rationing/RationingManager.h"

#include <initializer_list>

namespace quelvar::testing {

// Adds the authored character to the authored crew list, as a status event
// that brings someone aboard would.
class TestJoinCrewNode : public FlowNode {
public:
    std::string_view GetID() const override { return "TEST_JoinCrewNode"; }
    void LoadFields(platform::AssetReader& reader) override {
        reader.Reference("_crew", _crew);
        reader.Reference("_joiner", _joiner);
    }
    // Changes the crew while an event graph is running, which is how a test gets a new member in
    // the middle of a night.
    void Execute(NodeCanvas& canvas) override {
        _crew->AddCharToList(_joiner);
        ContinueFlow(OUTPUT_OUT_INDEX, canvas);
    }

private:
    // Execute uses this without a null check, so an asset that holds the node has to set the
    // reference.
    CharacterList* _crew = nullptr;
    Character* _joiner = nullptr;
};

// The survival content plus the rationing fixture's water, status events and
// Eve, a started rationing manager in a running scene, and a night to run.
class RationingTest : public SurvivalContentTest {
protected:
    RationingTest() {
        // Node types, the test's own included, are registered before the folder is loaded, because
        // loading its graphs has to find them.
        RegisterGraphTypes(database, NodeRegistry::Instance());
        NodeRegistry::Instance().Register<TestJoinCrewNode>("TestJoinCrewNode");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/survival/rationing");
        pipeline.OnEnable();
        rationingData.SetIdentity("RationingData", "rationing_data", "RationingData");
        listeners.Register(RationingListenerList::OnRationingChanged::FromFunction([this] { ++changes; }));
    }

    // Adds to the crew list without emptying it, so a caller that has filled the list already
    // passes an empty one.
    RationingManager& StartManager(std::initializer_list<Character*> crew) {
        for (Character* member : crew)
            Crew().AddCharToList(member);
        auto& manager = world.scene->CreateObject("Rationing")
                            .AddComponent<RationingManager>(Crew(), rationingData, listeners, pipeline);
        // Lets the scene start the new component before the test uses the manager.
        world.Step();
        return manager;
    }

    // The routine's status is not checked. Tests read the results straight after this call and so
    // rely on the night ending without a wait.
    void RunNight() { routines.Start(pipeline.NotifyEndOfDay()); }

    CharacterList& Crew() const { return Get<CharacterList>("crew_list"); }
    Character& Cy() const { return Get<Character>("char_cy"); }
    Character& Eve() const { return Get<Character>("char_eve"); }
    ConsumableRemedium& Soup() const { return Get<ConsumableRemedium>("asset_soup"); }
    ConsumableRemedium& Water() const { return Get<ConsumableRemedium>("asset_water"); }
    Remedium& Medkit() const { return Get<Remedium>("asset_medkit"); }
    CharacterStatus& Status(std::string_view guid) const { return Get<CharacterStatus>(guid); }

    // The id must name a need the member has, since the result of the lookup is used unchecked.
    static float Need(const Character& member, std::string_view needId) {
        return member.RuntimeData().GetNeedById(needId)->Value();
    }

    // The pipeline, the data and the listeners stand above the scene, so they are destroyed after
    // it and outlive the manager that was given them.
    EndOfDayListenerList pipeline;
    RationingData rationingData;
    RationingListenerList listeners;
    int changes = 0;
    SurvivalScene world;
    platform::Time time;
    platform::RoutineScheduler routines{time};
};

} // namespace quelvar::testing
