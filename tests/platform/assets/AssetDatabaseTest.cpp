/*
 * Loads folders of JSON assets into a database and checks lookups, reported problems and the order
 * in which assets are enabled and disabled. A load first makes the assets file by file, then binds
 * their references, and enables them last, so an asset can rely on its references when it is
 * enabled. The test asset types write each enable and disable into Journal, which all databases
 * share and which must be cleared before a test compares it. Problems in content are collected as
 * errors and loading goes on, while misuse from code throws.
 */
#include "platform/assets/AssetDatabase.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"

#include "platform/assets/TestAssets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace quelvar::platform;
using namespace quelvar::platform::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// The root folder comes from a macro set by the build, so the tests do not depend on the working
// directory.
std::string Fixture(const std::string& path) {
    return std::string(QUELVAR_FIXTURES_DIR) + "/assets/" + path;
}

class AssetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal outlives a single test, so entries from an earlier one would otherwise show
        // up here.
        Journal().clear();
        RegisterTestTypes(_database);
    }
    AssetDatabase _database;
};

TEST_F(AssetDatabaseTest, SoundContentLoadsWithReferencesBoundBeforeAnyAssetIsEnabled) {
    _database.LoadFolder(Fixture("sound"));
    EXPECT_THAT(_database.Errors(), IsEmpty());
    EXPECT_THAT(_database.Warnings(), IsEmpty());

    auto* ada = _database.Find<Character>("char-ada");
    auto* bo = _database.Find<Character>("char-bo");
    auto* knife = _database.Find<Item>("item-knife");
    auto* rope = _database.Find<Item>("item-rope");
    // Stops the test here if a lookup failed, since the pointers are dereferenced below.
    ASSERT_TRUE(ada && bo && knife && rope);
    EXPECT_EQ(ada->Favourite, knife);
    EXPECT_THAT(ada->Pack, ElementsAre(rope, knife));
    EXPECT_THAT(_database.Find<Crew>("crew-main")->Members, ElementsAre(bo, ada));
    EXPECT_EQ(knife->Label, "sharp");
    EXPECT_EQ(rope->Label, "plain");
    EXPECT_EQ(rope->Weight, 5);
    EXPECT_EQ(ada->Name(), "Ada");
    EXPECT_EQ(ada->TypeName(), "Character");
    EXPECT_EQ(ada->SourceFile(), Fixture("sound/characters/ada.json"));

    // Items come last in path order, yet the characters saw them bound.
    EXPECT_THAT(Journal(),
                ElementsAre("enable char-ada favourite=item-knife", "enable char-bo favourite=item-rope",
                            "enable crew-main", "enable item-knife", "enable item-rope"));

    // Assets of one type come back in the order they were loaded.
    EXPECT_THAT(_database.All<Item>(), ElementsAre(knife, rope));
    EXPECT_EQ(_database.FindByName<Item>("Rope"), rope);
    // The name exists but belongs to an Item. Lookups by name and by guid both give null when the
    // type does not match.
    EXPECT_EQ(_database.FindByName<Crew>("Rope"), nullptr);
    EXPECT_EQ(_database.Find<Item>("char-ada"), nullptr);
    EXPECT_EQ(_database.Find("nobody"), nullptr);
}

TEST_F(AssetDatabaseTest, BrokenContentIsReportedWithItsPlaceAndLoadingGoesOn) {
    CapturingLogSink log;
    _database.LoadFolder(Fixture("broken"));

    const auto broken = [](const std::string& file) { return Fixture("broken/" + file); };
    // The order shows the two passes: errors from reading the files come first, in path order, and
    // unresolved references follow. That is why lost.json stands after values.json.
    EXPECT_THAT(
        _database.Errors(),
        ElementsAre(
            StartsWith(broken("bad_json.json") + ": bad JSON: parse error at line 2"),
            StartsWith(broken("deep.json") + ": bad JSON: nested deeper than 256 levels at byte "),
            broken("light.json") + ": asset 'item-light' field 'weight': missing mandatory field",
            broken("light_again.json") +
                ": asset 'item-light' field 'guid': duplicate guid, already taken by " + broken("light.json"),
            broken("ship.json") + ": asset 'ship-1' field 'type': unknown type 'Spaceship'",
            broken("values.json") + ": asset 'item-heavy' field 'weight': has the wrong type",
            broken("values.json") + ": asset 'item-half' field 'weight': has the wrong type",
            broken("values.json") + ": entry 2 is not an asset object",
            broken("values.json") + ": asset 'item-untyped' field 'type': missing mandatory field",
            broken("lost.json") +
                ": asset 'char-lost' field 'favourite': no asset has the guid 'item-nowhere'",
            broken("lost.json") + ": asset 'char-lost' field 'pack[1]': no asset has the guid 'item-ghost'",
            broken("odd.json") +
                ": asset 'char-odd' field 'favourite': asset 'char-lost' is a Character, which this field "
                "does not take"));
    // An unknown field is only a warning, and its asset is still made and enabled.
    EXPECT_THAT(_database.Warnings(),
                ElementsAre(broken("typo.json") +
                            ": asset 'item-typo' field 'wieght': unknown field, nothing reads it"));
    // Each problem is logged as well as collected, with the same text and in the same order.
    EXPECT_EQ(log.Texts(LogLevel::Error), _database.Errors());
    EXPECT_EQ(log.Texts(LogLevel::Warning), _database.Warnings());

    // Broken records still make their assets; unparsed, untyped and duplicate ones do not.
    EXPECT_EQ(_database.Find("item-light")->SourceFile(), broken("light.json"));
    EXPECT_EQ(_database.Find("item-bad"), nullptr);
    EXPECT_EQ(_database.Find("item-deep"), nullptr);
    EXPECT_EQ(_database.Find("ship-1"), nullptr);
    EXPECT_EQ(_database.Find("item-untyped"), nullptr);
    auto* lost = _database.Find<Character>("char-lost");
    ASSERT_NE(lost, nullptr);
    // The missing second reference leaves a null in its place, so the list keeps its length and
    // the later positions do not shift.
    EXPECT_THAT(lost->Pack, ElementsAre(_database.Find<Item>("item-light"), nullptr));
    EXPECT_EQ(_database.Find<Character>("char-odd")->Favourite, nullptr);
    EXPECT_THAT(Journal(), ElementsAre("enable item-light", "enable char-lost favourite=none",
                                       "enable char-odd favourite=none", "enable item-typo",
                                       "enable item-heavy", "enable item-half"));
}

