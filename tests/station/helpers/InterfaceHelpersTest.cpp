/*
 * Exercises small interface components on widgets made for the purpose: a parameter source that
 * picks random texts, a toggle, scroll sliders, a scrollbar handle and a value icon. The widgets
 * belong to the fixture's screen, and the components are created inside a LoadNow callback that
 * hands their pointers out to the test. Some effects come at once from a call, others only after
 * engine steps, so where a test steps is part of what it checks. Where content size matters, the
 * screen is drawn before the step.
 */
#include "platform/random/IRandomSource.h"
#include "platform/random/Random.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRoot.h"
#include "station/helpers/LocalizationGlobalVariables.h"
#include "station/helpers/SetScrollRectPosition.h"
#include "station/helpers/SetScrollbarHandleSize.h"
#include "station/helpers/ToggleController.h"
#include "station/helpers/ValueIconController.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::ElementsAre;

namespace {

// Answers integer draws with a chosen pick and remembers the bounds asked for.
class PickingRandom : public IRandomSource {
public:
    void Seed(int) override {}
    // Pick is returned without a check against the bounds, so a case has to keep it below its own
    // count.
    int Range(int min, int maxExclusive) override {
        Bounds.emplace_back(min, maxExclusive);
        return Pick;
    }
    // The float draws give fixed values and leave no trace in Bounds, which therefore lists
    // integer draws only.
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }

    int Pick = 0;
    std::vector<std::pair<int, int>> Bounds;
};

class RationToggle : public ToggleController {
public:
    // The values in the order of the calls, so a test can tell a missing call from a doubled one.
    std::vector<bool> Actions;

protected:
    void OnToggleValueChangedAction(bool value) override { Actions.push_back(value); }
};

class InterfaceHelpersTest : public quelvar::platform::testing::EngineTest {
protected:
    UiRoot screen;
    HeadlessRenderer renderer;
};

} // namespace

TEST_F(InterfaceHelpersTest, RandomizePicksOneOptionAfterTheBarUniformly) {
    LocalizationGlobalVariables* variables = nullptr;
    LoadNow("Survival", [&](Scene& scene) {
        variables = &scene.CreateObject("Localization").AddComponent<LocalizationGlobalVariables>();
    });
    PickingRandom random;
    // Random draws go to the picking source while this lives. It is declared after that source, so
    // it is gone before the source is destroyed.
    ScopedRandomSource scoped(random);
    // Slashes separate the options, so "first/second/third" draws from 0 up to but not including
    // 3, and pick 2 gives "third". A text without a bar is its own single option and still costs a
    // draw, and a second bar adds no option: "a|b/c" counts 2.
    const struct {
        const char* Param;
        int Pick;
        std::optional<std::string> Expected;
        int Count;
    } cases[] = {
        {"RANDOMIZE|first/second/third", 2, "third", 3},
        {"RANDOMIZE|first/second/third", 0, "first", 3},
        {"RANDOMIZE|only", 0, "only", 1},
        {"RANDOMIZE_GREETING", 0, "RANDOMIZE_GREETING", 1},
        {"RANDOMIZE|a|b/c", 1, "c", 2},
    };
    for (const auto& each : cases) {
        random.Pick = each.Pick;
        // Cleared for each case, because the check wants exactly one draw with these bounds.
        random.Bounds.clear();
        EXPECT_EQ(variables->GetParameterValue(each.Param), each.Expected) << each.Param;
        EXPECT_THAT(random.Bounds, ElementsAre(std::pair{0, each.Count})) << each.Param;
    }
    random.Bounds.clear();
    // A name that is not a RANDOMIZE parameter gives no value, and it must not use up a draw
    // either.
    EXPECT_EQ(variables->GetParameterValue("CAPTAIN_NAME"), std::nullopt);
    EXPECT_TRUE(random.Bounds.empty());
}

TEST_F(InterfaceHelpersTest, ASilentToggleSetRunsNoActionButALaterTapDoes) {
    auto& toggle = screen.AddLayer("Rations", 0).AddChild<Toggle>("Water", Rect{0, 0, 50, 50});
    RationToggle* controller = nullptr;
    LoadNow("Survival", [&](Scene& scene) {
        controller = &scene.CreateObject("Water").AddComponent<RationToggle>();
        controller->SetToggle(&toggle);
    });
    controller->SetToggleWithoutInvokingValueChange(true);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(controller->Actions.empty());
    // The silent set left the toggle on, so the tap turns it off and records false; setting it on
    // again records true. Had the silent set run the action, the list would begin with an extra
    // true.
    screen.TapWidget("Water");
    toggle.SetIsOn(true);
    EXPECT_THAT(controller->Actions, ElementsAre(false, true));
}

