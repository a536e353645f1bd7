// The game's own station in a window: a held workshop and a held crew member show their tooltip
// panels over the station. Set QUELVAR_SCREENSHOT_DIR to keep the frames.
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/ScreenWindow.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "station/shipview/CharacterSlot.h"
#include "survival/items/ItemList.h"

#include <gtest/gtest.h>

#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

TEST(ContentStationTooltipsScreen, AHeldWorkshopAndAHeldCrewMemberShowTheirPanels) {
    ScreenWindow window;
    if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
    // Seeded before the run is built, so that the draws made from then on can be repeated.
    Random::Seed(TestSeed(2));
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent(), CampaignRun::WITH_MENU, &window.Renderer());
    SurvivalAutopilot pilot(run, {&run.Get<SurvivalData>("survival_data"),
                                  &run.Get<CharacterList>("crew_list"), &run.Get<ItemList>("item_list")});
    StartWithFirstDay(run, [&pilot] { pilot.StartSurvivalFromMenu(); });
    std::string member;
    // The member is found by looking for a slot that shows someone, not by a fixed name. If
    // several do, the last root wins; one is enough.
    for (auto* root : run.engine.Scenes().FindScene("Survival")->Roots())
        if (const auto* slot = root->GetComponent<CharacterSlot>(); slot && slot->ShownCharacter())
            member = root->Name();
    // The name goes into the cases below as the prop to hold, so an empty one must stop the test
    // here.
    ASSERT_FALSE(member.empty()) << "a crew member stands in the station";

    auto& station = pilot.Screen();
    const struct {
        std::string prop;
        const char* panel;
        const char* picture;
    } cases[] = {{"Workshop", "Tooltips/WorkshopTooltip", "station-workshop-tooltip.png"},
                 {member, "Tooltips/CrewTooltip", "station-crew-tooltip.png"}};
    for (const auto& c : cases) {
        // Asked for anew in each case, after the frames of the previous one have run.
        const auto area = station.AreaOf(c.prop);
        ASSERT_TRUE(area) << c.prop;
        const Point centre{area->X + area->Width / 2, area->Y + area->Height / 2};
        // Held past the hover delay.
        station.input.Next = {{true, centre}};
        // The pointer stays down at the same spot for 42 frames. Each frame keeps one order:
        // input, widgets, station, then the game step.
        for (int frame = 0; frame < 42; ++frame) {
            station.input.BeginFrame();
            station.router.Route(station.input, run.screen);
            station.sceneLayer.Route(station.input, run.screen);
            run.Step();
        }
        auto* panel = run.screen.Find(c.panel);
        ASSERT_NE(panel, nullptr) << c.panel;
        EXPECT_TRUE(panel->Visible) << c.prop;
        // Drawn while the pointer is still held; after the lift below, the panel would be gone
        // from the picture.
        window.DrawFrame(station.sceneLayer, run.screen, c.picture);
        // Lifted off the prop, so the hold opens no window.
        station.input.Next = {{false, {1, 1}}};
        station.input.BeginFrame();
        station.router.Route(station.input, run.screen);
        station.sceneLayer.Route(station.input, run.screen);
        run.Step();
        // The same panel found above is read again: one frame after the lift must be enough to
        // hide it.
        EXPECT_FALSE(panel->Visible) << c.prop << ": lifting hides it";
    }
}

} // namespace
