/*
 * Places character slots in the survival scene of a running campaign and checks whom each one
 * shows, when it rebuilds and whether a tap on it opens the rationing window. A slot takes the
 * crew member at its index unless a forced character is given, and such a character appears only
 * when aboard. Changes to the crew or to a status during the day reach the slots at the end of the
 * day, so the tests call EndDay before they look again. Taps go through the scene layer in the
 * same press and release steps as in play.
 */
#include "station/shipview/CharacterSlot.h"
#include "core/flow/ScreenWidgets.h"
#include "core/sound/OnSpriteClickedSoundPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayer.h"
#include "station/endofday/RationingView.h"
#include "station/props/PropSprites.h"
#include "station/shipview/CharacterBody.h"
#include "station/shipview/CharacterBodyTemplate.h"
#include "station/windows/WindowView.h"
#include "support/CampaignRun.h"
#include "support/TapFeed.h"
#include "support/TempFolder.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

constexpr Size SLOT_SIZE{120, 240};

// The fixture campaign's survival day with Ada (the captain) and Bo aboard; slots built by the
// test stand in a row, each drawing the test body, and take the scene's rationing windows.
class CharacterSlotTest : public ::testing::Test {
protected:
    CharacterSlotTest() {
        run.emplace(folder.Path());
        // The test body is loaded on top of the campaign's content, before the game starts, so
        // that every slot can be given it.
        Run().database.LoadFolder(QUELVAR_FIXTURES_DIR "/station/shipview/body");
        Run().StartNewGame(2);
        body = Run().database.Find<CharacterBodyTemplate>("body_test");
    }
    // On a failure, prints the warnings and errors the game logged. The run still exists here,
    // because members are destroyed after this body ends.
    ~CharacterSlotTest() override {
        if (HasFailure())
            for (const auto& entry : Run().log.Entries())
                if (entry.Level != LogLevel::Info) std::cerr << entry.Text << "\n";
    }

    CampaignRun& Run() { return *run; }
    Scene& Survival() { return *Run().engine.Scenes().FindScene("Survival"); }
    CharacterList& Crew() { return Run().Get<CharacterList>("crew_list"); }
    Character& Member(const char* guid) { return Run().Get<Character>(guid); }
    // Finds the scene's own window by the name of its root object, and gives null for an index
    // that has none.
    WindowView* RationingWindow(int index) {
        for (auto* root : Survival().Roots())
            if (root->Name() == "RationingWindow" + std::to_string(index))
                return root->GetComponent<RationingView>();
        return nullptr;
    }
    Rect AreaOf(int index) const {
        // Slots stand 200 apart and are 120 wide, so they never overlap: index 1 covers x from 300
        // to 420.
        return {100 + 200 * static_cast<float>(index), 100, SLOT_SIZE.Width, SLOT_SIZE.Height};
    }

    CharacterSlot& AddSlot(int index, Character* forced = nullptr) {
        auto& object = Survival().CreateObject("TestSlot" + std::to_string(index));
        // With alpha 0 the sprite can't be seen, but it gives the object the area that taps are
        // aimed at.
        AddPropSprite(object, AreaOf(index), {}, -1, nullptr).Alpha = 0;
        CharacterSlot::Links links;
        links.CharacterIndex = index;
        links.Crew = &Crew();
        links.ForcedCharacter = forced;
        links.EndOfDay = &Run().Get<EndOfDayListenerList>("pipeline");
        links.RationingWindowView = RationingWindow(index);
        // Whatever template name the slot asks for, it gets the test body.
        links.FindBodyTemplate = [this](std::string_view) { return body; };
        // Reads the fixture's flag at the moment of the call, so a test can change the answer
        // after the slot is built.
        links.IsRunEnding = Delegate<bool()>::FromFunction([this] { return ending; });
        object.AddComponent<OnSpriteClickedSoundPlayer>();
        auto& slot = object.AddComponent<CharacterSlot>(std::move(links));
        // One step lets the new components run a frame before the test looks at the slot.
        Run().Step();
        return slot;
    }
    // The interface router is not run here, so nothing but the scene layer's route can keep a tap
    // on covered ground from reaching the slot.
    void Tap(Point at) {
        for (bool pressed : {true, false}) {
            input.Next = {{pressed, at}};
            input.BeginFrame();
            sceneLayer.Route(input, Run().screen);
            Run().Step();
        }
    }
    void TapSlot(int index) {
        const auto area = AreaOf(index);
        Tap({area.X + area.Width / 2, area.Y + area.Height / 2});
    }
    // Gives an empty string both for a slot without a body and for a body that shows nobody.
    static std::string Shows(const CharacterSlot& slot) {
        const auto* shown = slot.Body() ? slot.Body()->ShownCharacter() : nullptr;
        return shown ? shown->Guid() : "";
    }

    TempFolder folder;
    std::optional<CampaignRun> run;
    const CharacterBodyTemplate* body = nullptr;
    bool ending = false;
    TapFeed input;
    SceneLayer sceneLayer;
};

