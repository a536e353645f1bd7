/*
 * Tests the list of event tags in three ways: through its own methods, through a save and load,
 * and through graph nodes that change or query it. All tests share the deck fixtures, in which the
 * list, the tags and the save event are found by guid. The dirty flag is followed throughout, and
 * it is up to the caller to reset it with SetAsClean.
 */
#include "graph/events/EventTagList.h"
#include "core/save/SaveEvent.h"
#include "graph/GraphRegistration.h"
#include "graph/errors/GraphExceptions.h"
#include "graph/events/EventTag.h"
#include "graph/events/EventTagNodes.h"
#include "graph/events/SingleGraphEvents.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "station/registry/RegistryRegistration.h"
#include "survival/crew/CrewRegistration.h"
#include "survival/decks/DeckRegistration.h"

#include <gtest/gtest.h>

#include <string>

using namespace quelvar;

namespace {

// The forbidden-tag list of the deck fixtures, with its save file.
class EventTagListTest : public ::testing::Test {
protected:
    EventTagListTest() {
        // The types are registered before the folder is loaded, since the loader needs them to
        // build the assets.
        RegisterGraphTypes(_database);
        RegisterCrewTypes(_database);
        RegisterRegistryTypes(_database);
        RegisterDeckTypes(_database);
        _database.RegisterType<SaveEvent>("SaveEvent");
        _database.LoadFolder(QUELVAR_FIXTURES_DIR "/survival/decks/assets");
    }

    // The result of the lookup is dereferenced at once, so the guid has to exist in the fixtures;
    // the same goes for Save.
    EventTagList& List() const { return *_database.Find<EventTagList>("tagList_run"); }
    EventTag* Tag(std::string_view guid) const { return _database.Find<EventTag>(guid); }
    SaveEvent& Save() const { return *_database.Find<SaveEvent>("save_decks"); }

    // Declared before the database, so it is constructed first and destroyed last.
    platform::CapturingLogSink _log;
    platform::AssetDatabase _database;
};

TEST_F(EventTagListTest, OnlyChangesSetTheListDirty) {
    EventTagList& list = List();
    list.ClearTagList();
    EXPECT_FALSE(list.IsDirty()) << "clearing an empty list";

    list.AddTag(Tag("tag_storm"));
    EXPECT_TRUE(list.IsDirty());
    // Without this reset the flag from the first AddTag would hide whether the next two calls set
    // it again.
    list.SetAsClean();
    list.AddTag(Tag("tag_storm"));
    list.RemoveTag(Tag("tag_night"));
    EXPECT_FALSE(list.IsDirty()) << "adding a tag already there, removing one that is not";
    EXPECT_EQ(list.EventTags(), std::vector<EventTag*>{Tag("tag_storm")});
    EXPECT_TRUE(list.IsTagOnList(Tag("tag_storm")));

    list.RemoveTag(Tag("tag_storm"));
    EXPECT_TRUE(list.IsDirty());
    EXPECT_FALSE(list.IsTagOnList(Tag("tag_storm")));
}

TEST_F(EventTagListTest, SavesTagsByNameAndLoadsThemInOrderAsDirty) {
    List().AddTag(Tag("tag_night"));
    List().AddTag(Tag("tag_storm"));
    // The save holds names such as etag_night, not the guid tag_night by which the test finds the
    // same tag.
    EXPECT_EQ(List().Serialize(), R"({"List":["etag_night","etag_storm"]})");

    // As from the menu: the run is reset before a saved one is loaded.
    Save().ResetGame();
    // The saved order is the reverse of the order in which the tags were added above, so the list
    // checked below can only come from this data.
    Save().SetLoadedData(R"({tagList_run:{"List":["etag_storm","etag_night"]},SAVE_VERSION:{"Version":4}})");
    EXPECT_TRUE(Save().SendData());
    Save().FinishLoad();
    EXPECT_EQ(List().EventTags(), (std::vector<EventTag*>{Tag("tag_storm"), Tag("tag_night")}));
    EXPECT_TRUE(List().IsDirty());
}

TEST_F(EventTagListTest, AnIdentifierOfAnotherKindFailsTheRecord) {
    // The identifier belongs to something other than an event tag. SendData reports the failure
    // through its result, and the list ends up empty.
    Save().SetLoadedData(R"({tagList_run:{"List":["deck_weights"]},SAVE_VERSION:{"Version":4}})");
    EXPECT_FALSE(Save().SendData());
    Save().FinishLoad();
    EXPECT_TRUE(List().EventTags().empty());
}

// Adds night (the tag input is connected), keeps storm off (authored on the
// node), then removes the authored set from the connected list.
TEST_F(EventTagListTest, TagNodesChangeTheListTheyReadOrWereGiven) {
    auto& graph = *_database.Find<ReportEvent>("graph_tags");
    auto& isOnList = dynamic_cast<IsEventTagOnListNode&>(*graph.Nodes().at(6));
    List().AddTag(Tag("tag_storm"));
    // Only storm is on the list, and the node answers false. After the run has put night there it
    // answers true, so it looks at the list afresh on each read.
    EXPECT_FALSE(isOnList.GetValueWithErrorHandling<bool>(IsEventTagOnListNode::RESULT_OUTPUT_INDEX, graph));

    graph.Run();
    EXPECT_EQ(List().EventTags(), std::vector<EventTag*>{Tag("tag_night")});
    EXPECT_TRUE(isOnList.GetValueWithErrorHandling<bool>(IsEventTagOnListNode::RESULT_OUTPUT_INDEX, graph));
}

TEST_F(EventTagListTest, ANodeWithoutAListFailsAtTheNode) {
    auto& graph = *_database.Find<ReportEvent>("graph_clear_nothing");
    try {
        graph.Run();
        ADD_FAILURE() << "the clear ran without a list";
    } catch (const QuelvarNodeExecutionException& failure) {
        // Searches for a part of the message, because the exception adds the context of the node
        // around it.
        EXPECT_NE(std::string(failure.what()).find("No event tag list is set on EE_ClearEventTagListNode"),
                  std::string::npos)
            << failure.what();
    }
}

} // namespace
