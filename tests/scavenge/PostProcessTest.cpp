/*
 * Checks which post-processing profile counts when several components, a quality level or a swap
 * decide over it. Profiles differ in name and exposure, so a test reads the result either as the
 * name on the live component or as a sum in the shown exposure. Components that read their fields
 * on waking are set up on inactive objects; activating the object or stepping the engine then lets
 * them act. The quality level is static, so the fixture puts it back to 0 after a test.
 */
#include "platform/render/PostProcess.h"
#include "frontend/adaptation/PostprocessSwapper.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actions/MiscActions.h"
#include "scavenge/world/PostProcessSettingsSelector.h"

#include <gtest/gtest.h>

#include <string>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

PostProcessProfile MakeProfile(const char* name, float exposure) {
    PostProcessProfile profile;
    profile.SetIdentity("PostProcessProfile", name, name);
    profile.PostExposure = exposure;
    return profile;
}

class PostProcessTest : public quelvar::platform::testing::EngineTest {
protected:
    PostProcessTest() : scene(LoadNow("Grading")) {}
    ~PostProcessTest() override { QualitySettings::SetLevel(0); }

    // An object made inactive, so its components wake only once their fields are set.
    SceneObject& Sleeping(const std::string& name) {
        auto& object = scene.CreateObject(name);
        object.SetActive(false);
        return object;
    }
    // Gives "none" both without a live component and for one without a profile, so a comparison
    // fails with readable text instead of reading through null.
    static std::string LiveProfile() {
        const auto* live = PostProcessComponent::Live();
        return live && live->Profile() ? live->Profile()->Name() : "none";
    }

    Scene& scene;
    const PostProcessProfile lifted = MakeProfile("lifted", 1);
    const PostProcessProfile dark = MakeProfile("dark", -2);
    const PostProcessProfile low = MakeProfile("low", 0.25f);
    const PostProcessProfile high = MakeProfile("high", 0.75f);
    const PostProcessProfile laterHigh = MakeProfile("laterHigh", 0.5f);
};

TEST_F(PostProcessTest, TheFrameShowsTheBrightnessPlusTheProfileOfTheComponentEnabledLast) {
    HeadlessRenderer renderer;
    renderer.SetPostExposure(0.5f);
    EXPECT_FLOAT_EQ(ShownExposure(renderer), 0.5f) << "no component: the brightness alone";

    auto& first = scene.CreateObject("First").AddComponent<PostProcessComponent>();
    EXPECT_FLOAT_EQ(ShownExposure(renderer), 0.5f) << "a component without a profile";
    first.SetProfile(&lifted);
    EXPECT_FLOAT_EQ(ShownExposure(renderer), 1.5f);

    auto& second = scene.CreateObject("Second").AddComponent<PostProcessComponent>();
    second.SetProfile(&dark);
    // The two profiles are not added up: 0.5 - 2 gives -1.5, while both together would give -0.5.
    EXPECT_FLOAT_EQ(ShownExposure(renderer), -1.5f);
    second.Object().SetActive(false);
    EXPECT_FLOAT_EQ(ShownExposure(renderer), 1.5f) << "the earlier one again";
    // Waking counts as enabling, so Second is the latest again although First stayed enabled all
    // along.
    second.Object().SetActive(true);
    EXPECT_FLOAT_EQ(ShownExposure(renderer), -1.5f);

    Destroy(second.Object());
    Destroy(first.Object());
    // The frame gives the destruction time to take effect before the live component is looked up.
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(PostProcessComponent::Live(), nullptr);
    EXPECT_FLOAT_EQ(ShownExposure(renderer), 0.5f);
}

TEST_F(PostProcessTest, TheSelectorTakesTheFirstRowOfTheQualityLevelInUseAndKeepsTheProfileWithoutOne) {
    const struct {
        int Level;
        const char* Shown;
    } cases[] = {
        {0, "low"},    // "Low"
        {1, "lifted"}, // "Medium" has no row: the component's own profile stays
        {2, "high"},   // "High" has two rows: the first counts
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Level);
        ASSERT_TRUE(QualitySettings::SetLevel(each.Level));
        auto& object = Sleeping("Camera" + std::to_string(each.Level));
        auto& component = object.AddComponent<PostProcessComponent>();
        // The selector has no row with this profile, so seeing it at the end means that the
        // selector left the component alone.
        component.SetProfile(&lifted);
        auto& selector = object.AddComponent<PostProcessSettingsSelector>();
        selector.PostProcessComponent = &component;
        selector.Levels = {{"Low", &low}, {"High", &high}, {"High", &laterHigh}};
        object.SetActive(true);
        EXPECT_EQ(LiveProfile(), each.Shown);
        // Gone before the next case, so its component cannot be the live one there.
        Destroy(object);
        engine.Step(FRAME_SECONDS);
    }
}

TEST_F(PostProcessTest, TheSwapActionAndThePlatformSwapperSetTheProfile) {
    auto& camera = scene.CreateObject("Camera");
    auto& component = camera.AddComponent<PostProcessComponent>();
    component.SetProfile(&lifted);

    auto& swap = scene.CreateObject("Swap").AddComponent<SwapPostProcessAction>();
    swap.PostProcessComponent = &component;
    swap.ToProfile = &dark;
    swap.Invoke(nullptr);
    EXPECT_EQ(LiveProfile(), "dark");

    // Once awake, Menu's component is the one enabled last, so LiveProfile reads it and no longer
    // Camera's.
    auto& swapperObject = Sleeping("Menu");
    swapperObject.AddComponent<PostProcessComponent>().SetProfile(&low);
    auto& swapper = swapperObject.AddComponent<quelvar::PostprocessSwapper>();
    int raised = 0;
    swapper._onPostProcessSwap.AddListener([&raised] { ++raised; });
    swapper._android = &high;
    swapperObject.SetActive(true);
    EXPECT_EQ(LiveProfile(), "low") << "not before its first frame";
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(LiveProfile(), "high");
    EXPECT_EQ(raised, 1);

    // Without a platform profile it only tells the scene.
    auto& bare = Sleeping("Bare");
    bare.AddComponent<PostProcessComponent>().SetProfile(&low);
    bare.AddComponent<quelvar::PostprocessSwapper>()._onPostProcessSwap.AddListener([&raised] { ++raised; });
    bare.SetActive(true);
    // Menu's swapper is still awake during this frame, so a total of 2 also shows that it does not
    // raise its event again.
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(LiveProfile(), "low");
    EXPECT_EQ(raised, 2);
}

} // namespace