TEST_F(CharacterSlotTest, SlotsShowTheMemberAtTheirIndexOrTheForcedOneWhenAboard) {
    auto& first = AddSlot(0);
    auto& empty = AddSlot(2);
    auto& forced = AddSlot(1, &Member("char_ada"));
    auto& forcedAway = AddSlot(3, &Member("char_cy"));
    EXPECT_EQ(Shows(first), "char_ada");
    EXPECT_EQ(Shows(forced), "char_ada") << "the forced character, not Bo at index 1";
    EXPECT_EQ(Shows(empty), "") << "no member at index 2";
    EXPECT_EQ(Shows(forcedAway), "") << "Cy is not in the crew";
    // A slot that found nobody has still finished its setup and doesn't wait for another one.
    EXPECT_FALSE(empty.IsSetupRequired());
    const auto* voice = first.Object().GetComponent<OnSpriteClickedSoundPlayer>()->SoundSlot();
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice, Member("char_ada").StaticData().VoiceOver()) << "the click sound speaks in Ada's voice";
    EXPECT_TRUE(first.Body()->IsBodyVisible());
    EXPECT_FALSE(Run().log.Contains(LogLevel::Error, "")) << "empty slots are no error";
}

TEST_F(CharacterSlotTest, AMemberWhoJoinsByDayIsShownFromThatNightOn) {
    auto& slot = AddSlot(2);
    auto& first = AddSlot(0);
    // Kept only to compare addresses later; the old body must not be used after the night has
    // rebuilt the slot.
    const auto* firstBody = first.Body();
    Crew().AddCharToList(&Member("char_cy"));
    Run().StepSeconds(1);
    EXPECT_EQ(Shows(slot), "") << "not before the night";
    // Adding a member only marks the slot as due for setup; a full second of frames leaves the
    // picture as it was.
    EXPECT_TRUE(slot.IsSetupRequired());
    Run().EndDay();
    EXPECT_EQ(Shows(slot), "char_cy");
    EXPECT_FALSE(slot.IsSetupRequired());
    EXPECT_NE(first.Body(), firstBody) << "every slot rebuilds after a change of the crew";
    EXPECT_EQ(Shows(first), "char_ada");
}

TEST_F(CharacterSlotTest, TheNightHidesAMemberWhoMayNotBeDrawn) {
    auto& slot = AddSlot(1);
    ASSERT_TRUE(slot.Body()->IsBodyVisible());
    // The status is added while the body is on show, and the night is what applies it.
    Member("char_bo").RuntimeData().AddStatus(&Run().Get<CharacterStatus>("status_missing"));
    Run().EndDay();
    EXPECT_FALSE(slot.Body()->IsBodyVisible()) << "a missing member is not drawn";
}

// Ada (index 0) may be rationed; Bo (index 1) is away on an expedition in the cases that say so.
TEST_F(CharacterSlotTest, ATapOpensTheRationingWindowOfTheMemberShown) {
    // In the row with Ada forced at index 1, Bo may not be rationed, yet window 1 opens: the
    // permission comes from the member shown, the window from the slot's index. The row for index
    // 2 shows that a window which exists stays shut when its slot is empty.
    const struct {
        const char* Name;
        int Index;
        const char* Forced;
        bool BoAway;
        bool Ending;
        bool OverInterface;
        bool Opens;
    } cases[] = {
        {"a member who may be rationed", 0, nullptr, false, false, false, true},
        {"a member whose status forbids rationing", 1, nullptr, true, false, false, false},
        {"while the game is ending", 0, nullptr, false, true, false, false},
        {"under an interface element", 0, nullptr, false, false, true, false},
        {"no member at the index", 2, nullptr, false, false, false, false},
        {"a forced member who may be rationed, beside one who may not", 1, "char_ada", true, false, false,
         true},
        {"a forced member who may not be rationed", 0, "char_bo", true, false, false, false},
    };
    auto& away = Run().Get<CharacterStatus>("status_onexpedition");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Given before the slot is built, so the slot meets Bo's status from its first frame.
        if (c.BoAway) Member("char_bo").RuntimeData().AddStatus(&away);
        ending = c.Ending;
        auto& slot = AddSlot(c.Index, c.Forced ? &Member(c.Forced) : nullptr);
        SceneObject* cover = nullptr;
        if (c.OverInterface) {
            cover = &Survival().CreateObject("Cover");
            // The panel covers exactly the slot's area on a layer above the scene, and the step
            // puts it in place before the tap.
            auto& layer = cover->AddComponent<UiLayer>("Cover", ScreenLayers::SCENE + 50).Root();
            layer.AddChild<Image>("Panel", AreaOf(c.Index));
            Run().Step();
        }
        TapSlot(c.Index);
        auto* window = RationingWindow(c.Index);
        // Keeps a missing window from passing as one that merely stayed closed.
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->IsOpen(), c.Opens);
        // A window left open would still count as open in the next case with the same index.
        if (window->IsOpen()) window->Hide(true);
        // Runs in each case, also where Bo never got the status, so that every case starts with
        // him at home.
        Member("char_bo").RuntimeData().RemoveStatus(&away);
        // The next case may build a slot on the same spot, and an old slot or cover left there
        // could affect its tap.
        Destroy(slot.Object());
        if (cover) Destroy(*cover);
        Run().Step();
    }
}

} // namespace
