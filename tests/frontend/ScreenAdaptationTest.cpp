/*
 * Sets a window size or a language, lets the adaptation components act on scene objects, and
 * compares what they wrote to widgets, cameras, sprites and labels. A HeadlessRenderer made active
 * supplies the window size, so it has to be set before a component is enabled or before the frame
 * that should read it. Some rules act as soon as their component is added; others are given a
 * stepped frame first. The crop values are statics of CameraCrop that outlive a scene, and the
 * language belongs to one shared Localization instance, so fixtures put both back. The last part
 * runs the menu and the survival scene together on one wide window.
 */
#include "frontend/CameraCrop.h"
#include "frontend/adaptation/CameraAspect.h"
#include "frontend/adaptation/FloatingObject.h"
#include "frontend/adaptation/LanguageTextControllers.h"
#include "frontend/adaptation/RatioCorrectors.h"
#include "frontend/adaptation/WideScenery.h"
#include "frontend/menu/MenuManager.h"
#include "platform/files/Files.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/sprites/ScenePixels.h"
#include "platform/ui/InterfaceScaler.h"
#include "support/CampaignRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quelvar {
namespace {

using namespace platform;

// Seconds of real time in one step. Fifty steps make one second, which the floating object's test
// counts on.
constexpr double FRAME = 0.02;

// A scene whose window has the size a test gives; every aspect rule reads it.
class ScreenTest : public ::testing::Test {
protected:
    // The renderer is made active before the scene loads, so nothing in the scene can start
    // without a window to read. The step after LoadScene lets the scene go through a frame before
    // Create looks it up by name.
    ScreenTest() {
        SetActiveRenderer(&renderer);
        engine.Scenes().RegisterScene("Screen", [](Scene&) {});
        engine.Scenes().LoadScene("Screen");
        engine.Step(FRAME);
    }
    // The bars and the normalized size are static, so without these lines a wide window in one
    // test would still narrow the cameras of the next. The active renderer is cleared here because
    // the pointer refers to a member that is about to be destroyed.
    ~ScreenTest() override {
        SetActiveRenderer(nullptr);
        CameraCrop::barSideScreenThickness = 0;
        CameraCrop::barThickness = 0;
        CameraCrop::normalizedWidth = 1;
        CameraCrop::normalizedHeight = 1;
    }
    // The new object is active at once, so a component added to it is enabled straight away unless
    // the test deactivates the object or its parent first.
    SceneObject& Create(const char* name) { return engine.Scenes().FindScene("Screen")->CreateObject(name); }

