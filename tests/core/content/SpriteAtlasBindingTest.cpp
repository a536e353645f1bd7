/*
 * Checks how requests for sprite atlases are paired with the atlases of loaded bundles. A test
 * loads a pack through the content manager, asks for atlases by tag with callbacks that record who
 * received what, then runs StorageManager's binding routine frame by frame and reads that record.
 * The routine waits while requests and loaded atlases do not match up, and binds at once when they
 * do.
 */
#include "core/content/ContentTest.h"
#include "platform/loop/Awaitables.h"

#include <gmock/gmock.h>

using namespace quelvar;
using namespace quelvar::testing;
using platform::LogLevel;
using platform::RoutineStatus;
using platform::SpriteAtlas;
using ::testing::ElementsAre;

namespace {

class SpriteAtlasBindingTest : public ContentTest {
protected:
    // A pack "Common" of three bundles whose atlases are tagged A, B and C.
    void LoadThreeAtlases() {
        packs.SetIdentity("AvailableContentsPacks", "packs", "Packs");
        ContentPack common("Common", true);
        common.SpriteAtlases = {Bundle("a", "A", {"a"}), Bundle("b", "B", {"b"}), Bundle("c", "C", {"c"})};
        packs.AddEntry(std::move(common), false);
        Start({&packs});
        // ASSERT_EQ returns from this helper only, so a failed load is recorded but the calling
        // test still goes on.
        ASSERT_EQ(Run(content->LoadCommonAsset()), RoutineStatus::Completed);
    }

    platform::AssetBundles::AtlasCallback Note(const std::string& who) {
        // The callback needs a non-null atlas and reaches the fixture through this, so it must not
        // run after the test has ended.
        return [this, who](const std::shared_ptr<SpriteAtlas>& atlas) {
            bound.push_back(who + ":" + atlas->Tag());
        };
    }

    AvailableContentsPacks packs;
    std::vector<std::string> bound;
};

} // namespace

TEST_F(SpriteAtlasBindingTest, BeforeAnyBundleRequestNothingWaits) {
    EXPECT_TRUE(StorageManager::AreAllAtlasesAssigned());
    // With no bundle requested so far, the request is answered by a warning and not kept, so
    // nothing counts as pending afterwards.
    bundles.RequestAtlas("A", Note("early"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nothing listens"));
    EXPECT_TRUE(StorageManager::AreAllAtlasesAssigned());
}

TEST_F(SpriteAtlasBindingTest, UnansweredRequestsWaitTwoSecondsOfRealTimeThenBindWhatMatches) {
    LoadThreeAtlases();
    bundles.RequestAtlas("A", Note("first"));
    // A repeated request for the same tag gets no binding of its own: the record below holds
    // first:A but no second:A.
    bundles.RequestAtlas("A", Note("second"));
    bundles.RequestAtlas("C", Note("c"));
    EXPECT_FALSE(StorageManager::AreAllAtlasesAssigned());

    // Paused game time does not hold the wait: it counts real time.
    engine.Clock().SetTimeScale(0);
    const auto binding = content->StartRoutine(StorageManager::AssignSpriteAtlases());
    const double started = engine.Clock().RealTime();
    // The five-second cap ends the loop if the routine never finishes; the upper bound on the
    // waited time then fails the test.
    while (binding.IsRunning() && engine.Clock().RealTime() - started < 5)
        engine.Step(FRAME_SECONDS);
    const double waited = engine.Clock().RealTime() - started;
    EXPECT_GT(waited, 2.0);
    EXPECT_LT(waited, 2.1);
    EXPECT_EQ(binding.Status(), RoutineStatus::Completed);

    EXPECT_THAT(bound, ElementsAre("first:A", "c:C"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Assigned A"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Assigned C"));
    // Atlas B, which nobody asked for, is dropped and not bound later.
    EXPECT_TRUE(StorageManager::AreAllAtlasesAssigned());
    bundles.RequestAtlas("B", Note("late"));
    // The limit is raised from the default 20 frames to 200 because the unmatched request for B
    // can make the routine wait again.
    EXPECT_EQ(Run(StorageManager::AssignSpriteAtlases(), 200), RoutineStatus::Completed);
    EXPECT_THAT(bound, ElementsAre("first:A", "c:C"));
    EXPECT_FALSE(StorageManager::AreAllAtlasesAssigned()) << "the request for B stays pending";
}

TEST_F(SpriteAtlasBindingTest, MatchingCountsBindWithoutWaiting) {
    packs.SetIdentity("AvailableContentsPacks", "packs", "Packs");
    ContentPack common("Common", true);
    common.SpriteAtlases = {Bundle("a", "A", {"a"})};
    packs.AddEntry(std::move(common), false);
    Start({&packs});
    ASSERT_EQ(Run(content->LoadCommonAsset()), RoutineStatus::Completed);
    bundles.RequestAtlas("A", Note("image"));

    // One request stands against one loaded atlas, so a single frame must be enough and no
    // two-second wait may begin.
    const auto binding = content->StartRoutine(StorageManager::AssignSpriteAtlases());
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(binding.Status(), RoutineStatus::Completed);
    EXPECT_THAT(bound, ElementsAre("image:A"));
}
