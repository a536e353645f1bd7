/*
 * Loads save events from asset files the way content is loaded, and checks that their settings and
 * their link to a reference list arrive. The types are registered with the database first, since
 * LoadFolder needs them to create the objects.
 */
#include "core/save/SaveRegistration.h"
#include "core/save/ObjectsReferenceList.h"
#include "core/save/SaveEvent.h"
#include "platform/assets/AssetDatabase.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace quelvar;

namespace {

// A list without content that finds only itself, enough to prove which list an event is linked to.
class TestReferenceList : public ObjectsReferenceList {
public:
    void Load(platform::AssetReader&) override {}
    void Build() override {}
    void Destroy() override {}
    platform::DataAsset* FindReferenceObjectByGUID(const std::string& id) override {
        return id == Guid() ? this : nullptr;
    }
};

TEST(SaveRegistration, SaveEventsLoadFromContentWithTheirDefaults) {
    platform::AssetDatabase database;
    RegisterSaveTypes(database);
    database.RegisterType<TestReferenceList>("TestReferenceList");
    database.LoadFolder(std::filesystem::path(QUELVAR_FIXTURES_DIR) / "save" / "assets");
    EXPECT_THAT(database.Errors(), ::testing::IsEmpty());
    EXPECT_THAT(database.Warnings(), ::testing::IsEmpty());

    auto* survival = database.Find<SaveEvent>("save-survival");
    ASSERT_NE(survival, nullptr);
    EXPECT_EQ(survival->DataTag(), "survivalGameplay");
    EXPECT_TRUE(survival->UseEncryption());
    EXPECT_EQ(survival->CollectData(), R"({SAVE_VERSION:{"Version":4}})");
    // The same object must come back by both routes, so the event holds the database's own list.
    EXPECT_EQ(survival->GetReferenceObjectByID("refs-survival"), database.Find("refs-survival"));

    auto* settings = database.Find<SaveEvent>("save-settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->UseEncryption());
    // With no members and no version record, an empty pair of braces is left.
    EXPECT_EQ(settings->CollectData(), "{}");
}

} // namespace
