#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/run/ScavengeManager.h"
#include "scavenge/run/ScavengeSummaryScreen.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Remedium.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// A lost run: a soup amount of 2.5, one of two tools owned, a captain and four crew against
// three crew icons, and one icon more than item kinds.
TEST(SummaryScreen, ALostRunFillsWhatExistsInOrderAndReportsTheMismatch) {
    CapturingLogSink log;
    Engine engine;
    engine.Scenes().RegisterScene("Scavenge", [](Scene&) {});
    engine.Scenes().LoadScene("Scavenge");
    engine.Step(Time::FIXED_STEP_SECONDS);
    auto& scene = *engine.Scenes().FindScene("Scavenge");

    ConsumableRemedium soup;
    soup.RuntimeData().SetAmount(2.5f);
    ScavangeItemData soupData;
    soupData.survivalItemRef = &soup;
    Remedium owned, missing;
    owned.RuntimeData().SetIsAvailable(true);
    ScavangeItemData ownedData, missingData;
    ownedData.survivalItemRef = &owned;
    ownedData.handSprite = AuthoredSprite("hand_owned");
    missingData.survivalItemRef = &missing;

    CharacterList crew;
    std::vector<std::unique_ptr<Character>> characters;
    for (int index = 0; index < 5; ++index) {
        auto& character = *characters.emplace_back(std::make_unique<Character>());
        character.SetIdentity("Character", "char_" + std::to_string(index), "Member" + std::to_string(index));
        crew.AddCharToList(&character);
    }
    characters[1]->RuntimeData().SetIsCaptain(true);

    std::vector<std::unique_ptr<Image>> images;
    const auto image = [&images](const char* authored) {
        auto& made = *images.emplace_back(std::make_unique<Image>(authored));
        return Weak<Image>(&made);
    };
    Label soupNumber;
    Button survive, replay;

    auto& object = scene.CreateObject("Summary");
    object.SetActive(false);
    auto& screen = object.AddComponent<ScavengeSummaryScreen>();
    screen.itemIcons = {image("first"), image("second"), image("third")};
    screen.ScavangeItemDatas = {&missingData, &ownedData};
    screen.soupEntry = &soupData;
    screen.soupNumber = &soupNumber;
    screen.crew = &crew;
    screen.crewIcons = {image("crewA"), image("crewB"), image("crewC")};
    screen.SurviveButton = &survive;
    screen.ReplayButton = &replay;
    auto& managerObject = scene.CreateObject("Manager");
    managerObject.SetActive(false);
    screen.scavengeManager = &managerObject.AddComponent<ScavengeManager>();
    // Every icon starts with its authored picture.
    for (const auto& icon : images)
        icon->Sprite = Sprite{};
    object.SetActive(true);
    engine.Step(Time::FIXED_STEP_SECONDS);

    EXPECT_FALSE(survive.Visible);
    EXPECT_TRUE(replay.Visible);
    EXPECT_TRUE(log.Contains(LogLevel::Error, ScavengeSummaryScreen::MISMATCH_ERROR));
    EXPECT_EQ(soupNumber.Text, "2.5");
    // A kind not owned keeps its authored picture; an owned one shows its hand sprite, which no atlas holds
    // here.
    EXPECT_TRUE(images[0]->Sprite.has_value());
    EXPECT_FALSE(images[1]->Sprite.has_value());
    // The icon without an item kind keeps its picture.
    EXPECT_TRUE(images[2]->Sprite.has_value());
    // Four crew besides the captain fill the three icons (the members have no button icon) and the
    // fourth is left out without harm.
    for (auto* icon : {images[3].get(), images[4].get(), images[5].get()})
        EXPECT_FALSE(icon->Sprite.has_value());
}

} // namespace
