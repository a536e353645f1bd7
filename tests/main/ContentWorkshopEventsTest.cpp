// The workshop's events in the game's content: the power cut, the suit's overhaul, the fire
// on the bench and the quartermaster's count, each put on tomorrow and answered by taps.
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "graph/events/SurvivalEvent.h"
#include "platform/random/Random.h"
#include "platform/scene/Find.h"
#include "station/event/EventContent.h"
#include "station/event/EventView.h"
#include "survival/crafting/CraftingData.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemList.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"
#include "survival/scheduler/ScheduledDay.h"
#include "survival/scheduler/Scheduler.h"
#include "survival/systems/SuitData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::testing;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr const char* YES = "Card2";
constexpr const char* NO = "Card3";
constexpr int SEED = 1;

class ContentWorkshopEvents : public ::testing::Test {
protected:
    ContentWorkshopEvents()
        : run(folder.Path(), GameContent()),
          pilot(run, {&run.Get<SurvivalData>("survival_data"), &run.Get<CharacterList>("crew_list"),
                      &run.Get<ItemList>("item_list")}) {
        platform::Random::Seed(TestSeed(SEED));
        StartWithFirstDay(run, [this] { run.StartNewGame(); });
    }

    // Makes the event tomorrow's only one, plays today by the autopilot's rule and runs the
    // night: the event's question stands in the event window.
    void PlayTomorrow(const std::string& guid) {
        auto& scheduler = run.Get<Scheduler>("scheduler");
        auto& event = run.Get<SurvivalEvent>(guid);
        scheduler.ScheduleEvent(event, 1, 1, {}, {}, true, false);
        auto* tomorrow = scheduler.GetNextScheduledDay();
        ASSERT_NE(tomorrow, nullptr);
        std::vector<const QuelvarEvent*> others;
        for (const auto& entry : tomorrow->SurvivalEvents())
            if (entry.Event != &event) others.push_back(entry.Event);
        for (const auto* other : others)
            tomorrow->RemoveSurvivalEvent(other);
        pilot.PlayDay();
        pilot.EndDay();
    }

    // A day in between, whose quiet question touches neither the stores nor the workshop.
    void PlayOtherDay() { PlayTomorrow("event_quiet_day"); }

    // The headings and texts the event window shows, in order.
    static std::vector<std::string> Question() {
        std::vector<std::string> shown;
        for (const auto& content : platform::FindFirst<EventView>()->CurrentContent())
            if (const auto* text = dynamic_cast<TextContent*>(content.Get()))
                shown.push_back(text->CurrentText());
        return shown;
    }

    // Answers by taps and runs the night, with a quiet day after it unless one is planned: the
    // journal lines the night wrote, which open the new day's page.
    std::vector<std::string> Answer(const char* card) {
        pilot.TapProp("StarlogComputer");
        pilot.TapWidget("StarlogWindow", "Close");
        pilot.TapProp("EventComputer");
        pilot.TapWidget("EventWindow", card);
        pilot.TapWidget("EventWindow", "Accept");
        NameTomorrow(run);
        pilot.EndDay();
        return JournalOf(Day());
    }

    static std::vector<std::string> JournalOf(int day) {
        std::vector<std::string> lines;
        for (const auto& record : QuelvarEventManager::Instance()
                                      ->DayEventContentLists()
                                      .at(static_cast<size_t>(day - 1))
                                      .EventContentList())
            if (record.ContentType == EEventContentType::TEXT) lines.push_back(record.ShownText());
        return lines;
    }

    int Day() const { return run.Get<SurvivalData>("survival_data").CurrentDay; }
    PlayerResources& Store() const { return run.Get<PlayerResources>("player_resources"); }
    int Amount(const char* resource) const { return Store().GetResourceValue(run.Get<Resource>(resource)); }
    void SetAmount(const char* resource, int amount) const {
        Store().SetResource(run.Get<Resource>(resource), amount);
    }
    CraftingData& Workshop() const { return run.Get<CraftingData>("system_crafting"); }
    IItem& Kit() const { return run.Get<IItem>("item_asset_patch_kit"); }