    // Declared ahead of the engine so that it is destroyed after it: the scenes go first, the
    // window last.
    HeadlessRenderer renderer;
    Engine engine;
};

// Builds a controller with one layer holding one named state. The animator's current state name
// then tells which controller it is running.
AnimatorController OneState(const char* name) {
    AnimatorState state;
    state.Name = name;
    AnimatorLayer layer;
    layer.States.push_back(state);
    AnimatorController controller;
    controller.Layers.push_back(layer);
    return controller;
}

// One window and the outcome expected of each rule. The flags are separate because the rules
// switch at different aspects: 2160x1080 is wide for the widgets, yet keeps the normal animator
// and the full-sized computer.
struct AspectCase {
    const char* name;
    Size screen;
    float scalerMatch;
    bool wide;
    bool wideAnimator;
    bool halvedComputer;
    // World units added to the background's width: ten times the aspect beyond 1.8, and 0 up to
    // there. 2160x1080 gives (2.0 - 1.8) * 10 = 2.
    float additionalBound;
};

class AspectRulesTest : public ScreenTest, public ::testing::WithParamInterface<AspectCase> {};

// Each rule with authored values told apart, so a branch taken wrongly shows.
TEST_P(AspectRulesTest, EveryRuleTakesTheBranchOfTheWindowsAspect) {
    const auto& row = GetParam();
    renderer.SetScreenSize(row.screen);
    // The parent's height of 800 matters: the viewport's bottom offset is measured from it.
    Widget parent("Parent", {0, 0, 1000, 800});
    auto& achievements = parent.AddChild<Widget>("Achievements", Rect{30, 50, 200, 100});
    auto& sized = parent.AddChild<Widget>("Sized", Rect{0, 0, 200, 100});
    auto& viewport = parent.AddChild<Widget>("Viewport", Rect{0, 300, 400, 500});
    auto& grid = parent.AddChild<LayoutGroup>("Grid", Rect{0, 0, 900, 200}, LayoutAxis::Horizontal);
    // The authored cell size, which has to survive in a regular window. The cell's own width of 10
    // matches neither outcome, so the check on it also proves that the layout ran.
    grid.CellSize = Size{120, 80};
    auto& cell = grid.AddChild<Widget>("Cell", Rect{0, 0, 10, 10});

    // Built inactive, as a scene builder does, so the settings are in place when they act.
    auto& rules = Create("Rules");
    rules.SetActive(false);
    auto& object = rules.CreateChild("Interface");
    auto& scaler = object.AddComponent<InterfaceScaler>();
    // Neither 0 nor 0.5, the two values a row can expect, so a corrector that does nothing fails
    // in each row.
    scaler.MatchWidthOrHeight = 0.25f;
    object.AddComponent<InterfaceScalerWidthMatchingCorrector>();
    auto& rect = object.AddComponent<AchievementsScreenRectCorrector>(Weak<Widget>(&achievements));
    // The widget starts at Y 50, while the rule gives 7 or -100; an untouched widget therefore
    // fails in both branches.
    rect.YOffsetForRegularAspectRatios = 7;
    auto& size = object.AddComponent<ScreenScaleCorrector>(Weak<Widget>(&sized));
    // With this flag the corrector multiplies the widget's width and height, 200x100 by 0.5 giving
    // 100x50, with the position kept. The second corrector below has neither widget nor flag and
    // scales its own object's transform instead.
    size.UseWidthAndHeightModifiaction = true;
    size.ScaleForAspectRaiosAboveMax = 0.5f;
    auto& scaled = rules.CreateChild("Scaled").AddComponent<ScreenScaleCorrector>();
    // Only the regular scale is authored here, so wide rows check the component's own default of
    // 0.9.
    scaled.ScaleForRegularAspectRaios = 1.25f;
    object.AddComponent<AspectRatioGridCellSizeController>(Weak<LayoutGroup>(&grid));
    auto& bottom = object.AddComponent<AspectRatioViewportHeightController>(Weak<Widget>(&viewport));
    bottom.BottomOffsetForRegularAspectRaios = 40;

    auto& computer = rules.CreateChild("Computer");
    auto& screenSprite = computer.AddComponent<SpriteRenderer>();
    computer.AddComponent<TutorialComputerScaler>();

    auto& background = rules.CreateChild("Background").AddComponent<SpriteRenderer>();
    background.Size = {40, 30};
    auto& cameraObject = rules.CreateChild("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    // The camera reference is left empty on purpose: the component then has to find a camera
    // itself, and the size expected of this one shows that it did.
    auto& aspect =
        cameraObject.AddComponent<NewCameraAspect>(Weak<SpriteRenderer>(&background), Weak<Camera>());

    // Starts in a state named neither Normal nor Wide, so the test fails if the controller is
    // never replaced.
    auto& animator = rules.CreateChild("Animated").AddComponent<Animator>(OneState("Authored"));
    animator.Object().AddComponent<SetAnimatorControllerBasedOnAspectRatio>(
        Weak<Animator>(&animator), OneState("Normal"), OneState("Wide"));

    // Has to exist before the rules are activated, because the message about the max aspect ratio
    // is looked for among what they log from then on.
    CapturingLogSink log;
    // Order matters: activation enables the components, the step gives them a first frame, and the
    // layout comes last so that the grid places its cell by the corrected cell size. The widgets
    // hang on no screen, so the test lays them out itself.
    rules.SetActive(true);
    engine.Step(FRAME);
    parent.Layout(renderer);

    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight, row.scalerMatch);
    EXPECT_EQ(achievements.Rect, (Rect{30, row.wide ? -100.0f : 7.0f, 200, 100}));
    EXPECT_EQ(sized.Rect, row.wide ? (Rect{0, 0, 100, 50}) : (Rect{0, 0, 200, 100}));
    EXPECT_EQ(scaled.Object().Transform().LocalScale,
              row.wide ? (Vector2{0.9f, 0.9f}) : (Vector2{1.25f, 1.25f}));
    EXPECT_EQ(grid.CellSize, row.wide ? (Size{300, 200}) : (Size{120, 80}));
    EXPECT_EQ(cell.Rect.Width, row.wide ? 300 : 120);
    // The top edge stays at 300; the bottom edge lies 100 (wide) or 40 above the parent's 800.
    EXPECT_EQ(viewport.Rect, (Rect{0, 300, 400, row.wide ? 400.0f : 460.0f}));

    EXPECT_EQ(animator.CurrentStateName(), row.wideAnimator ? "Wide" : "Normal");
    // Expected in each row, whichever controller was chosen.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "a max aspect ratio"));
    // The scale and the pivot change together: a halved computer also has its sprite's pivot moved
    // from the middle to 0.3.
    EXPECT_EQ(computer.Transform().LocalScale, row.halvedComputer ? (Vector2{0.5f, 0.5f}) : (Vector2{1, 1}));
    EXPECT_FLOAT_EQ(screenSprite.Pivot.Y, row.halvedComputer ? 0.3f : 0.5f);

    // A tolerance is used because an aspect such as 19:9 has no exact float. The camera check that
    // follows works out, for 2160x1080, as (40 + 2) * 0.5 * 0.5 = 10.5, and for 1920x1080 as 40 *
    // 0.5625 * 0.5 = 11.25.
    EXPECT_NEAR(aspect.AdditionalBoundValue(), row.additionalBound, 1e-4f);
    // The main camera (the first one found): the sprite's 40 units and the addition, at the
    // window's height over width, halved.
    EXPECT_NEAR(camera.OrthographicSize,
                (40 + row.additionalBound) * row.screen.Height / row.screen.Width * 0.5f, 1e-4f);
}

// The windows sit on and around the limits. The scaler gives 0 at 4:3 and at 16:9, both ends
// included, and 0.5 on either side: 1350x1080 is 1.25, below 4:3, so it matches at 0.5 without
// counting as wide. Moving a limit, or changing a strict comparison into an inclusive one, should
// turn one of these rows red.
INSTANTIATE_TEST_SUITE_P(
    Screens, AspectRulesTest,
    ::testing::Values(AspectCase{"SixteenByNine", {1920, 1080}, 0, false, false, false, 0},
                      AspectCase{"FourByThree", {1440, 1080}, 0, false, false, false, 0},
                      AspectCase{"FiveByFour", {1350, 1080}, 0.5f, false, false, false, 0},
                      // 1.8 exactly adds nothing to the camera, yet is wider than 16:9.
                      AspectCase{"OnePointEight", {1944, 1080}, 0.5f, true, false, false, 0},
                      // 2.0 is not wider than 2.0, and narrower than 19:9.
                      AspectCase{"TwoByOne", {2160, 1080}, 0.5f, true, false, false, 2},
                      AspectCase{
                          "NineteenByNine", {2280, 1080}, 0.5f, true, true, true, (19.0f / 9 - 1.8f) * 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, ACropOnAWideWindowCutsItsCameraAndMovesThePauseButtonByTheBar) {
    renderer.SetScreenSize({2160, 1080});
    auto& cameraObject = Create("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    auto& crop = cameraObject.AddComponent<CameraCrop>();
    // The button starts 40 from the left; the bar is added to that, so 40 + 120 = 160 after its
    // first frame.
    Widget button("Pause", {40, 40, 100, 100});
    Create("Pause").AddComponent<PauseButtonPositioner>(Weak<Widget>(&button));
    EXPECT_TRUE(crop.CropSet()) << "when enabled, ahead of the button's first frame";
    // A 16:9 picture 1080 high is 1920 wide, which leaves 240 of the 2160 pixels, 120 on each
    // side. The viewport is kept in fractions of the window, hence the division by 2160.
    EXPECT_FLOAT_EQ(camera.Viewport.X, 120.0f / 2160);
    EXPECT_FLOAT_EQ(camera.Viewport.Width, 1920.0f / 2160);
    EXPECT_EQ(camera.Viewport.Y, 0);
    EXPECT_EQ(camera.Viewport.Height, 1);
    engine.Step(FRAME);
    EXPECT_FLOAT_EQ(button.Rect.X, 160);
    // This window needs no bars, so a component that recalculated each frame would move the button
    // back to 40 and widen the camera to 1.
    renderer.SetScreenSize({1920, 1080});
    engine.Step(FRAME);
    EXPECT_FLOAT_EQ(button.Rect.X, 160) << "once only";
    EXPECT_FLOAT_EQ(camera.Viewport.Width, 1920.0f / 2160);
}

TEST_F(ScreenTest, AWindowWithNoAreaReadsAsTheReferenceFrame) {
    // A size of zero would leave an aspect without a meaning, 0 divided by 0. It has to be read as
    // a frame that needs no bars.
    renderer.SetScreenSize({0, 0});
    auto& camera = Create("Camera").AddComponent<Camera>();
    // Set before the crop is added and different from a full viewport, so that both a crop and a
    // reset to full width would show.
    camera.Viewport = {0.25f, 0, 0.5f, 1};
    camera.Object().AddComponent<CameraCrop>();
    EXPECT_EQ(camera.Viewport, (CameraViewport{0.25f, 0, 0.5f, 1}));
    EXPECT_FLOAT_EQ(CameraCrop::barSideScreenThickness, 0);
}

// A 1600 x 900 background at (160, 90) under a cropped camera, window after window in one
// process, as the station is built: the view takes the picture's width, so the picture fills
// the frame at every size; the 4:3 rows follow a wide one, whose kept crop must not narrow them.
TEST_F(ScreenTest, TheViewFitsTheBackgroundsWidthAndTheSceneLayerDrawsItAcrossTheFrame) {
    // The visible size is what remains of the window between the bars. The orthographic size is
    // half the view's height in world units, 1600 * height / width / 2, and the pixels per unit
    // are the visible width over 1600. For 960x720 that makes 1600 * 0.75 / 2 = 600 and 960 / 1600
    // = 0.6.
    struct Case {
        Size window;
        float screenWidth;
        float screenHeight;
        float orthographicSize;
        float pixelsPerUnit;
    };
    const Case cases[] = {
        {{1920, 1080}, 1920, 1080, 450, 1.2f},
        {{1280, 720}, 1280, 720, 450, 0.8f},
        // Bars at the sides: 1920 of the 2520 pixels show.
        {{2520, 1080}, 1920, 1080, 450, 1.2f},
        {{960, 720}, 960, 720, 600, 0.6f},
        {{1440, 1080}, 1440, 1080, 600, 0.9f},
        // Bars above and below: 960 of the 1024 rows show.
        {{1280, 1024}, 1280, 960, 600, 0.8f},
    };
    // Each pass builds a station, checks it and destroys it. The crop statics are deliberately not
    // reset between passes, since the order of the rows is part of the test.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window.Width << "x" << c.window.Height);
        renderer.SetScreenSize(c.window);
        auto& station = Create("Station");
        auto& background = station.CreateChild("Background");
        // Off the origin, so the 0, 0 corner expected below cannot come from a picture that merely
        // sits there.
        background.Transform().LocalPosition = {160, 90, 0};
        background.AddComponent<SpriteRenderer>().Size = {1600, 900};
        auto& view = station.CreateChild("View");
        // The crop comes before CameraAspect, whose visible size must already leave out the bars
        // when it is checked.
        view.AddComponent<CameraCrop>();
        auto& camera = view.AddComponent<Camera>();
        auto& aspect = view.AddComponent<CameraAspect>(
            Weak<SpriteRenderer>(background.GetComponent<SpriteRenderer>()), Weak<Camera>(&camera));
        // No frame has been stepped since the components were added, so the fit must be complete
        // by then.
        EXPECT_FLOAT_EQ(aspect.screenWidth, c.screenWidth);
        EXPECT_FLOAT_EQ(aspect.screenHeight, c.screenHeight);
        EXPECT_FLOAT_EQ(camera.OrthographicSize, c.orthographicSize);
        // Stops the test here if there is no value, because the next line dereferences it.
        ASSERT_TRUE(ScenePixels::PixelsPerUnit());
        EXPECT_FLOAT_EQ(*ScenePixels::PixelsPerUnit(), c.pixelsPerUnit);
        SceneLayer layer;
        layer.Draw(renderer);
        ASSERT_EQ(layer.Drawn().size(), 1u);
        // The area is in units of the 1920x1080 frame, not in window pixels. At 960x720 the
        // picture covers 960x540 pixels, and the frame's scale of two makes that 1920x1080 again.
        const Rect drawn = layer.Drawn()[0].Area;
        EXPECT_NEAR(drawn.X, 0, 1e-3f);
        EXPECT_NEAR(drawn.Y, 0, 1e-3f);
        EXPECT_NEAR(drawn.Width, 1920, 1e-3f);
        EXPECT_NEAR(drawn.Height, 1080, 1e-3f);
        // The destruction is followed by a step before the check. The next pass then starts
        // without a pixels-per-unit value, so it cannot pass on a leftover one.
        Destroy(station);
        engine.Step(FRAME);
        EXPECT_FALSE(ScenePixels::PixelsPerUnit()) << "let go with its scene";
    }
}

// The scene layer draws by the fit, so a window resized after the scene began (or turned full
// screen) is fitted again on the next frame instead of zooming the picture past the frame.
TEST_F(ScreenTest, AResizedWindowIsFittedAgainOnTheNextFrame) {
    renderer.SetScreenSize({1280, 720});
    auto& background = Create("Background");
    background.AddComponent<SpriteRenderer>().Size = {1600, 900};
    auto& view = Create("View");
    auto& camera = view.AddComponent<Camera>();
    view.AddComponent<CameraAspect>(Weak<SpriteRenderer>(background.GetComponent<SpriteRenderer>()),
                                    Weak<Camera>(&camera));
    // There is no CameraCrop here, so the whole window counts: 1280 / 1600 = 0.8 now, and 960 /
    // 1600 = 0.6 after the resize.
    engine.Step(FRAME);
    EXPECT_FLOAT_EQ(*ScenePixels::PixelsPerUnit(), 0.8f);
    renderer.SetScreenSize({960, 720});
    engine.Step(FRAME);
    EXPECT_FLOAT_EQ(*ScenePixels::PixelsPerUnit(), 0.6f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize, 600);
    // The background stays; removing the view alone has to clear the value.
    Destroy(view);
    engine.Step(FRAME);
    EXPECT_FALSE(ScenePixels::PixelsPerUnit());
}

// Offsets drawn in order: start 0.5, X 1, Y 2, Z 3.
TEST_F(ScreenTest, AFloatingObjectSwingsAboutItsStartOnGameTime) {
    ScriptedRandom draws{0.5, 1, 2, 3};
    // Must be in place before the component is added and stepped, so that its offsets come from
    // the scripted draws.
    ScopedRandomSource source(draws);
    auto& object = Create("Floating");
    object.Transform().LocalPosition = {100, 50, 7};
    object.Transform().LocalAngle = 10;
    object.Transform().LocalScale = {2, 3};
    // The object is active, so the component is enabled before its fields are filled in below.
    // That works because no frame has been stepped yet.
    auto& floating = object.AddComponent<FloatingObject>();
    floating._positionAmplitude = {4, 5, 6};
    floating._positionSpeed = {1, 2, 3};
    // Only the Z values should turn the object. X and Y get larger amplitudes and faster speeds,
    // so using the wrong axis gives a clearly different angle.
    floating._rotationAmplitude = {60, 70, 30};
    floating._rotationSpeed = {4, 5, 0.5f};
    floating._animateScale = true;
    // A share of the starting scale, not an absolute amount: 0.1 on a width of 2 swings it between
    // 1.8 and 2.2.
    floating._scaleAmplitude = {0.1f, 0.2f, 0.3f};
    floating._scaleSpeed = {2, 1, 1};
    // Game time now runs at half speed, so a component reading real time would be far off after
    // the fifty steps.
    engine.Clock().SetTimeScale(0.5);
    for (int frame = 0; frame < 50; ++frame)
        engine.Step(FRAME);
    const auto t = static_cast<float>(engine.Clock().GameTime());
    ASSERT_NEAR(t, 0.02f + 0.5f, 1e-4f) << "game time: the first frame, then half of real time";
    const auto& transform = object.Transform();
    // Each value is start + amplitude * sin(speed * t + offset). At t = 0.52 the X position is 100
    // + 4 * sin(1.52), about 103.99, and the angle is 10 + 30 * sin(1.26), about 38.56.
    EXPECT_NEAR(transform.LocalPosition.X, 100 + 4 * std::sin(1 * t + 1), 1e-3f);
    EXPECT_NEAR(transform.LocalPosition.Y, 50 + 5 * std::sin(2 * t + 2), 1e-3f);
    EXPECT_FLOAT_EQ(transform.LocalPosition.Z, 7) << "height is not moved";
    EXPECT_NEAR(transform.LocalAngle, 10 + 30 * std::sin(0.5f * t + 1), 1e-3f)
        << "Z amplitude and speed, X offset";
    // Both scale axes share the start offset of 0.5 and differ only in amplitude and speed.
    EXPECT_NEAR(transform.LocalScale.X, 2 * (1 + 0.1f * std::sin(2 * t + 0.5f)), 1e-4f);
    EXPECT_NEAR(transform.LocalScale.Y, 3 * (1 + 0.2f * std::sin(1 * t + 0.5f)), 1e-4f);
}

class LanguageTextTest : public ScreenTest {
protected:
    // Only the list of languages matters to these tests; the single term fills the file. The
    // language is set to English before a controller exists, so each one starts from a known
    // language.
    LanguageTextTest() {
        const auto terms = folder.Path() / "terms.json";
        EXPECT_TRUE(files::WriteFileReplacing(
            terms,
            R"({"languages": ["English", "Polski", "Deutsch"], "terms": {"HELLO": {"English": "Hello"}}})"));
        EXPECT_TRUE(Localization::Instance().LoadTerms(terms));
        EXPECT_TRUE(Localization::Instance().SetCurrentLanguage("English"));
    }
    // The instance is shared by the process, so a language left behind would become the starting
    // point of later tests.
    ~LanguageTextTest() override { Localization::Instance().SetCurrentLanguage("English"); }

    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on and
    // reports its own mismatches too.
    static void Switch(const char* language) {
        ASSERT_TRUE(Localization::Instance().SetCurrentLanguage(language));
    }

    TempFolder folder;
    // Owned by the fixture rather than by a scene, so it can still be checked after its controller
    // has been destroyed. The controllers refer to it through Weak.
    Label label;
};

TEST_F(LanguageTextTest, SizeAndSpacingFollowEveryLanguageSwitch) {
    auto& object = Create("Text");
    auto& size = object.AddComponent<LanguageTextSizeController>(Weak<Label>(&label));
    // Filled in after the component was enabled, so the list must be consulted at each switch. The
    // duplicate guards against an effect that is applied once per entry and then undone only once.
    size._affectedLanguages = {"Polski", "Deutsch", "Polski"};
    // The first number is the spacing for languages not listed, the second the one for those
    // listed.
    auto& spacing = object.AddComponent<LanguageTextLineSpacingController>(Weak<Label>(&label), 1.5f, 0.75f);
    spacing._affectedLanguages = {"Deutsch"};
    EXPECT_EQ(label.Style.FontSize, 26) << "applied when enabled";
    EXPECT_FLOAT_EQ(label.Style.LineSpacing, 1.5f);
    Switch("Polski");
    EXPECT_EQ(label.Style.FontSize, 22);
    EXPECT_FLOAT_EQ(label.Style.LineSpacing, 1.5f);
    Switch("Deutsch");
    // Moving from one listed language to another must keep the small size.
    EXPECT_EQ(label.Style.FontSize, 22);
    EXPECT_FLOAT_EQ(label.Style.LineSpacing, 0.75f);
    Switch("English");
    EXPECT_EQ(label.Style.FontSize, 26) << "listed twice, still undone once left";
    EXPECT_FLOAT_EQ(label.Style.LineSpacing, 1.5f);

    Destroy(object);
    engine.Step(FRAME);
    // Neither 26 nor 22, so a write from a controller still listening would be noticed.
    label.Style.FontSize = 50;
    Switch("Polski");
    EXPECT_EQ(label.Style.FontSize, 50) << "a destroyed controller no longer listens";
}

TEST_F(LanguageTextTest, AnEmptyListAlwaysGivesTheOriginal) {
    // The original size is 40 and the affected size 30. With no language listed, 30 must never
    // appear.
    auto& size = Create("Text").AddComponent<LanguageTextSizeController>(Weak<Label>(&label), 40, 30);
    Switch("Polski");
    EXPECT_EQ(label.Style.FontSize, 40);
    size._affectedLanguages = {"polski"};
    // Leaves Polski first, so that the next call is a real change of language and the controllers
    // are asked again.
    Switch("Deutsch");
    Switch("Polski");
    EXPECT_EQ(label.Style.FontSize, 40) << "names compare exactly";
}

TEST_F(LanguageTextTest, StylesStartFromNormalAndAddTheFlagsOfTheLanguage) {
    // Set by hand before the controller exists: the expectations show that it clears flags it did
    // not set, instead of adding to what the label had.
    label.Style.Bold = true;
    label.Style.Strikethrough = true;
    // The first list is for languages not listed as affected, here with no flags; the second is
    // for those that are.
    auto& style = Create("Text").AddComponent<LanguageTextStyleController>(
        Weak<Label>(&label), std::vector<FontStyleFlag>{},
        std::vector<FontStyleFlag>{FontStyleFlag::Italic, FontStyleFlag::Underline});
    style._affectedLanguages = {"Polski"};
    // Reads the label at each call, in the order bold, italic, underline, strikethrough.
    const auto flags = [this] {
        return std::vector<bool>{label.Style.Bold, label.Style.Italic, label.Style.Underline,
                                 label.Style.Strikethrough};
    };
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false, false})) << "an empty list leaves it normal";
    Switch("Polski");
    EXPECT_EQ(flags(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(LanguageTextTest, TheFirstCorrectionOfTheLanguageSetsTheSize) {
    auto& sizes = Create("Text").AddComponent<MultiLanguageTextSizeController>(Weak<Label>(&label));
    // Deutsch appears twice with different sizes; the search stops at the first, so 24 wins over
    // 20.
    sizes._languageFontSizeCorrections = {{"Deutsch", 24}, {"Polski", 28}, {"Deutsch", 20}};
    // Used for a language without a correction, as English is here.
    sizes._originalFontSize = 33;
    Switch("Deutsch");
    EXPECT_EQ(label.Style.FontSize, 24);
    Switch("Polski");
    EXPECT_EQ(label.Style.FontSize, 28);
    Switch("English");
    EXPECT_EQ(label.Style.FontSize, 33);
}

// Looks at the scene's top-level objects only and gives the first of that name, or null if there
// is none, which callers check before using it.
SceneObject* Root(Scene& scene, std::string_view name) {
    for (auto* root : scene.Roots())
        if (root->Name() == name) return root;
    return nullptr;
}

// The game's menu and station on a 2160x1080 window.
TEST(SceneAdaptationTest, TheMenuAndTheStationFitAWideWindow) {
    // Lives outside the inner block so that it outlasts the campaign run that draws on it.
    HeadlessRenderer window;
    window.SetScreenSize({2160, 1080});
    SetActiveRenderer(&window);
    {
        // The block ends the run, and its scenes with it, before the check that the
        // pixels-per-unit value is gone.
        TempFolder folder;
        testing::CampaignRun run(folder.Path(), testing::CampaignRun::WITH_MENU);
        run.Step();
        auto* menuCamera = Root(*run.engine.Scenes().FindScene("Menu"), "MenuCamera");
        ASSERT_NE(menuCamera, nullptr);
        EXPECT_FLOAT_EQ(menuCamera->GetComponent<Camera>()->Viewport.Width, 1920.0f / 2160);
        EXPECT_FLOAT_EQ(
            FindFirst<MenuManager>()->Object().GetComponent<InterfaceScaler>()->MatchWidthOrHeight, 0.5f);

        // Starts from the menu, so the station is built after the menu's crop is already in force.
        // The wait matters because the station's objects are looked up right after it.
        FindFirst<MenuManager>()->StartSurvival();
        run.WaitUntilDayStarted();
        auto* stationCamera = Root(*run.engine.Scenes().FindScene("Survival"), "StationCamera");
        ASSERT_NE(stationCamera, nullptr);
        // The 1920 wide wall and 2 units for the aspect beyond 1.8, at half the height over width.
        EXPECT_NEAR(stationCamera->GetComponent<Camera>()->OrthographicSize, 1922 * 0.25f, 1e-3f);
        // Half of what 1920 leaves of 2160.
        EXPECT_FLOAT_EQ(CameraCrop::barSideScreenThickness, 120);
        // The view the station draws by: the wall's 1920 units over the 1920 pixels between
        // the bars, the frame's own size in the window.
        auto* view = Root(*run.engine.Scenes().FindScene("Survival"), "StationView");
        ASSERT_NE(view, nullptr);
        EXPECT_FLOAT_EQ(view->GetComponent<Camera>()->OrthographicSize, 540);
        // Compares the optional itself, so a missing value fails the check without being
        // dereferenced.
        EXPECT_EQ(ScenePixels::PixelsPerUnit(), 1.0f);
        EXPECT_EQ(Root(*run.engine.Scenes().FindScene("Survival"), "StationWall")
                      ->GetComponent<SpriteRenderer>()
                      ->ScreenRect(),
                  (Rect{0, 0, 1920, 1080}));
    }
    EXPECT_FALSE(ScenePixels::PixelsPerUnit());
    // No fixture destructor runs for a plain TEST, so the renderer and the crop's statics are put
    // back by hand.
    SetActiveRenderer(nullptr);
    CameraCrop::barSideScreenThickness = 0;
    CameraCrop::barThickness = 0;
    CameraCrop::normalizedWidth = 1;
}

TEST(FontStyleFlagTest, NamesReadFromSceneFilesAndAnUnknownOneFails) {
    EXPECT_EQ(json::Json("Underline").get<FontStyleFlag>(), FontStyleFlag::Underline);
    // An unknown name has to throw rather than turn silently into some flag.
    EXPECT_THROW(json::Json("Oblique").get<FontStyleFlag>(), std::invalid_argument);
}

} // namespace
} // namespace quelvar
