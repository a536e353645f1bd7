/*
 * These tests feed hand-written or freshly serialized records through the run's save file and
 * check what the objects hold afterwards. Load wraps the records with a version and pushes them
 * through the save event; the objects are then read through the fixture. Ids in a record that no
 * longer resolve are the main concern: a lost threat costs one entry, while a lost destination or
 * member undoes the plan or trip together with the reservations it held.
 */
#include "survival/expeditions/ExpeditionFixture.h"

#include "core/save/SaveEvent.h"
#include "platform/json/JsonParse.h"

#include <gmock/gmock.h>

#include <string>

using namespace quelvar;
using namespace quelvar::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ExpeditionRecordsTest : public ExpeditionCampaignTest {
protected:
    // Reads records into the run's file as a load does; the version record comes first.
    void Load(int version, const std::string& records) {
        // The order matters: the text is set first, SendData hands the records to the objects, and
        // FinishLoad closes the load. The callers check their objects only after that.
        auto& save = Run().Get<SaveEvent>("save_run");
        save.SetLoadedData("{SAVE_VERSION:{\"Version\":" + std::to_string(version) + "}," + records + "}");
        save.SendData();
        save.FinishLoad();
    }
};

TEST_F(ExpeditionRecordsTest, ADestinationReadsItsItemsToFindOnlyFromVersionTwoOn) {
    const struct {
        int Version;
        // Given as an asset id, while the record names the item by its item id: "item_soup"
        // resolves to asset_soup.
        const char* Item; // to find after the load
    } cases[] = {{1, "asset_knife"}, {2, "asset_soup"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Version);
        Restart();
        StartOnPlanet();
        // The same record is loaded under both versions. Under 1 its Items entry is passed over
        // and the knife stays; under 2 the soup replaces the knife.
        Load(c.Version,
             R"(dest_cave:{"Enabled":false,"Visited":true,"Threats":["threat_beasts","threat_gone"],)"
             R"("Items":["item_soup"]})");
        auto& cave = Destination("dest_cave");
        EXPECT_FALSE(cave.Enabled());
        EXPECT_TRUE(cave.Visited());
        // Only the known threat survives. The unknown id is dropped with a warning, and the rest
        // of the record is still read.
        EXPECT_THAT(cave.Threats()->Elements, ElementsAre(&Run().Get<ExpeditionThreat>("threat_beasts")));
        EXPECT_TRUE(Run().log.Contains(platform::LogLevel::Warning, "threat_gone"));
        EXPECT_THAT(cave.Items(), ElementsAre(&Run().Get<IItem>(c.Item)))
            << "the authored knife stays before 2";
    }
}

TEST_F(ExpeditionRecordsTest, TheBaysRecordKeepsItsKeysAndComesBackAsItWas) {
    StartOnPlanet();
    Plan("dest_cave", Bo(), {&Knife()});
    auto& data = Bay().RuntimeData();
    // A value other than 0, so that the round trip shows the field is really written and read.
    data.ElapsedExpeditionTime = 2;
    const auto record = Bay().Serialize();
    const auto parsed = platform::json::Parse(record);
    std::vector<std::string> keys;
    // Walks the record in its own order, because ElementsAre below compares the position of the
    // keys as well as their names.
    for (auto entry = parsed.begin(); entry != parsed.end(); ++entry)
        keys.push_back(entry.key());
    EXPECT_THAT(keys, ElementsAre("IsActive", "IsPlanned", "IsOngoing", "IsRepaired", "IsFocusedByDesign",
                                  "ElapsedExpeditionTime", "Level", "ShouldReactivate", "CurrentPlanetDeck",
                                  "PlannedExpedition", "OngoingExpedition", "BlockedPanelTitleTerm",
                                  "BlockedPanelDescriptionTerm", "Destinations"));
    // References are stored as ids: the destination by its asset id, the member and the item by
    // the ids they carry in the game.
    EXPECT_EQ(parsed["PlannedExpedition"].dump(),
              R"({"Destination":"dest_cave","Character":"char_bo","Items":["item_knife"]})");

    Load(2, "system_expedition:" + record);
    EXPECT_TRUE(data.IsPlanned);
    EXPECT_EQ(data.ElapsedExpeditionTime, 2);
    EXPECT_EQ(data.CurrentPlanetDeck, &Planet("planet_one"));
    EXPECT_EQ(data.PlannedExpeditionData.ChosenDestination, &Destination("dest_cave"));
    EXPECT_EQ(data.PlannedExpeditionData.ExpeditionCharacter, &Bo());
    EXPECT_THAT(data.PlannedExpeditionData.ExpeditionItems, ElementsAre(&Knife()));
}

