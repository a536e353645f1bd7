/*
 * Checks the tooltip code piece by piece: the tag filter and its notices, the single tag manager,
 * saved terms, the triggers' timing and placement, and the camera's bars. The base fixture loads
 * its assets into a database of its own and empties the filter. The trigger fixture adds a
 * controller, two panels on one host and a fed pointer: Build comes first, then Hold moves time on
 * while the tests raise pointer events by hand. The time scale and the bar thickness are static,
 * so a test that changes them must put them back.
 */
#include "core/base/TooltipTerm.h"
#include "frontend/CameraCrop.h"
#include "frontend/time/ZdTime.h"
#include "frontend/tooltips/TooltipContent.h"
#include "frontend/tooltips/TooltipController.h"
#include "frontend/tooltips/TooltipPanel.h"
#include "frontend/tooltips/TooltipTag.h"
#include "frontend/tooltips/TooltipTagData.h"
#include "frontend/tooltips/TooltipTagManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/l10n/Localization.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "support/TapFeed.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quelvar {
namespace {

using platform::LogLevel;

// tests/fixtures/frontend/tooltips: tags crew, props and map (the scene starts with map and
// props filtered), two tooltip terms, one of whose initial term has an empty text.
class TooltipTest : public platform::testing::EngineTest {
protected:
    // The types are registered before the folder is loaded, so that the loader knows the class
    // behind each type name. The failure message calls front() on the error list, but gtest
    // evaluates it only when the check has failed and the list has an entry. ClearTags then drops
    // the map and props filter the assets start with.
    TooltipTest() {
        database.RegisterType<TooltipTag>("TooltipTag");
        database.RegisterType<TooltipTagData>("TooltipTagData");
        database.RegisterType<TooltipTerm>("TooltipTerm");
        platform::Localization::Instance().LoadTerms(QUELVAR_FIXTURES_DIR "/frontend/tooltips/terms.json");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/frontend/tooltips/assets");
        EXPECT_TRUE(database.Errors().empty()) << database.Errors().front();
        Tags().ClearTags();
    }
    // The time scale is static, so a test that ended while paused would stop the clock for the
    // tests after it.
    ~TooltipTest() override { ZdTime::ResetTimeScale(); }

    TooltipTagData& Tags() const { return *database.Find<TooltipTagData>("tags"); }
    TooltipTag* Tag(std::string_view guid) const { return database.Find<TooltipTag>(guid); }
    std::vector<std::string> Filtered() const {
        std::vector<std::string> ids;
        for (const auto* tag : Tags().CurrentFilteredTags())
            ids.push_back(tag->Id());
        return ids;
    }