    // What the workshop screen's confirm does for a patch kit.
    void PlanKit() const {
        auto& data = Workshop().RuntimeData();
        data.PlannedCraftingActionData = {EPlannedCraftingAction::CRAFT, &Kit(), nullptr};
        data.IsPlanned = true;
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& entry : run.log.Entries())
            if (entry.Level == platform::LogLevel::Error) errors.push_back(entry.Text);
        return errors;
    }

    TempFolder folder;
    CampaignRun run;
    SurvivalAutopilot pilot;
};

// Rerouting pays 3 of the 12 power cells; leaving it (or lacking the power) darkens the
// workshop with its own reason until the repair two nights on.
TEST_F(ContentWorkshopEvents, ThePowerCutCostsPowerOrDarkensTheWorkshopUntilTheRepair) {
    struct Case {
        const char* Card;
        int Power;
        int PowerAfter;
        bool Dark;
        const char* Line;
    };
    for (const Case& c :
         {Case{YES, 12, 9, false, "The bus is rerouted and the workshop hums again. The cells hold 9 power."},
          Case{YES, 2, 2, true, "The workshop stays dark until someone splices a new bus. Give it two days."},
          Case{NO, 12, 12, true,
               "The workshop stays dark until someone splices a new bus. Give it two days."}}) {
        SCOPED_TRACE(std::string(c.Card) + " with " + std::to_string(c.Power));
        PlayTomorrow("event_power_cut");
        EXPECT_THAT(Question(),
                    Contains("A bus in the workshop wall has burnt through. Rerouting it takes 3 power "
                             "from the cells; they hold " +
                             std::to_string(Amount("res_power")) + ". Reroute it tonight?"));
        SetAmount("res_power", c.Power);
        EXPECT_THAT(Answer(c.Card), Contains(c.Line));
        EXPECT_EQ(Amount("res_power"), c.PowerAfter);
        EXPECT_EQ(Workshop().IsAvailable(), !c.Dark);
        if (!c.Dark) continue;
        EXPECT_EQ(Workshop().RuntimeData().BlockedPanel.Title.Term, "WORKSHOP_DARK_TITLE");
        PlayOtherDay();
        EXPECT_FALSE(Workshop().IsAvailable()) << "dark for two days";
        PlayOtherDay();
        EXPECT_TRUE(Workshop().IsAvailable()) << "the repair comes on the second night";
        EXPECT_THAT(JournalOf(Day()),
                    Contains("A new bus is spliced in. The workshop's lamps come back on."));
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

// With sealant the suit goes up a rating; short of it, down one; left alone, back to its base.
TEST_F(ContentWorkshopEvents, TheOverhaulRaisesLowersOrResetsTheSuitsRating) {
    struct Case {
        const char* Card;
        int Chemicals;
        int LevelBefore;
        int LevelAfter;
        int ChemicalsAfter;
        const char* Line;
    };
    auto& suit = run.Get<SuitData>("system_suit");
    for (const Case& c :
         {Case{YES, 6, 1, 2, 3, "New seals, tested twice. The suit is rated 2."},
          Case{YES, 2, 2, 1, 2,
               "The sealant runs out half-way. The suit goes back together worse than before: "
               "rated 1."},
          Case{NO, 6, 2, 1, 6,
               "Nobody touches the seals and they perish. The suit is back to its "
               "base rating."}}) {
        SCOPED_TRACE(std::string(c.Card) + " with " + std::to_string(c.Chemicals));
        PlayTomorrow("event_overhaul");
        EXPECT_THAT(Question(),
                    Contains("The suit's seals have gone hard. An overhaul takes 3 chemicals of sealant; "
                             "the stores hold " +
                             std::to_string(Amount("res_chemical")) + ". Overhaul the suit?"));
        SetAmount("res_chemical", c.Chemicals);
        suit.SetSystemLevel(c.LevelBefore);
        EXPECT_THAT(Answer(c.Card), Contains(c.Line));
        EXPECT_EQ(suit.SystemLevel(), c.LevelAfter);
        EXPECT_EQ(Amount("res_chemical"), c.ChemicalsAfter);
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

// A patch kit under way burns with what it cost, and the workshop stands idle; an empty bench
// loses nothing. Venting takes 4 from one of the three lockers and says what is left in it.
TEST_F(ContentWorkshopEvents, TheFireEndsTheKitUnderWayAndVentingEmptiesOneLocker) {
    PlanKit();
    PlayTomorrow("event_workshop_fire");
    EXPECT_EQ(Amount("res_mineral"), 6) << "the kit's 2 minerals went into the job";
    EXPECT_FALSE(Workshop().RuntimeData().IsOngoing) << "the fire stopped the job";
    EXPECT_THAT(Question(),
                ElementsAre("Fire in the workshop", "The half-made patch kit on the bench is ash, and "
                                                    "with it 2 minerals and 1 power. Fight the fire?"));
    EXPECT_THAT(Answer(YES), Contains("The fire is out. Everyone coughs for a day."));
    EXPECT_FALSE(Kit().BaseRuntimeData().IsAvailable()) << "no kit came off the bench";

    PlayTomorrow("event_workshop_fire");
    EXPECT_THAT(Question(), Contains("The bench was empty. For now only the paint burns. Fight the fire?"));
    const std::vector<int> before{Amount("res_chemical"), Amount("res_mineral"), Amount("res_power")};
    const auto journal = Answer(NO);
    const std::vector<int> after{Amount("res_chemical"), Amount("res_mineral"), Amount("res_power")};
    int burnt = -1;
    for (int i = 0; i < 3; ++i)
        if (after[static_cast<size_t>(i)] != before[static_cast<size_t>(i)]) {
            EXPECT_EQ(burnt, -1) << "only one locker burns";
            burnt = i;
        }
    ASSERT_NE(burnt, -1);
    EXPECT_EQ(after[static_cast<size_t>(burnt)], before[static_cast<size_t>(burnt)] - 4);
    EXPECT_THAT(journal,
                Contains("Venting the room saves the hull, but one locker goes out with the air. " +
                         std::to_string(after[static_cast<size_t>(burnt)]) + " units are left in it."));
    EXPECT_THAT(Errors(), IsEmpty());
}

// A refit of the workshop under way is past the fire's reach: it says so, and the refit runs on.
TEST_F(ContentWorkshopEvents, TheFireLeavesARefitUnderWayGoingOn) {
    auto& data = Workshop().RuntimeData();
    data.PlannedCraftingActionData = {EPlannedCraftingAction::UPGRADE, nullptr, &Workshop()};
    data.IsPlanned = true;
    PlayTomorrow("event_workshop_fire");
    EXPECT_THAT(Question(),
                Contains("The flames lick the refit on the bench, but the frame holds and the work "
                         "goes on. Fight the fire?"));
    EXPECT_TRUE(data.IsOngoing);
    for (int night = 0; night < 3; ++night)
        PlayOtherDay();
    EXPECT_FALSE(data.IsOngoing) << "the refit ran its two or three nights out";
    EXPECT_THAT(Errors(), IsEmpty());
}

// The count reads the stores and the workshop's record of this run; stripping the kit that
// came off the bench gives its 2 chemicals and 1 mineral back, and without a kit nothing.
TEST_F(ContentWorkshopEvents, TheQuartermasterCountsTheWorkshopsRecordAndStripsTheKit) {
    PlanKit();
    for (int night = 0; night < 3; ++night)
        PlayOtherDay();
    ASSERT_TRUE(Kit().BaseRuntimeData().IsAvailable()) << "the kit came off the bench on the third night ";
    SetAmount("res_chemical", 5);
    SetAmount("res_mineral", 7);
    SetAmount("res_power", 11);
    PlayTomorrow("event_quartermaster");
    const auto question = Question();
    EXPECT_THAT(question, Contains("Stores: 5 chemicals, 7 minerals, 11 power."));
    EXPECT_THAT(question,
                Contains(::testing::StartsWith("Workshop jobs this run: 1 made, 0 stripped, 0 system refits. "
                                               "Made over every run: ")));
    EXPECT_THAT(Answer(YES), Contains("The patch kit comes apart into 2 chemicals and 1 minerals."));
    EXPECT_FALSE(Kit().BaseRuntimeData().IsAvailable());
    EXPECT_EQ(Amount("res_chemical"), 7);
    EXPECT_EQ(Amount("res_mineral"), 8);

    PlayTomorrow("event_quartermaster");
    EXPECT_THAT(Answer(YES), Contains("There is no patch kit aboard to strip."));
    EXPECT_EQ(Amount("res_chemical"), 7);
    EXPECT_THAT(Errors(), IsEmpty());
}

} // namespace
