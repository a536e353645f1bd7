/*
 * Builds the run's panels in a scene and counts the visible icons in the crew list as members
 * join. The list is refreshed by an item's event that travels through the global hubs, so the
 * hubs, the panels and the item have to be in the same scene.
 */
#include "platform/scene/EngineTest.h"

#include "core/hubs/GlobalEventHubResolver.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRoot.h"
#include "scavenge/items/GlobalScavengeItemEventsHub.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/tutorial/RunPanels.h"
#include "scavenge/tutorial/RunPanelsScene.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// The on-screen crew list as the hunt's scene builds it: a rescued member's icon shows as soon as
// any item's pick-up lands, not only at the list's start.
class CrewListOnScreenTest : public platform::testing::EngineTest {
protected:
    UiRoot screen;
    CharacterList crew;
    Character captain;
    Character rescued;
};

TEST_F(CrewListOnScreenTest, ARescuedMembersIconShowsWhenThePickUpLands) {
    // Joined before the scene loads, so the list already finds the captain when it starts.
    crew.AddCharToList(&captain);
    CrewList* list = nullptr;
    ScavengeItem* item = nullptr;
    LoadNow("Scavenge_start", [&](Scene& scene) {
        auto& hubs = scene.CreateObject("Hubs");
        // The hubs come before the item, which joins its hub when it is made.
        hubs.AddComponent<GlobalEventHubResolver>();
        hubs.AddComponent<GlobalScavengeItemEventsHub>();
        list = BuildRunPanels(scene.CreateObject("Hud"), &crew).CrewList;
        item = &scene.CreateObject("Member").AddComponent<ScavengeItem>();
    });
    engine.Step(FRAME_SECONDS);
    ASSERT_NE(list, nullptr);
    const auto shown = [list] {
        int count = 0;
        // Slots may be empty, so a null image counts as not shown.
        for (const auto& image : list->imageList)
            count += image && image->Visible ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 1) << "the captain, at the list's start";
    crew.AddCharToList(&rescued);
    item->SendEvent(ScavengeItemEvents::AboutToPickUp);
    // Neither the new member nor the start of a pick-up refreshes the list; the count goes from 1
    // to 2 at PickUpSuccess.
    EXPECT_EQ(shown(), 1);
    item->SendEvent(ScavengeItemEvents::PickUpSuccess);
    EXPECT_EQ(shown(), 2);
}

} // namespace
