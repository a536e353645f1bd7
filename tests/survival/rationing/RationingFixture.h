#pragma once

#include "survival/crew/SurvivalContent.h"

#include "graph/GraphRegistration.h"
#include "graph/model/NodeRegistry.h"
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

// The survival content plus the rationing fixture's water, status events and
// Eve, a started rationing manager in a running scene, and a night to run.
class RationingTest : public SurvivalContentTest {
protected:
    RationingTest() {
        RegisterGraphTypes(database, NodeRegistry::Instance());
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/survival/rationing");
        pipeline.OnEnable();
        rationingData.SetIdentity("RationingData", "rationing_data", "RationingData");
        listeners.Register(RationingListenerList::OnRationingChanged::FromFunction([this] { ++changes; }));
    }

    RationingManager& StartManager(std::initializer_list<Character*> crew) {
        for (Character* member : crew)
            Crew().AddCharToList(member);
        auto& manager = world.scene->CreateObject("Rationing")
                            .AddComponent<RationingManager>(Crew(), rationingData, listeners, pipeline);
        world.Step();
        return manager;
    }

    void RunNight() { routines.Start(pipeline.NotifyEndOfDay()); }

    CharacterList& Crew() const { return Get<CharacterList>("crew_list"); }
    Character& Cy() const { return Get<Character>("char_cy"); }
    Character& Eve() const { return Get<Character>("char_eve"); }
    ConsumableRemedium& Soup() const { return Get<ConsumableRemedium>("asset_soup"); }
    ConsumableRemedium& Water() const { return Get<ConsumableRemedium>("asset_water"); }
    Remedium& Medkit() const { return Get<Remedium>("asset_medkit"); }
    CharacterStatus& Status(std::string_view guid) const { return Get<CharacterStatus>(guid); }

    static float Need(const Character& member, std::string_view needId) {
        return member.RuntimeData().GetNeedById(needId)->Value();
    }

    EndOfDayListenerList pipeline;
    RationingData rationingData;
    RationingListenerList listeners;
    int changes = 0;
    SurvivalScene world;
    platform::Time time;
    platform::RoutineScheduler routines{time};
};

} // namespace quelvar::testing