    platform::AssetDatabase database;
};

// Counts the tag data's notices.
struct Counter : platform::Trackable {
    int calls = 0;
    void Heard() { ++calls; }
};

// One row of the table: step runs with crew already filtered, filtered lists the ids left in their
// order, and notices counts the calls from both registrations together.
struct TagStepCase {
    const char* name;
    std::function<void(TooltipTagData&)> step;
    std::vector<std::string> filtered;
    int notices;
};

class TooltipTagStepTest : public TooltipTest, public ::testing::WithParamInterface<TagStepCase> {};

// The tag data starts with crew filtered; the listener is registered twice.
TEST_P(TooltipTagStepTest, FiltersAndNotifiesOnlyOnChangesButResetsAndClearsAlways) {
    // Added before the listener is registered, so this change isn't among the counted notices.
    Tags().AddTag("tag_crew");
    Counter counter;
    const auto listener = TooltipTagData::Listener::Bind<&Counter::Heard>(counter);
    Tags().Register(listener);
    Tags().Register(listener);
    GetParam().step(Tags());
    EXPECT_EQ(Filtered(), GetParam().filtered);
    EXPECT_EQ(counter.calls, GetParam().notices);
    // One Unregister for each Register, made while the local counter still exists.
    Tags().Unregister(listener);
    Tags().Unregister(listener);
}

// Each notice counts twice because of the double registration: 0 where the filter stays as it was,
// 2 for one notifying call. The two clears give 2 x 2 = 4, since the second one notifies although
// the filter is already empty.
INSTANTIATE_TEST_SUITE_P(
    Steps, TooltipTagStepTest,
    ::testing::Values(
        TagStepCase{
            "AlreadyFiltered", [](TooltipTagData& tags) { tags.AddTag("tag_crew"); }, {"tag_crew"}, 0},
        TagStepCase{"UnknownId", [](TooltipTagData& tags) { tags.AddTag("tag_none"); }, {"tag_crew"}, 0},
        TagStepCase{"NewTagNotifiesEachRegistration",
                    [](TooltipTagData& tags) { tags.AddTag("tag_map"); },
                    {"tag_crew", "tag_map"},
                    2},
        TagStepCase{
            "RemoveUnfiltered", [](TooltipTagData& tags) { tags.RemoveTag("tag_props"); }, {"tag_crew"}, 0},
        TagStepCase{"RemoveFiltered", [](TooltipTagData& tags) { tags.RemoveTag("tag_crew"); }, {}, 2},
        TagStepCase{"ResetToStartingTagsInOrder",
                    [](TooltipTagData& tags) { tags.ResetTags(); },
                    {"tag_map", "tag_props"},
                    2},
        TagStepCase{"ClearTwiceNotifiesTwice",
                    [](TooltipTagData& tags) {
                        tags.ClearTags();
                        tags.ClearTags();
                    },
                    {},
                    4}),
    [](const auto& info) { return std::string(info.param.name); });

// Tags are matched by identifier and not by address. Adding the twin must not list crew a second
// time, and removing the twin must take out the entry that was added through the asset.
TEST_F(TooltipTest, ATagWithTheSameIdentifierIsTheSameTag) {
    TooltipTag twin;
    twin.SetIdentity("TooltipTag", "tag_crew", "Twin");
    Tags().AddTag(Tag("tag_crew"));
    EXPECT_TRUE(Tags().IsFiltered(twin));
    Tags().AddTag(&twin);
    EXPECT_EQ(Filtered(), std::vector<std::string>{"tag_crew"});
    Tags().RemoveTag(&twin);
    EXPECT_TRUE(Filtered().empty());
}

// With no manager yet, Instance returns null and logs an error. The manager of the second scene
// finds the first already in place, logs the name of its own object, Again, and leaves the first
// as the instance.
TEST_F(TooltipTest, ADuplicateManagerRemovesItselfAndStillResetsTheFilter) {
    EXPECT_EQ(TooltipTagManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No TooltipTagManager in scene!"));
    TooltipTagManager* first = nullptr;
    LoadNow("Survival", [&](platform::Scene& scene) {
        first = &scene.CreateObject("Tags").AddComponent<TooltipTagManager>(&Tags());
    });
    EXPECT_EQ(TooltipTagManager::Instance(), first);
    // Emptied so that the map and props found at the end can't be left over from the first load.
    Tags().ClearTags();
    LoadNow("Second", [&](platform::Scene& scene) {
        scene.CreateObject("Again").AddComponent<TooltipTagManager>(&Tags());
    });
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "Duplicate instance of TooltipTagManager detected! Removing Again"));
    EXPECT_EQ(TooltipTagManager::Instance(), first);
    EXPECT_EQ(Filtered(), (std::vector<std::string>{"tag_map", "tag_props"}));
}

// Both terms are overwritten with TIP_OTHER first, so the values checked must come from ResetData
// and not from the loaded asset.
TEST_F(TooltipTest, ResettingATermWithoutTextLeavesNoTerm) {
    auto& set = *database.Find<TooltipTerm>("term_set");
    auto& blank = *database.Find<TooltipTerm>("term_blank");
    for (auto* term : {&set, &blank}) {
        term->SetTerm({"TIP_OTHER"});
        term->ResetData();
    }
    EXPECT_EQ(set.Term().Term, "TIP_SET");
    EXPECT_EQ(blank.Term().Term, "");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Tooltip term Set has not set Save Event"));
}

