/*
 * Checks that a station copies amounts and icons from the player's store into its labels and icon
 * renderers, pairing them by index, and that a changed amount shows only after a refresh. Entries
 * start with an old text and picture, so what a refresh leaves untouched can be told from what it
 * overwrites. The last test follows the labels on to the drawn layer.
 */
#include "survival/crew/SurvivalContent.h"

#include "platform/render/HeadlessRenderer.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/sprites/TextRenderer.h"
#include "scavenge/items/ResourceStation.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

const Sprite OLD_ICON{static_cast<TextureId>(7), std::nullopt};

// The fixture's store holds chemicals 990, minerals 4 and power 10, in that order; its resources have no
// icons.
class ResourceStationTest : public quelvar::testing::SurvivalContentTest {
protected:
    // The renderers belong to their scene objects; the entries only point to them.
    ResourceStation& Station(int entryCount) {
        auto& station = world.scene->CreateObject("Station").AddComponent<ResourceStation>();
        station.playerResFile = &Get<PlayerResources>("player_resources");
        for (int index = 0; index < entryCount; ++index) {
            auto& label =
                world.scene->CreateObject("Amount" + std::to_string(index)).AddComponent<TextRenderer>();
            label.Text = "old";
            label.Size = {60, 30};
            auto& icon =
                world.scene->CreateObject("Icon" + std::to_string(index)).AddComponent<SpriteRenderer>();
            icon.Picture = OLD_ICON;
            station.entries.push_back({&label, &icon});
        }
        return station;
    }
    static std::vector<std::string> Texts(const ResourceStation& station) {
        std::vector<std::string> texts;
        for (const auto& entry : station.entries)
            texts.push_back(entry.amount->Text);
        return texts;
    }

    quelvar::testing::SurvivalScene world;
};

TEST_F(ResourceStationTest, EachEntryShowsTheAmountAndIconOfTheResourceAtItsIndex) {
    const struct {
        int Entries;
        std::vector<std::string> Texts;
    } cases[] = {
        // Power has no entry.
        {2, {"990", "4"}},
        // The fourth entry has no resource.
        {4, {"990", "4", "10", "old"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Entries);
        // Both cases build into the same scene under the same object names, so results are read
        // through the station's own entries and not looked up by name.
        auto& station = Station(each.Entries);
        station.Refresh();
        EXPECT_EQ(Texts(station), each.Texts);
        // Resources 0 to 2 have no icon, so the old picture is cleared there; entry 3 has no
        // resource and keeps it. With two entries no picture is left.
        for (size_t index = 0; index < station.entries.size(); ++index)
            EXPECT_EQ(station.entries[index].icon->Picture.has_value(), index >= 3) << index;
    }
}

TEST_F(ResourceStationTest, ARefreshShowsTheStoresNewAmountAndTheSceneDrawsItAsText) {
    auto& station = Station(2);
    station.Refresh();
    Get<PlayerResources>("player_resources").SetResource(Get<Resource>("res_mineral"), 12);
    EXPECT_EQ(Texts(station)[1], "4") << "until the next refresh";
    station.Refresh();
    EXPECT_EQ(Texts(station)[1], "12");

    world.Step();
    HeadlessRenderer renderer;
    SceneLayer layer;
    layer.Draw(renderer);
    std::vector<std::string> drawn;
    // Only text is collected, paired with its object's name, so an amount on the wrong label would
    // show up.
    for (const auto& sprite : layer.Drawn())
        if (!sprite.Text.empty()) drawn.push_back(sprite.Object + " " + sprite.Text);
    EXPECT_EQ(drawn, (std::vector<std::string>{"Amount0 990", "Amount1 12"}));
}

} // namespace
