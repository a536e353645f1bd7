// Every survival event of the content's registry, forced onto a day and answered with each card
// that can be picked: the tapped card is taken and its night runs without an error. The table is
// read from the registry, so an event added to it joins the table.
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "graph/events/SurvivalEvent.h"
#include "platform/random/Random.h"
#include "platform/scene/Find.h"
#include "station/event/EventView.h"
#include "station/registry/SurvivalReferenceList.h"
#include "survival/items/ItemList.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

const std::filesystem::path ASSETS = std::filesystem::path(QUELVAR_CONTENT_DIR) / "assets";

// The survival events the registry lists, read from the content's files as they stand.
std::vector<std::string> RegistryEvents() {
    std::vector<std::string> events;
    for (const auto& file : std::filesystem::directory_iterator(ASSETS)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const auto assets = nlohmann::json::parse(in, nullptr, false);
        if (!assets.is_array()) continue;
        for (const auto& asset : assets)
            if (asset.value("guid", "") == "survival_registry")
                for (const auto& event : asset.value("_survivalEvents", nlohmann::json::array()))
                    events.push_back(event.get<std::string>());
    }
    return events;
}

struct ForcedCase {
    std::string Event;
    int32_t Card;
};

void PrintTo(const ForcedCase& row, std::ostream* out) {
    *out << row.Event << " card " << row.Card;
}

std::vector<ForcedCase> Cases() {
    std::vector<ForcedCase> cases;
    for (const auto& event : RegistryEvents())
        for (int32_t card = 0; card < ChoiceCardsController::CARD_COUNT; ++card)
            cases.push_back({event, card});
    return cases;
}

class ForcedEvent : public ::testing::TestWithParam<ForcedCase> {};

// A quiet first day, then the event forced on day two whatever its condition says.
TEST_P(ForcedEvent, TheTappedCardIsTakenAndItsNightRunsWithoutAnError) {
    const auto& [event, card] = GetParam();
    platform::Random::Seed(TestSeed(1));
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent());
    SurvivalAutopilot pilot(run, {&run.Get<SurvivalData>("survival_data"),
                                  &run.Get<CharacterList>("crew_list"), &run.Get<ItemList>("item_list")});
    StartWithFirstDay(run, [&run] { run.StartNewGame(); });
    run.Get<Scheduler>("scheduler").ScheduleEvent(run.Get<SurvivalEvent>(event), 1, 1, {}, {}, true, true);
    pilot.PlayDay();
    pilot.EndDay();
    ASSERT_EQ(run.TodaysEvent(), event) << "day two";

    pilot.TapProp("StarlogComputer");
    pilot.TapWidget("StarlogWindow", "Close");
    pilot.TapProp("EventComputer");
    auto& cards = platform::FindFirst<EventView>()->Cards();
    const auto& tapped = cards.Card(card);
    if (!tapped.Enabled() || !tapped.Interactable()) GTEST_SKIP() << "no card to pick at " << card;
    pilot.TapWidget("EventWindow", "Card" + std::to_string(card));
    ASSERT_EQ(cards.GetPlayerChoice(), &tapped);
    pilot.TapWidget("EventWindow", "Accept");
    NameTomorrow(run);
    pilot.EndDay();
    EXPECT_GE(run.Get<SurvivalData>("survival_data").CurrentDay, 3) << "the night moves the day on";
    EXPECT_THAT(run.log.Texts(platform::LogLevel::Error), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registry, ForcedEvent, ::testing::ValuesIn(Cases()), [](const auto& info) {
    return info.param.Event + "_Card" + std::to_string(info.param.Card);
});

// The table's list is the registry the game loads.
TEST(ForcedEventTable, HoldsEverySurvivalEventOfTheRegistry) {
    TempFolder folder;
    const CampaignRun run(folder.Path(), GameContent());
    std::vector<std::string> loaded;
    for (const auto* event : run.Get<SurvivalReferenceList>("survival_registry").SurvivalEvents)
        if (event) loaded.push_back(event->Guid());
    EXPECT_THAT(RegistryEvents(), ::testing::UnorderedElementsAreArray(loaded));
    EXPECT_FALSE(loaded.empty());
}

} // namespace
