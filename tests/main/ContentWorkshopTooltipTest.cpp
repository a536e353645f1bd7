// The game's own workshop in a window: an entry held shows its cost panel with the duration marks
// drawn. Set QUELVAR_SCREENSHOT_DIR to keep the frame.
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/ScreenWindow.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "station/workshop/CraftingView.h"
#include "survival/items/ItemList.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

constexpr const char* TIME_MARKS = "Tooltips/WorkshopEntryTooltip/Time";

// Goes the player's way from the menu to the craft list, holds the pointer on an entry, then
// judges the duration marks by the pixels of a real frame. That needs a working window, so without
// one the test is skipped before any campaign is built.
TEST(ContentWorkshopTooltip, AHeldEntrysCostPanelDrawsItsDurationMarks) {
    ScreenWindow window;
    if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    Random::Seed(TestSeed(2));
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent(), CampaignRun::WITH_MENU, &window.Renderer());
    SurvivalAutopilot pilot(run, {&run.Get<SurvivalData>("survival_data"),
                                  &run.Get<CharacterList>("crew_list"), &run.Get<ItemList>("item_list")});
    StartWithFirstDay(run, [&pilot] { pilot.StartSurvivalFromMenu(); });
    pilot.TapProp("Workshop");
    CraftingView* workshop = nullptr;
    for (auto* root : run.engine.Scenes().FindScene("Survival")->Roots())
        if (auto* view = root->GetComponent<CraftingView>()) workshop = view;
    ASSERT_NE(workshop, nullptr);
    pilot.TapWidget("WorkshopWindow", "Panel/Repaired/ActionPage/Actions/Craft");
    pilot.TapWidget("WorkshopWindow", "Panel/Repaired/ActionPage/Decision");
    const Widget* entry = nullptr;
    // There is no break, so the last visible entry wins; entries with no toggle or a hidden one
    // are passed over.
    for (const auto& candidate : workshop->GetWidgets().Entries)
        if (candidate.Toggle.Get() && candidate.Toggle.Get()->Visible) entry = candidate.Toggle.Get();
    ASSERT_NE(entry, nullptr) << "the craft list shows an entry";

    auto& station = pilot.Screen();
    const auto area = entry->ScreenRect();
    // One press at the entry's centre with no release after it, so the pointer counts as held
    // through the frames below.
    station.input.Next = {{true, {area.X + area.Width / 2, area.Y + area.Height / 2}}};
    // Each frame takes its input first, routes it to the widgets and then to the scene, and steps
    // the game last, so the step sees that frame's hold.
    for (int frame = 0; frame < 42; ++frame) {
        station.input.BeginFrame();
        station.router.Route(station.input, run.screen);
        station.sceneLayer.Route(station.input, run.screen);
        run.Step();
    }
    auto* marks = run.screen.Find(TIME_MARKS);
    ASSERT_NE(marks, nullptr);
    const auto frame = window.DrawFrame(station.sceneLayer, run.screen, "workshop-entry-tooltip.png");
    int drawn = 0;
    for (const auto& mark : marks->Children()) {
        // Hidden marks are neither checked nor counted.
        if (!mark->Visible) continue;
        const auto* icon = dynamic_cast<const Image*>(mark.get());
        ASSERT_TRUE(icon && icon->Sprite) << "a duration mark shows a blank square";
        const auto rect = mark->ScreenRect();
        // Gathers the distinct colours inside the mark's rectangle. A flat square gives 1 and a
        // two-tone one 2, and both fail; it takes at least 3 to pass.
        std::set<std::tuple<int, int, int>> colours;
        for (int y = static_cast<int>(rect.Y); y < static_cast<int>(rect.Y + rect.Height); ++y)
            for (int x = static_cast<int>(rect.X); x < static_cast<int>(rect.X + rect.Width); ++x) {
                const auto pixel = frame.At(x, y);
                colours.insert({pixel.R, pixel.G, pixel.B});
            }
        EXPECT_GT(colours.size(), 2u) << "the mark is drawn as a flat square";
        ++drawn;
    }
    // Without this count a panel with every mark hidden would pass, since the loop would have
    // checked nothing.
    EXPECT_GT(drawn, 0) << "the held entry's job takes at least a day";
}

} // namespace
