// The game's own menu, headless: the hand cursor shows the captain the cadet panel makes, whoever
// the previous-captain index still names.
#include "support/CampaignRun.h"
#include "support/TempFolder.h"

#include "graph/variables/GlobalVariables.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRoot.h"
#include "station/cursor/HandCursor.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterSet.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

std::optional<Rect> CursorSource(const std::optional<Sprite>& sprite) {
    return sprite ? sprite->Source : std::nullopt;
}

TEST(CaptainCursorContentTest, TheCadetPanelsCaptainIsTheCursorWhateverThePreviousIndexNames) {
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent(), CampaignRun::WITH_MENU);
    run.Step();
    auto& set = run.Get<CharacterSet>("character_set");
    auto& previous = run.Get<GlobalIntVariable>("var_previous_captain");
    auto& captain = run.Get<Character>("char_captain");
    auto& nadia = run.Get<Character>("char_nadia");
    auto& tobin = run.Get<Character>("char_tobin");
    ASSERT_NE(CursorSource(captain.StaticData().Icons().CursorIcon()),
              CursorSource(tobin.StaticData().Icons().CursorIcon()));
    // The hand cursor a run left behind, its index naming another member (or, at -1, anyone).
    run.engine.Scenes().ActiveScene()->CreateObject("HandCursor").AddComponent<HandCursor>(&set, &previous);
    previous.Value = set.GetCharacterId(&tobin);
    // ">" hands command to the second captain, "<" back to the first.
    for (const auto& [button, expected, other] :
         {std::tuple{"Menu/CadetPanel/NextCaptain", &nadia, &captain},
          std::tuple{"Menu/CadetPanel/PreviousCaptain", &captain, &nadia}}) {
        ASSERT_TRUE(run.screen.TapWidget(button));
        run.Step();
        EXPECT_TRUE(expected->RuntimeData().IsCaptain()) << button;
        EXPECT_FALSE(other->RuntimeData().IsCaptain()) << button;
        EXPECT_EQ(CursorSource(run.screen.Cursor().Sprite),
                  CursorSource(expected->StaticData().Icons().CursorIcon()))
            << button;
    }
}

} // namespace