TEST_F(InterfaceHelpersTest, ASliderScrollsItsViewAndIsShownHiddenOrDisabledAsTheContentNeeds) {
    Widget& layer = screen.AddLayer("Journal", 0);
    auto& view = layer.AddChild<ScrollView>("Pages", Rect{0, 0, 400, 200});
    // 600 high in a view of 200, so there is something to scroll until the height is changed
    // below.
    auto& page = view.Content().AddChild<Widget>("Page", Rect{0, 0, 400, 600});
    auto& slider = layer.AddChild<Slider>("Bar", Rect{400, 0, 20, 200});
    slider.Direction = SliderDirection::TopToBottom;
    auto& reversed = layer.AddChild<Slider>("Reversed", Rect{420, 0, 20, 200});
    reversed.Direction = SliderDirection::BottomToTop;
    SetScrollRectPosition* hiding = nullptr;
    SetScrollRectPosition* disabling = nullptr;
    LoadNow("Survival", [&](Scene& scene) {
        auto& object = scene.CreateObject("Journal");
        // Two components share one view, each with its own slider and behaviour, so a change
        // through one slider is seen in the position the other also drives.
        hiding = &object.AddComponent<SetScrollRectPosition>(&view, &slider, false,
                                                             EScrollbarBehaviour::AUTO_HIDE);
        disabling = &object.AddComponent<SetScrollRectPosition>(&view, &reversed, false,
                                                                EScrollbarBehaviour::AUTO_DISABLE);
        // Has no view at all: a permanently visible slider has to stay shown without content to
        // measure.
        object.AddComponent<SetScrollRectPosition>(nullptr, &layer.AddChild<Slider>("Always"), false,
                                                   EScrollbarBehaviour::PERMANANENT_VISIBILITY);
    });
    renderer.Draw(screen);

    // A top-to-bottom slider at 0 shows the top; the mapping is 1 - value.
    slider.SetValue(0.25f);
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 0.75f);
    // Any other direction maps to 0 - value, clamped.
    reversed.SetValue(0.25f);
    // 0 - 0.25 is -0.25, which clamps to 0. With this mapping a slider value from 0 to 1 gives 0
    // throughout.
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 0.0f);

    // The slider goes to 1 - 0.1 = 0.9. Had that reached the view, its position would be 1 - 0.9 =
    // 0.1 and not the 0 left by the reversed slider.
    hiding->SetSliderValueWithoutUpdatingScrollRect(0, 0.1f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.9f);
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 0.0f) << "the view is left where it is";
    // Sets the view itself, by the same turn-around: 1 - 0.4 = 0.6.
    hiding->SetScrollRectPos(0, 0.4f);
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 0.6f);

    // Showing and enabling are checked after a step, while the scroll positions above change
    // within the calls.
    engine.Step(FRAME_SECONDS);
    EXPECT_TRUE(slider.Visible);
    EXPECT_TRUE(reversed.Interactable);
    page.Rect.Height = 200.01f;
    // The new height is drawn first and then stepped, so the components decide on the changed
    // content.
    renderer.Draw(screen);
    engine.Step(FRAME_SECONDS);
    EXPECT_FALSE(slider.Visible) << "0.01 over the view needs no scrolling";
    EXPECT_FALSE(reversed.Interactable);
    EXPECT_TRUE(screen.Find("Always")->Visible);
    disabling->SetSliderValueWithoutUpdatingScrollRect(0, 0.7f);
    EXPECT_FLOAT_EQ(reversed.Value(), 0.0f) << "a slider that cannot be used goes to 0";
}

TEST_F(InterfaceHelpersTest, TheScrollbarHandleTakesItsSizeAMomentAfterEnablingAndResetsToTheStart) {
    auto& bar = screen.AddLayer("Map", 0).AddChild<Slider>("Bar", Rect{0, 0, 20, 400});
    SetScrollbarHandleSize* sizer = nullptr;
    LoadNow("Survival", [&](Scene& scene) {
        sizer = &scene.CreateObject("Bar").AddComponent<SetScrollbarHandleSize>(&bar, 0.3f);
    });
    // Read before a step: the bar still has 0.1, and the 0.3 given to the component arrives within
    // the next three frames.
    EXPECT_FLOAT_EQ(bar.HandleSize(), 0.1f);
    for (int i = 0; i < 3; ++i)
        engine.Step(FRAME_SECONDS);
    EXPECT_FLOAT_EQ(bar.HandleSize(), 0.3f);

    // Moves the handle away from 0.3, as otherwise the size check below would pass even if the
    // reset did nothing.
    bar.SetHandleSize(0.8f);
    sizer->ResetScrollbarDelayed(0.1f);
    engine.Step(FRAME_SECONDS);
    // The reset works in two stages: one frame later the value is 0, and after the delay it ends
    // at 1, the start, with the handle size restored.
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f);
    for (int i = 0; i < 5; ++i)
        engine.Step(FRAME_SECONDS);
    EXPECT_FLOAT_EQ(bar.HandleSize(), 0.3f);
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
}

TEST_F(InterfaceHelpersTest, AValueIconShowsOnePictureFilledToTheClampedValue) {
    Widget& layer = screen.AddLayer("Crew", 0);
    auto& background = layer.AddChild<Image>("Back");
    auto& value = layer.AddChild<Image>("Value");
    ValueIconController* icon = nullptr;
    LoadNow("Survival", [&](Scene& scene) {
        icon = &scene.CreateObject("Hunger").AddComponent<ValueIconController>(&background, &value);
    });
    // One call gives the same picture to both images; the value below fills only the front one.
    icon->SetSprite({TextureId::Placeholder, Rect{0, 0, 8, 8}});
    EXPECT_EQ(background.Sprite->Texture, TextureId::Placeholder);
    EXPECT_EQ(value.Sprite->Source, (Rect{0, 0, 8, 8}));
    // The icon is reused, so 1.0 and then 0.0 also show that a new value replaces the fill before
    // it.
    for (auto [given, shown] : {std::pair{0.4f, 0.4f}, std::pair{1.5f, 1.0f}, std::pair{-0.2f, 0.0f}}) {
        icon->SetValue(given);
        EXPECT_FLOAT_EQ(value.FillAmount(), shown) << given;
    }
}
