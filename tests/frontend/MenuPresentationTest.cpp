/*
 * Checks how menu components change what the player sees: which credits screen is active, quad
 * corners, field of view, enabled objects, a toggle's state and a room's captain action. The
 * fixture's tests build just the objects they need in a bare "Menu" scene and advance the engine
 * by fixed quarter-second frames. The room and scene tests use a CampaignRun on a temporary
 * folder, and the last one reads the menu that run builds. Components are mostly wired while their
 * object is inactive, so activation sees complete data. Tests that install a local renderer clear
 * the global pointer before they return.
 */
#include "frontend/menu/CreditsManager.h"
#include "frontend/menu/MenuFieldOfView.h"
#include "frontend/menu/MenuLinks.h"
#include "frontend/menu/MenuSwitches.h"
#include "frontend/menu/RoomPersonalisation.h"
#include "frontend/menu/SkewedImage.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/app/App.h"
#include "platform/loop/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiLayer.h"
#include "support/CampaignRun.h"
#include "support/TempFolder.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterSet.h"

#include <gtest/gtest.h>

namespace quelvar {
namespace {

using namespace platform;

class MenuPresentationTest : public ::testing::Test {
protected:
    // The scene builder is empty, so each test starts without menu objects. Menu() dereferences
    // the result of FindScene unchecked, so the scene must be loaded before a test body runs.
    MenuPresentationTest() {
        engine.Scenes().RegisterScene("Menu", [](Scene&) {});
        engine.Scenes().LoadScene("Menu");
        engine.Step(FRAME);
    }
    Scene& Menu() { return *engine.Scenes().FindScene("Menu"); }
    // Runs whole frames: Seconds(0.5) steps at t = 0 and t = 0.25, then stops. The small slack
    // keeps rounding in the sum from adding an extra frame. It counts frame time, so it still
    // steps the engine when the clock's time scale is 0.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += FRAME)
            engine.Step(FRAME);
    }