TEST_F(ExpeditionRecordsTest, AnExpeditionOutThatLostItsDestinationComesBackAtLoadWithoutItsEvent) {
    StartOnPlanet();
    Plan("dest_cave", Bo(), {&Knife()});
    // Sends the trip for real, so that the member, suit and knife are away before the damaged
    // record replaces the bay's state.
    Run().EndDay();
    ASSERT_TRUE(Manager().IsExpeditionOngoing());
    // The destination is unknown, but the member and the knife still resolve, which is why both
    // can be brought home.
    Load(2, R"(system_expedition:{"IsActive":true,"IsOngoing":true,"ElapsedExpeditionTime":1,)"
            R"("CurrentPlanetDeck":"planet_one","OngoingExpedition":{"Destination":"dest_gone",)"
            R"("Character":"char_bo","Items":["item_knife"]}})");
    EXPECT_FALSE(Manager().IsExpeditionOngoing());
    EXPECT_EQ(Bay().RuntimeData().ElapsedExpeditionTime, 0);
    EXPECT_FALSE(Away(Bo()));
    EXPECT_FALSE(Missing(Bo()));
    EXPECT_TRUE(Knife().RuntimeData().IsAvailable());
    EXPECT_FALSE(Knife().RuntimeData().IsOnExpedition());
    EXPECT_TRUE(Suit().IsAvailable());
    // The trip is ended without its event, so the counter of the end graph stays at 0 even though
    // the crew and items are back.
    EXPECT_EQ(Counter("ev_trip_ends"), 0);
    EXPECT_TRUE(Run().log.Contains(platform::LogLevel::Error, "lost its destination or member"));
}

TEST_F(ExpeditionRecordsTest, APlanThatLostItsMemberLoadsAsNotPlannedWithItsReservationsReleased) {
    StartOnPlanet();
    // Stands in for the reservation a plan makes. The record is the only link between it and the
    // plan, so the load has to release it once the plan is dropped.
    Knife().Lock();
    Load(
        2,
        R"(system_expedition:{"IsActive":true,"IsPlanned":true,"CurrentPlanetDeck":"planet_one",)"
        R"("PlannedExpedition":{"Destination":"dest_cave","Character":"char_gone","Items":["item_knife"]}})");
    const auto& data = Bay().RuntimeData();
    EXPECT_FALSE(data.IsPlanned);
    EXPECT_EQ(data.PlannedExpeditionData.ChosenDestination, nullptr);
    EXPECT_THAT(data.PlannedExpeditionData.ExpeditionItems, IsEmpty());
    EXPECT_TRUE(Knife().IsLockable());
}

TEST_F(ExpeditionRecordsTest, AThreatKeepsItsFlagUnderValue) {
    StartOnPlanet();
    auto& gas = Run().Get<ExpeditionThreat>("threat_gas");
    // Switched off first, so that the true loaded below is a visible change.
    gas.SetEnabled(false);
    EXPECT_EQ(gas.Serialize(), R"({"Value":false})");
    Load(2, R"(threat_gas:{"Value":true})");
    EXPECT_TRUE(gas.Enabled());
}

} // namespace