// The expected text fixes the field names and their order, with the fields the test doesn't set at
// false or 0. The record loaded afterwards holds mTerm alone, so loading must cope with absent
// fields.
TEST_F(TooltipTest, ATermSavesItsTermRecord) {
    auto& term = *database.Find<TooltipTerm>("term_set");
    term.SetTerm({"TIP_CHANGED"});
    EXPECT_EQ(term.Serialize(),
              R"({"Term":{"mTerm":"TIP_CHANGED","mRTL_IgnoreArabicFix":false,)"
              R"("mRTL_MaxLineLength":0,"mRTL_ConvertNumbers":false,"m_DontLocalizeParameters":false}})");
    term.ResetData();
    term.Deserialize(R"({"Term":{"mTerm":"TIP_LOADED"}})");
    EXPECT_EQ(term.Term().Term, "TIP_LOADED");
}

// A content whose validity the test sets, and a handler that records what it was handed.
struct FixedContent : TooltipContent {
    bool valid = true;
    bool IsValid() const override { return valid; }
};

struct RecordingHandler : TooltipContentHandler {
    using TooltipContentHandler::TooltipContentHandler;
    int handled = 0;
    void HandleContent(const TooltipContent&) override { ++handled; }
};

// One interface trigger with its panel, and a second panel of the same host.
class TooltipTriggerTest : public TooltipTest {
protected:
    // The triggers go before the fixture's tag data.
    ~TooltipTriggerTest() override {
        // A destructor's body runs before the members and the base class are destroyed, so the
        // panels, the content and the tag data still exist here. The step gives the engine a frame
        // to finish the destruction before they go.
        for (auto* trigger : platform::FindAll<TooltipController>())
            platform::Destroy(*trigger);
        engine.Step(FRAME_SECONDS);
    }
    // Must run before anything else in a test, as the widget and controller pointers are null
    // until then. Only the first panel belongs to the controller; the second is there to be hidden
    // by it. The trigger spans 100 to 150 on both axes, so Hold's pointer at 120, 120 lies on it.
    void Build(TooltipFlow flow, std::vector<TooltipTag*> tags = {}) {
        auto& layer = screen.AddLayer("Hud", 0);
        trigger = &layer.AddChild<platform::Widget>("Trigger", platform::Rect{100, 100, 50, 50});
        panelWidget = &layer.AddChild<platform::Widget>("Panel", platform::Rect{0, 0, 400, 100});
        otherWidget = &layer.AddChild<platform::Widget>("Other", platform::Rect{0, 0, 300, 100});
        panelWidget->Visible = otherWidget->Visible = false;
        panel = std::make_unique<RecordingHandler>(*panelWidget);
        other = std::make_unique<RecordingHandler>(*otherWidget);
        host.Register(*panel);
        host.Register(*other);
        TooltipControllerSettings settings;
        settings.Flow = flow;
        settings.Tags = std::move(tags);
        settings.TagData = &Tags();
        settings.Trigger = trigger;
        settings.Content = &content;
        settings.Panel = panel.get();
        LoadNow("Survival", [&](platform::Scene& scene) {
            controller = &scene.CreateObject("Trigger").AddComponent<TooltipController>(std::move(settings));
        });
    }
    // Frames of the fixed step while the pointer is held (or not).
    void Hold(double seconds, bool held = true) {
        // A pointer state is queued only when it changes. Nothing here routes the pointer to the
        // widgets, which is why the tests invoke OnPointerEnter and OnPointerExit themselves.
        if (held != input.PointerHeld()) input.Next.push_back({held, {120, 120}});
        // Rounds up to whole frames; the 1e-9 keeps rounding errors in the summed time from adding
        // a frame too many.
        for (double time = 0; time < seconds - 1e-9; time += FRAME_SECONDS) {
            input.BeginFrame();
            engine.Step(FRAME_SECONDS);
        }
    }
    bool Shown() const { return panelWidget->Visible; }

    testing::TapFeed input;
    platform::UiRoot screen;
    TooltipsUIManager host;
    FixedContent content;
    // Declared after screen and host, so both handlers are destroyed before the widgets they refer
    // to and the host they are registered with.
    std::unique_ptr<RecordingHandler> panel;
    std::unique_ptr<RecordingHandler> other;
    platform::Widget* trigger = nullptr;
    platform::Widget* panelWidget = nullptr;
    platform::Widget* otherWidget = nullptr;
    TooltipController* controller = nullptr;
};