    static constexpr double FRAME = 0.25;
    Engine engine;
};

// Three screens of 1 s each; the frame of a quarter second lands exactly on the switches.
TEST_F(MenuPresentationTest, CreditsAdvanceOnGameTimeStopOnTheLastAndStepBack) {
    auto& root = Menu().CreateObject("Credits");
    std::vector<SceneObject*> screens;
    for (const char* name : {"First", "Second", "Third"})
        screens.push_back(&root.CreateChild(name));
    Image skip;
    // The root stays inactive until the timer, skip widget and screen list are filled, because the
    // first screen is expected right upon activation, without a frame in between.
    root.SetActive(false);
    auto& credits = root.AddComponent<CreditsManager>();
    credits.timer = 1;
    credits.SkipButton = &skip;
    for (auto* screen : screens)
        credits.creditsScreens.emplace_back(screen);
    // Joins the names of the active screens, so a result of "First" also proves that the other two
    // are off.
    const auto shown = [&] {
        std::string names;
        for (auto* screen : screens)
            if (screen->ActiveSelf()) names += screen->Name();
        return names;
    };

    root.SetActive(true);
    EXPECT_EQ(shown(), "First");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(skip.Rotation(), -180) << "half a clockwise turn";
    // Two more frames bring the total to 1 s, which equals the timer, so the second screen is due
    // exactly now.
    Seconds(0.5);
    EXPECT_EQ(shown(), "Second");
    // A single frame of 0.25 s cannot use up the 1 s timer, so the change to the third screen must
    // come from Skip.
    credits.Skip();
    engine.Step(FRAME);
    EXPECT_EQ(shown(), "Third");
    const float turned = skip.Rotation();
    // Three seconds are three timer periods, enough to reveal a wrap to the first screen or a
    // widget that goes on turning.
    Seconds(3);
    EXPECT_EQ(shown(), "Third") << "the last screen stays";
    EXPECT_FLOAT_EQ(skip.Rotation(), turned) << "and the skip widget stops";

    credits.ShowPrevious();
    EXPECT_EQ(shown(), "Second");
    credits.ShowPrevious();
    // The first of these two calls goes from Second to First; the second has no earlier screen to
    // go to and must leave index 0 in place.
    credits.ShowPrevious();
    EXPECT_EQ(shown(), "First") << "screen 0 stays";
    EXPECT_EQ(credits.Time(), 0);
    // Seconds(2) still runs eight frames, which at normal speed would pass two switches.
    engine.Clock().SetTimeScale(0);
    Seconds(2);
    EXPECT_EQ(shown(), "First") << "game time stands still";
    engine.Clock().SetTimeScale(1);

    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(credits.CurrentScreen(), 0) << "enabling starts over";
}

TEST_F(MenuPresentationTest, TheSkewedQuadLeansItsCornersAndKeepsItsTextureCorners) {
    // The skew of 3 and 5 is added or subtracted by corner. X loses 3 at the low Y edge and gains
    // 3 at the high one: 10 - 3 = 7, 10 + 3 = 13. Y loses 5 on the left and gains 5 on the right:
    // 20 - 5 = 15, 20 + 5 = 25. The texture coordinates stay at 0 and 1.
    const auto quad = SkewedImage::BuildQuad(10, 20, 110, 70, 3, 5, Color{1, 2, 3, 4});
    const struct {
        float x, y, u, v;
    } expected[] = {{7, 15, 0, 0}, {13, 65, 0, 1}, {113, 75, 1, 1}, {107, 25, 1, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(quad.vertices[i].position.X, expected[i].x) << i;
        EXPECT_FLOAT_EQ(quad.vertices[i].position.Y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(quad.vertices[i].uv.X, expected[i].u) << i;
        EXPECT_FLOAT_EQ(quad.vertices[i].uv.Y, expected[i].v) << i;
    }
    // Both triangles share the diagonal from corner 0 to corner 2, so the indices depend on the
    // corner order checked above.
    EXPECT_EQ(quad.triangles, (std::array<int, 6>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(quad.color, (Color{1, 2, 3, 4}));
}

TEST_F(MenuPresentationTest, TheMenuFramingFollowsTheWindowShapeOnlyWhenItChanges) {
    HeadlessRenderer renderer;
    SetActiveRenderer(&renderer);
    auto& object = Menu().CreateObject("MenuCamera");
    auto& camera = object.AddComponent<Camera>();
    // The size is set before the component's first frame, giving a factor of 1200 / 1600 = 0.75.
    renderer.SetScreenSize({1600, 1200});
    object.AddComponent<FixMenuAspectRatio>(Weak<Camera>(&camera));
    engine.Step(FRAME);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 0.75f * 46.933f) << "the first frame sets it";
    // A value the component would not produce itself: had it written again at the same size, the
    // angle would be back near 35.2.
    camera.SetFieldOfView(10);
    engine.Step(FRAME);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 10) << "same size, left alone";
    renderer.SetScreenSize({2560, 1080});
    engine.Step(FRAME);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 1080.0f / 2560 * 46.933f);
    // The renderer is a local, so the global pointer must be cleared before it goes out of scope.
    SetActiveRenderer(nullptr);
}

TEST_F(MenuPresentationTest, SwitchesLabelsAndTheCaptainToggleFollowTheirSettings) {
    auto& shown = Menu().CreateObject("Shown");
    shown.SetActive(false);
    auto& hidden = Menu().CreateObject("Hidden");
    auto& switches = Menu().CreateObject("Switches");
    // Both lists are filled while the object is inactive. The checks follow activation without a
    // step, so the switching has to happen during activation itself.
    switches.SetActive(false);
    auto& onMobiles = switches.AddComponent<DisableOnMobiles>();
    onMobiles.ObjectsToEnable.emplace_back(&shown);
    onMobiles.ObjectsToDisable.emplace_back(&hidden);
    switches.SetActive(true);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_FALSE(hidden.ActiveSelf());

    GlobalBoolVariable locked;
    // Despite the variable's name, it is the value false that makes the toggle not interactable.
    locked.Value = false;
    Toggle toggle;
    Menu().CreateObject("Captain").AddComponent<IsCaptainAvailable>(&locked, Weak<Toggle>(&toggle));
    engine.Step(FRAME);
    EXPECT_FALSE(toggle.Interactable);
}

TEST(RoomPersonalisationTest, OnlyThePreviousCaptainsFirstActionIsRaised) {
    TempFolder folder;
    testing::CampaignRun run(folder.Path());
    const auto& set = run.Get<CharacterSet>("character_set");
    GlobalIntVariable captainIndex;
    auto& room =
        run.engine.Scenes().FindScene("Menu")->CreateObject("Room").AddComponent<RoomPersonalisation>();
    room.characterSet = &set;
    room.previousCaptain = &captainIndex;
    std::string raised;
    // The mark is captured by value and the result string by reference, so each listener appends
    // its own letter to the shared string.
    const auto add = [&](int index, const char* mark) {
        auto& entry = room.actions.emplace_back();
        entry.character = set.GetCharacter(index);
        entry.action.AddListener([&raised, mark] { raised += mark; });
    };
    add(1, "b");
    add(2, "c");
    // A second entry for character 1, with a capital letter to tell it apart: raising every match
    // would give "bB" instead of "b".
    add(1, "B");

    // No entry was added for -1, 3 or 99, so these indices must raise nothing.
    const struct {
        int index;
        const char* raised;
    } cases[] = {{-1, ""}, {1, "b"}, {2, "c"}, {3, ""}, {99, ""}};
    for (const auto& c : cases) {
        raised.clear();
        captainIndex.Value = c.index;
        room.PersonalizeStation();
        EXPECT_EQ(raised, c.raised) << c.index;
    }
}

// Looks at root objects only, not their children, and returns the first match or null.
SceneObject* RootNamed(const Scene& scene, std::string_view name) {
    for (auto* root : scene.Roots())
        if (root->Name() == name) return root;
    return nullptr;
}

// The fixture's menu file switches the rating panel on at creation, gates the command toggle by
// a flag that is off, and gives the first credits screen two lines.
TEST(MenuSceneHelpersTest, TheMenuPlacesItsSwitchesCaptainToggleFramingAndCreditLines) {
    TempFolder folder;
    HeadlessRenderer renderer;
    // Set before the run builds its menu, so the camera's first framing already uses 1024 / 1280 =
    // 0.8.
    renderer.SetScreenSize({1280, 1024});
    SetActiveRenderer(&renderer);
    {
        // The inner block ends the run before the active renderer is cleared and destroyed.
        testing::CampaignRun run(folder.Path(), testing::CampaignRun::WITH_MENU);
        run.Step();
        const Scene& menu = *run.engine.Scenes().FindScene("Menu");

        auto* rating = RootNamed(menu, "RateGamePanel");
        ASSERT_NE(rating, nullptr);
        EXPECT_TRUE(rating->ActiveSelf()) << "switched on by the platform switches";

        auto* credits = RootNamed(menu, "CreditsPanel");
        ASSERT_NE(credits, nullptr);
        credits->SetActive(true);
        const auto* firstScreen = credits->GetComponentInChildren<LocalizeMultiTexts>();
        ASSERT_NE(firstScreen, nullptr);
        ASSERT_TRUE(firstScreen->label);
        EXPECT_EQ(firstScreen->label->Text, "New game\nQuit\n");

        // The cast also gives null for an element that is not a Toggle, so the assert below covers
        // its type too.
        auto* toggle = dynamic_cast<Toggle*>(
            RootNamed(menu, "Menu")->GetComponent<UiLayer>()->Root().Find("CadetPanel/CommandGroup/Command"));
        ASSERT_NE(toggle, nullptr);
        EXPECT_FALSE(toggle->Interactable) << "the flag is off";

        auto* camera = RootNamed(menu, "MenuCamera");
        ASSERT_NE(camera, nullptr);
        EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->FieldOfView(), 0.8f * 46.933f);
    }
    SetActiveRenderer(nullptr);
}

} // namespace
} // namespace quelvar