TEST_F(AssetDatabaseTest, LaterFoldersReferToEverythingLoadedBeforeAndCannotTakeItsGuids) {
    _database.LoadFolder(Fixture("sound"));
    _database.LoadFolder(Fixture("extra"));
    EXPECT_THAT(_database.Errors(), IsEmpty());
    EXPECT_EQ(_database.Find<Character>("char-guard")->Favourite, _database.Find<Item>("item-rope"));
    EXPECT_EQ(Journal().back(), "enable char-guard favourite=item-rope");

    Journal().clear();
    // Loading the same folder again gives one duplicate error for each of its five assets. None is
    // enabled a second time and the first ones stay.
    _database.LoadFolder(Fixture("sound"));
    EXPECT_EQ(_database.Errors().size(), 5u);
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_EQ(_database.All<Item>().size(), 2u);

    // A missing folder is an error in the list, not an exception.
    _database.LoadFolder(Fixture("missing"));
    EXPECT_EQ(_database.Errors().back(), Fixture("missing") + ": no such folder");
}

TEST_F(AssetDatabaseTest, DatabasesAreIndependent) {
    AssetDatabase other;
    // Types are registered per database, so the second one needs its own registration.
    RegisterTestTypes(other);
    _database.LoadFolder(Fixture("sound"));
    other.LoadFolder(Fixture("sound"));
    EXPECT_THAT(other.Errors(), IsEmpty());
    EXPECT_NE(other.Find("item-rope"), _database.Find("item-rope"));
}

TEST_F(AssetDatabaseTest, AssetsMadeInCodeAreEnabledAtOnceAndOwnTheirGuid) {
    auto made = std::make_unique<Item>();
    made->SetIdentity("Item", "item-rope", "Code rope");
    // Add takes ownership and returns the pointer that later lookups give. It enables the asset at
    // once, with no folder load needed.
    auto* rope = _database.Add(std::move(made));
    EXPECT_EQ(_database.Find("item-rope"), rope);
    EXPECT_THAT(Journal(), ElementsAre("enable item-rope"));

    auto copy = std::make_unique<Item>();
    copy->SetIdentity("Item", "item-rope", "Second rope");
    // A guid taken twice from code throws, unlike a duplicate in a file, which is only reported.
    EXPECT_THROW(_database.Add(std::move(copy)), EngineException);
    // SetUp has already registered this type name.
    EXPECT_THROW(_database.RegisterType<Item>("Item"), EngineException);

    // Content cannot replace it either; the rest of the folder binds to it.
    _database.LoadFolder(Fixture("sound"));
    EXPECT_THAT(
        _database.Errors(),
        ElementsAre(
            Fixture("sound/items.json") +
            ": asset 'item-rope' field 'guid': duplicate guid, already taken by an asset made in code"));
    // The reference is bound by guid, so it finds the rope made in code and not the rejected one
    // from the file.
    EXPECT_EQ(_database.Find<Character>("char-bo")->Favourite, rope);
}

TEST_F(AssetDatabaseTest, DestructionAndShutdownDisableNewestFirstAndOnlyOnce) {
    {
        AssetDatabase database;
        RegisterTestTypes(database);
        database.LoadFolder(Fixture("sound"));
        Journal().clear();
    }
    // This is the exact reverse of the enabling order, so the characters are disabled after the
    // items they refer to.
    EXPECT_THAT(Journal(), ElementsAre("disable item-rope", "disable item-knife", "disable crew-main",
                                       "disable char-bo", "disable char-ada"));

    _database.LoadFolder(Fixture("sound"));
    Journal().clear();
    _database.Shutdown();
    // The second call must do nothing: five assets give five entries, not ten.
    _database.Shutdown();
    EXPECT_EQ(Journal().size(), 5u);
    EXPECT_EQ(_database.Find("item-rope"), nullptr);
    EXPECT_THAT(_database.All<Item>(), IsEmpty());
}

} // namespace