// 0.4 s of holding is too short, the 1.0 s at pause scale 0 adds nothing, and another 0.14 s
// brings the held time to about 0.54 s and shows the panel. The other panel starts visible to
// prove that showing one hides it.
TEST_F(TooltipTriggerTest, AHoverShowsAfterTheDelayOfHeldGameTimeAndHidesWhenLifted) {
    Build(TooltipFlow::HOVER);
    otherWidget->Visible = true;
    Hold(0.02);
    trigger->OnPointerEnter.Invoke();
    Hold(0.4);
    EXPECT_FALSE(Shown());
    ZdTime::SetPauseTimeScale(0);
    Hold(1.0);
    EXPECT_FALSE(Shown()) << "paused time counts";
    ZdTime::SetPauseTimeScale(1);
    Hold(0.14);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(otherWidget->Visible) << "one panel of a host at a time";
    EXPECT_GT(panel->handled, 0);
    // Centred under the top line.
    EXPECT_FLOAT_EQ(panelWidget->Rect.X, 760);
    // X above is a 400 px panel centred on a 1920 px screen: (1920 - 400) / 2 = 760.
    EXPECT_FLOAT_EQ(panelWidget->Rect.Y, 54);
    Hold(0.02, false);
    EXPECT_FALSE(Shown()) << "lifting hides in that frame";
}

// About 0.8 s are held in all, but in two stretches of roughly 0.4 s, neither long enough by
// itself.
TEST_F(TooltipTriggerTest, AHoverReleasedBeforeTheDelayShowsNothing) {
    Build(TooltipFlow::HOVER);
    Hold(0.02);
    trigger->OnPointerEnter.Invoke();
    Hold(0.4);
    Hold(0.02, false);
    Hold(0.02);
    Hold(0.4);
    EXPECT_FALSE(Shown()) << "the delay restarts when lifted";
}

// A mouse comes onto the element before its button goes down, and may press there again.
TEST_F(TooltipTriggerTest, APressOnAnElementThePointerAlreadyRestsOnShowsAfterTheDelay) {
    Build(TooltipFlow::HOVER);
    Hold(0.02, false);
    trigger->OnPointerEnter.Invoke();
    Hold(0.3, false);
    EXPECT_FALSE(Shown()) << "resting without a press is no hover";
    Hold(0.4);
    EXPECT_FALSE(Shown()) << "the delay counts from the press";
    Hold(0.14);
    EXPECT_TRUE(Shown());
    Hold(0.02, false);
    EXPECT_FALSE(Shown());
    // No second OnPointerEnter is raised: the trigger remembers through lift and press that the
    // pointer is on it, until OnPointerExit.
    Hold(0.56);
    EXPECT_TRUE(Shown()) << "a second press on the same element";
    trigger->OnPointerExit.Invoke();
    Hold(0.02, false);
    Hold(0.56);
    EXPECT_FALSE(Shown()) << "a press after the pointer left";
}

// One filtered tag out of the trigger's two is enough to block it. The delay runs out during the
// 0.6 s hold, so once the filter is empty and the content valid, the panel appears within 0.02 s
// and doesn't wait again.
TEST_F(TooltipTriggerTest, AFilteredOrInvalidHoverShowsNothing) {
    Build(TooltipFlow::HOVER, {Tag("tag_props"), Tag("tag_crew")});
    Tags().AddTag("tag_crew");
    Hold(0.02);
    trigger->OnPointerEnter.Invoke();
    Hold(0.6);
    EXPECT_FALSE(Shown());
    Tags().ClearTags();
    content.valid = false;
    Hold(0.1);
    EXPECT_FALSE(Shown());
    content.valid = true;
    Hold(0.02);
    EXPECT_TRUE(Shown());
}

// A press shows the panel at once, and lifting doesn't hide it. At 2.9 s after the second press,
// about 4.9 s after the first, it is still up; 0.2 s later it is gone. The display time is thus
// about 3 s from the last press.
TEST_F(TooltipTriggerTest, ASecondPressKeepsTheClickPanelAndRestartsItsTime) {
    Build(TooltipFlow::ON_CLICK);
    Hold(0.02);
    controller->PointerPressed();
    EXPECT_TRUE(Shown());
    Hold(2.0, false);
    panelWidget->Rect.X = 5;
    controller->PointerPressed();
    EXPECT_FLOAT_EQ(panelWidget->Rect.X, 5) << "the open panel stays where it is";
    Hold(2.9, false);
    EXPECT_TRUE(Shown());
    Hold(0.2, false);
    EXPECT_FALSE(Shown());
}

