/*
 * Checks the table that turns a saved identifier into the asset it names: which key each kind of
 * asset gets, what happens when two assets claim one key, and how loading a save behaves when an
 * identifier is unknown. Build fills the table and Destroy empties it, so a lookup works only
 * between the two. The duplicate test fills a registry of its own by hand, while the others use
 * the one from the fixture content.
 */
#include "survival/crew/SurvivalContent.h"

#include "graph/events/EventTag.h"
#include "station/registry/SurvivalReferenceList.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/items/IItem.h"
#include "survival/items/Resource.h"

#include <gtest/gtest.h>

#include <string>

using namespace quelvar;
using namespace quelvar::testing;
using platform::EngineException;
using platform::LogLevel;

namespace {

class SurvivalReferenceListTest : public SurvivalContentTest {
protected:
    SurvivalReferenceList& Registry() const { return Get<SurvivalReferenceList>("survival_registry"); }

    // The registry's lists hold pointers, so the caller must keep the returned asset in a local
    // that outlives the registry's use of it.
    template <typename T> static T Named(std::string guid, std::string name) {
        T asset;
        asset.SetIdentity("Test", std::move(guid), std::move(name));
        return asset;
    }

    // Turns the exception of a failed lookup into its text, so that a test can compare the exact
    // message; "found" means nothing was thrown.
    static std::string LookupError(SurvivalReferenceList& registry, const std::string& id) {
        try {
            registry.GetReferenceObjectByGUID(id);
        } catch (const EngineException& error) {
            return error.what();
        }
        return "found";
    }
};

TEST_F(SurvivalReferenceListTest, EachKindIsKeyedByTheIdentifierItsRecordsWrite) {
    auto& registry = Registry();
    registry.Build();
    EXPECT_EQ(registry.GetReferenceObjectByGUID("status_hungry"), &Get<CharacterStatus>("status_hungry"));
    EXPECT_EQ(registry.GetReferenceObjectByGUID("char_bo"), &Bo());
    // Items and resources have a key apart from their asset guid: the asset asset_soup is found as
    // item_soup, and its guid is no key at all, as the failed lookups below show.
    EXPECT_EQ(registry.GetReferenceObjectByGUID("item_soup"), &Get<IItem>("asset_soup"));
    EXPECT_EQ(registry.GetReferenceObjectByGUID("resource_power"), &Get<Resource>("res_power"));
    EXPECT_EQ(LookupError(registry, "asset_soup"), "There is no asset_soup in dictionary");
    EXPECT_EQ(LookupError(registry, "res_power"), "There is no res_power in dictionary");

    registry.Destroy();
    EXPECT_EQ(LookupError(registry, "char_bo"), "There is no char_bo in dictionary");
    registry.Build();
    EXPECT_EQ(registry.GetReferenceObjectByGUID("char_bo"), &Bo());
}

TEST_F(SurvivalReferenceListTest, TheFirstAssetUnderAKeyStaysAndEachKindReportsTheRefusal) {
    SurvivalReferenceList registry;
    auto status = Named<CharacterStatus>("shared_id", "Status");
    auto character = Named<Character>("shared_id", "Crewman");
    auto storm = Named<EventTag>("tag_a", "Storm");
    // Tags are keyed by name with the prefix etag_, so tag_a and tag_b clash on etag_Storm
    // although their guids differ.
    auto stormAgain = Named<EventTag>("tag_b", "Storm");
    auto goal = Named<CharacterStatus>("goal_1", "Survive");
    auto goalAgain = Named<CharacterStatus>("goal_1", "SurviveCopy");
    registry.Characters = {&character};
    registry.CharacterStatuses = {&status};
    registry.Tags = {&storm, &stormAgain};
    registry.Goals = {&goal, &goalAgain};
    // Clearing the log first makes the count of three cover this Build alone: one refusal each for
    // the character, the tag and the goal.
    log.Clear();
    registry.Build();

    EXPECT_EQ(registry.GetReferenceObjectByGUID("shared_id"), &status)
        << "statuses are added before characters";
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "Duplicate ID. Object in dictionary: Status, Object which was tried to added: Crewman"));
    EXPECT_EQ(registry.GetReferenceObjectByGUID("etag_Storm"), &storm);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 3u);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "Duplicate ID of tag when adding to SurvivalReferenceList dictionary. Key: etag_Storm"));
    EXPECT_EQ(registry.GetReferenceObjectByGUID("goal_1"), &goal);
    // Being the last error also shows that goals are added after characters and tags.
    EXPECT_EQ(log.Texts(LogLevel::Error).back(), "SurviveCopy")
        << "goals and events report the refused name alone";
}

TEST_F(SurvivalReferenceListTest, ASaveNamingADeletedItemLosesOnlyThatEntryAndIsKeptBeforeTheNextSave) {
    // The unknown item_rope stands in the first record, so a reader that gave up there would never
    // reach char_bo.
    Save().SetLoadedData(
        R"({item_list:{"ItemsIDs":["item_rope"]},char_bo:{"ID":"char_bo","CurrentStatusesID":[]}})");
    // An unknown identifier counts as a warning and not as a failed record, which is why SendData
    // still returns true.
    EXPECT_TRUE(Save().SendData()) << "every record was read";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "There is no item_rope in dictionary"));
    EXPECT_TRUE(Save().WriteWouldLoseData()) << "the file still holds the entry the game left out";
    EXPECT_TRUE(Bo().RuntimeData().CurrentStatuses().empty()) << "the other record was read";

    // After the scene's start the table is gone, and so is every identifier.
    Save().FinishLoad();
    EXPECT_EQ(LookupError(Registry(), "char_bo"), "There is no char_bo in dictionary");
}

} // namespace
