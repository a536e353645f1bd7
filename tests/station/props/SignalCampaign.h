#pragma once

#include "platform/scene/Find.h"
#include "station/event/EventView.h"
#include "station/props/StationScene.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/decks/DeckList.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quelvar::testing {

// A new game whose every day asks the signal question of the fixture campaign: a heading, a
// text and a picture, then the yes and no cards; the report tells the answer, and answering
// yes costs a mineral.
class SignalCampaignTest : public ::testing::Test {
protected:
    SignalCampaignTest() : run(folder.Path()), station(run) {
        auto& scheduler = run.Get<Scheduler>("scheduler");
        scheduler.SetMissionEvents(scheduler.SurvivalConfigureEvent(), scheduler.InitialEvent(),
                                   &run.Get<DeckList>("question_decks"));
        run.StartNewGame();
    }

    SurvivalData& Data() { return run.Get<SurvivalData>("survival_data"); }
    static EventView& EventWindow() { return *platform::FindFirst<EventView>(); }

    void ReadJournal() {
        station.TapProp("StarlogComputer");
        station.TapWidget("StarlogWindow", "Close");
    }

    // Opens the event computer, picks the card and accepts it.
    void Answer(const std::string& card) {
        station.TapProp("EventComputer");
        station.TapWidget("EventWindow", card);
        station.TapWidget("EventWindow", "Accept");
    }

    bool Shown(const std::string& window, const std::string& path) const {
        const auto* widget = station.WindowWidget(window, path);
        return widget && widget->IsVisibleInHierarchy();
    }

    const DayEventContentList& DayLog(int day) const {
        return QuelvarEventManager::Instance()->DayEventContentLists().at(static_cast<size_t>(day - 1));
    }

    TempFolder folder;
    CampaignRun run;
    StationScene station;
};

} // namespace quelvar::testing