// The filter is looked at on each press, so removing the tag is enough for the next one to show
// the panel.
TEST_F(TooltipTriggerTest, AFilteredPressShowsNothing) {
    Build(TooltipFlow::ON_CLICK, {Tag("tag_map")});
    Tags().AddTag(Tag("tag_map"));
    controller->PointerPressed();
    EXPECT_FALSE(Shown());
    Tags().RemoveTag("tag_map");
    controller->PointerPressed();
    EXPECT_TRUE(Shown());
}

struct CropCase {
    const char* name;
    platform::Size screen;
    float bar;
    CameraViewport viewport;
};

class CameraCropTest : public ::testing::TestWithParam<CropCase> {
protected:
    // The thickness is static and also shifts top right panels, so a value left here would reach
    // other tests.
    ~CameraCropTest() override { CameraCrop::barSideScreenThickness = 0; }
};

// A bar left over from an earlier screen, 33 px.
TEST_P(CameraCropTest, BarsFollowTheAspect) {
    CameraCrop::barSideScreenThickness = 33;
    CameraViewport viewport{0.5f, 0.5f, 0.25f, 0.25f};
    CameraCrop::SetCrop(GetParam().screen, viewport);
    EXPECT_FLOAT_EQ(CameraCrop::barSideScreenThickness, GetParam().bar);
    EXPECT_FLOAT_EQ(viewport.X, GetParam().viewport.X);
    EXPECT_FLOAT_EQ(viewport.Y, GetParam().viewport.Y);
    EXPECT_FLOAT_EQ(viewport.Width, GetParam().viewport.Width);
    EXPECT_FLOAT_EQ(viewport.Height, GetParam().viewport.Height);
}

// At 16:9 nothing is written, while 4:3 clears the old bar and fills the screen. The viewport is
// in fractions of the screen: for 1350x1080 the picture is 1350 x 3 / 4 = 1012.5 px high, which
// leaves 67.5 px, so Y is 33.75 / 1080 = 0.03125 and the height 1012.5 / 1080 = 0.9375.
INSTANTIATE_TEST_SUITE_P(
    Screens, CameraCropTest,
    ::testing::Values(CropCase{"SixteenByNineKeepsTheLastBar", {1920, 1080}, 33, {0.5f, 0.5f, 0.25f, 0.25f}},
                      // 2160x1080: the visible width is 1920 px, 120 px a side.
                      CropCase{"WiderHasSideBars", {2160, 1080}, 120, {120.0f / 2160, 0, 1920.0f / 2160, 1}},
                      CropCase{"FourByThreeResets", {1440, 1080}, 0, {0, 0, 1, 1}},
                      // 1350x1080: a 4:3 picture is 1012.5 px high, 33.75 px a bar.
                      CropCase{
                          "FiveByFourHasTopAndBottomBars", {1350, 1080}, 33.75f, {0, 0.03125f, 1, 0.9375f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TooltipTriggerTest, ATopRightPanelKeepsClearOfTheBars) {
    Build(TooltipFlow::ON_CLICK);
    CameraCrop::barSideScreenThickness = 120;
    // A second trigger on the same panel, placed at the top right.
    TooltipControllerSettings settings;
    settings.Flow = TooltipFlow::ON_CLICK;
    settings.Content = &content;
    settings.Panel = panel.get();
    settings.ShowOnTopRight = true;
    auto& scene = *engine.Scenes().FindScene("Survival");
    auto& topRight = scene.CreateObject("TopRight").AddComponent<TooltipController>(std::move(settings));
    Hold(0.02);
    topRight.PointerPressed();
    // The press has already placed the panel, so the static value can go back before the checks;
    // the fixture's destructors don't reset it.
    CameraCrop::barSideScreenThickness = 0;
    // 1920 - 54 - 240 - 400
    EXPECT_FLOAT_EQ(panelWidget->Rect.X, 1226);
    EXPECT_FLOAT_EQ(panelWidget->Rect.Y, 54);
}

} // namespace
} // namespace quelvar
