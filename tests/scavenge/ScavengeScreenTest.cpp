#include "ScavengeRunFixture.h"

#include "platform/errors/EngineException.h"
#include "platform/render/SdlRenderer.h"
#include "platform/sprites/Camera2D.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/sprites/SpriteRenderer.h"
#include "scavenge/actor/CharacterAnimationController.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/items/ScavangeItemsDatabase.h"

#include <cstdlib>
#include <memory>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// The run drawn in a real window; set QUELVAR_SCREENSHOT_DIR to keep the frame for a look.
class ScavengeScreenTest : public quelvar::testing::ScavengeRunTest {
protected:
    void SetUp() override {
        try {
            sdl = std::make_unique<SdlRenderer>();
        } catch (const EngineException& error) {
            GTEST_SKIP() << "no SDL video: " << error.what();
        }
    }

    PixelBuffer DrawFrame(const std::string& keepAs = {}) {
        sdl->BeginFrame();
        layer.Draw(*sdl);
        sdl->Draw(*UiRoot::Current());
        PixelBuffer pixels = sdl->ReadPixels();
        if (const char* folder = std::getenv("QUELVAR_SCREENSHOT_DIR"); folder && !keepAs.empty()) {
            EXPECT_TRUE(sdl->SaveScreenshot(std::filesystem::path(folder) / keepAs));
        }
        sdl->EndFrame();
        return pixels;
    }

    // Placed items of three kinds, so they show on the ship; their pick-ups give nothing.
    void PlaceItems() {
        const std::vector<RoomPreferences> anywhere{
            {RoomType::CommandCentre, 1}, {RoomType::Cafeteria, 1},       {RoomType::Bathroom, 1},
            {RoomType::ScienceRoom, 1},   {RoomType::SleepingQuaters, 1}, {RoomType::EngineeringRoom, 1}};
        for (const auto& [name, templateName] : std::vector<std::pair<std::string, std::string>>{
                 {"Soup", "item_soup"}, {"Supplies", "item_supplies"}, {"Crew", "item_crew_captain"}}) {
            auto& data = *itemData.emplace_back(std::make_unique<ScavangeItemData>());
            data.itemName = name;
            for (auto kind : {ESpawnPointType::Standard, ESpawnPointType::Wall,
                              ESpawnPointType::Container_soup, ESpawnPointType::Container_gun,
                              ESpawnPointType::Container_book, ESpawnPointType::Container_armor})
                data.templateRepresentations.push_back({kind, templateName});
            data.ItemLikesToSpawn = {anywhere, {{ESpawnPointType::Standard, 1}, {ESpawnPointType::Wall, 1}}};
            items.scavangeItems.push_back({&data, {6, 7}});
        }
        sceneAssets.Generator.ItemsDatabase = &items;
    }

    std::unique_ptr<SdlRenderer> sdl;
    SceneLayer layer;
    std::vector<std::unique_ptr<ScavangeItemData>> itemData;
    ScavangeItemsDatabase items;
};

TEST_F(ScavengeScreenTest, TheShipAtASlantWithTheCameraOnTheAvatarAndTheClockTurning) {
    PlaceItems();
    StartRun();
    ASSERT_TRUE(Explore());
    input.Hold(Key::Right);
    input.Hold(Key::Up);
    ASSERT_TRUE(StepUntil([this] { return Avatar()->Object().Transform().Position().X > 0; }, 600));
    input.Release(Key::Up);
    input.Release(Key::Right);
    ASSERT_TRUE(HuntShows(30));
    const PixelBuffer frame = DrawFrame("scavenge-hunt.png");
    ASSERT_EQ(frame.Width, 1920);
    // The camera follows the avatar: its standing sprite rises from near the centre. Its pictures are
    // the headless renderer's, which this window cannot draw, so the drawn rectangle tells.
    const auto& avatarSprite = *Avatar()
                                    ->Object()
                                    .GetComponentInChildren<CharacterAnimationController>()
                                    ->Object()
                                    .GetComponent<SpriteRenderer>();
    const auto avatarArea = avatarSprite.ScreenRect(Camera2D::Main());
    ASSERT_TRUE(avatarArea.has_value());
    EXPECT_TRUE(avatarArea->Contains({960, 560}));
    // Half the hunt gone: the right half of the dial is red, the left half not.
    const Color right = frame.At(1840, 130);
    const Color left = frame.At(1740, 130);
    EXPECT_GT(right.R, right.G + 60);
    EXPECT_LT(left.R, left.G + 60);
    // The generated ship around the avatar: floors, walls, doors, furniture and items; the rest is culled.
    EXPECT_GT(layer.Drawn().size(), 60u);
}

} // namespace
