// The game's own content, headless: holding the pointer on a crew member shows who they are and
// the statuses the interface shows.
#include "support/CampaignRun.h"
#include "support/TapFeed.h"
#include "support/TempFolder.h"

#include "platform/render/HeadlessRenderer.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiInputRouter.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"

#include <gtest/gtest.h>

#include <optional>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

constexpr const char* CREW_PANEL = "Tooltips/CrewTooltip";

TEST(CrewTooltipTest, HoldingTheCaptainShowsTheNameAndColouredStatuses) {
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent());
    run.StartNewGame();
    auto& captain = *run.Get<CharacterList>("crew_list").CharactersInGame().front();
    // Added before the hold, so that the panel's text has this status to show beside the one the
    // captain already has.
    captain.RuntimeData().AddStatus(&run.Get<CharacterStatus>("status_hungry"));

    // The middle of "CharacterSlot0"'s area in content/scenes/Survival.json.
    const Point at{530, 400};
    TapFeed input;
    UiInputRouter router;
    input.Next = {{true, at}};
    // The single press is never released, so these 45 frames are one long hold.
    for (int frame = 0; frame < 45; ++frame) {
        input.BeginFrame();
        router.Route(input, run.screen);
        run.Step();
    }
    auto* panel = run.screen.Find(CREW_PANEL);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Visible);
    // The whole text is compared: the name, a blank line, then one coloured line for each status,
    // in order.
    EXPECT_EQ(dynamic_cast<Label&>(*panel->Find("Text")).Text,
              "Maren Quell\n\n<color=green>Steady</color>\n<color=red>Hungry</color>\n");
}

TEST(CrewTooltipTest, HoldingAMembersRationsShowsThatMembersTooltip) {
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent());
    run.StartNewGame();
    const auto& crew = run.Get<CharacterList>("crew_list").CharactersInGame();
    // Guards crew[1], which the last check reads.
    ASSERT_GT(crew.size(), 1u);
    SceneLayer sceneLayer;
    HeadlessRenderer renderer;
    // Drawing comes first because the sprite areas searched below are read from what the layer has
    // drawn.
    sceneLayer.Draw(renderer);
    std::optional<Point> at;
    // Aims at the middle of the sprite's width, 10 below its top edge: an area at X 100, Y 50 and
    // 40 wide gives the point 120, 60.
    for (const auto& sprite : sceneLayer.Drawn())
        if (sprite.Object == "Rations1")
            at = Point{sprite.Area.X + sprite.Area.Width / 2, sprite.Area.Y + 10};
    ASSERT_TRUE(at) << "the second member's rations are drawn";
    TapFeed input;
    UiInputRouter router;
    input.Next = {{true, *at}};
    for (int frame = 0; frame < 45; ++frame) {
        input.BeginFrame();
        router.Route(input, run.screen);
        // The rations are a scene sprite, so the hold is routed through the scene layer as well as
        // the widgets.
        sceneLayer.Route(input, run.screen);
        run.Step();
    }
    auto* panel = run.screen.Find(CREW_PANEL);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Visible);
    // rfind from position 0 can match only at the start, so this asks that the text begin with the
    // second member's full name and a line break. The statuses after it are left open.
    EXPECT_EQ(dynamic_cast<Label&>(*panel->Find("Text")).Text.rfind(crew[1]->FullName() + "\n", 0), 0u);
}

} // namespace
