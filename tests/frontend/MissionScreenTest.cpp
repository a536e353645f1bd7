/*
 * Tests the mission screen's controllers directly, without taps or a running campaign, on
 * hand-made widgets and missions loaded from fixture files. The controllers, the mission manager
 * and the tests meet in one mission data asset, whose current mission decides what is centred,
 * described and started. The fixture loads the assets and an empty scene; a test then opens a
 * carousel or a description panel, which is wired while inactive and then enabled, and calls its
 * methods. Results are read back from the widgets, the data asset, the crew list and the global
 * variables.
 */
#include "frontend/missions/MedalCounterController.h"
#include "frontend/missions/MissionChangeController.h"
#include "frontend/missions/MissionDescriptionPanel.h"
#include "frontend/missions/MissionPanelController.h"
#include "frontend/missions/MissionSlotController.h"
#include "frontend/missions/TemporaryMisionList.h"

#include "core/save/SaveEvent.h"
#include "core/save/SaveRegistration.h"
#include "graph/GraphRegistration.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/goals/GoalRegistration.h"
#include "outcomes/missions/MissionManager.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CrewRegistration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace quelvar;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// The widgets of one mission picture.
struct SlotWidgets {
    // Held by value here, while the slot controller gets pointers to them, so this struct must
    // stay in place for as long as the controller uses it.
    platform::Widget Lock;
    platform::Image Picture;
    platform::Image Medal;
    platform::Label Count;

    void Wire(MissionSlotController& slot) {
        slot._lockedMission = &Lock;
        slot._missionImage = &Picture;
        slot._medalImage = &Medal;
        slot._medalCount = &Count;
    }
};

// tests/fixtures/frontend/missions: seven missions, the first three locked (ms_1 needs 3 gold,
// ms_2 1 silver then 9 gold, ms_3 2 gold); ms_4 has two goals and the captain Pilot, ms_5 one
// goal giving silver, ms_6 sets its captain elsewhere. A menu-like scene with the mission manager
// over one of the three mission data assets.
class MissionScreenTest : public ::testing::Test {
protected:
    MissionScreenTest() {
        // The types are registered before the folder is loaded, since the loader has to know them
        // to build assets from the files.
        RegisterSaveTypes(database);
        RegisterGraphTypes(database);
        RegisterGoalTypes(database);
        RegisterCrewTypes(database);
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/frontend/missions");
        for (int i = 1; i <= 7; ++i)
            M(i).ResetData();
        // The builder is empty because the tests create the objects they need themselves.
        engine.Scenes().RegisterScene("Menu", [](platform::Scene&) {});
        engine.Scenes().LoadScene("Menu");
        // The scene is looked up after a step, once the requested load has been carried out.
        Step();
        scene = engine.Scenes().FindScene("Menu");
    }
    ~MissionScreenTest() override {
        // Scenes go first, so the manager and the controllers are gone before the assets they
        // point to are shut down.
        engine.Scenes().UnloadAll();
        database.Shutdown();
    }

    void Step() { engine.Step(platform::Time::FIXED_STEP_SECONDS); }
    // The result is dereferenced at once, so the guid has to name a loaded asset of type T.
    template <typename T> T& Get(const std::string& guid) const { return *database.Find<T>(guid); }
    Mission& M(int number) const { return Get<Mission>("ms_" + std::to_string(number)); }
    // Follows dataGuid, which is empty until one of the Open helpers sets it; call this after
    // them.
    MissionManagerData& Data() const { return Get<MissionManagerData>(dataGuid); }

    // The mission manager over the data asset, then the carousel, enabled the next frame.
    void OpenCarousel(const std::string& guid, Mission* current) {
        dataGuid = guid;
        // Set before the carousel is enabled, because the mission it starts on is taken from the
        // data asset.
        Data().SetCurrentMission(current);
        scene->CreateObject("MissionManager").AddComponent<MissionManager>(&Data(), nullptr);
        Step();
        // Wired while inactive, as the screen is built, so that it is enabled complete.
        auto& object = scene->CreateObject("MissionPanel");
        object.SetActive(false);
        carousel = &object.AddComponent<MissionPanelController>();
        carousel->_missionManagerData = &Data();
        carousel->_missionTitle = &title;
        // Slot k shows the mission k - 2 places from the centre, so slot 2 is the centre and slots
        // 0 and 4 are the outer ends.
        for (size_t k = 0; k < slotWidgets.size(); ++k) {
            auto& slot = object.CreateChild("Slot" + std::to_string(k)).AddComponent<MissionSlotController>();
            slotWidgets[k].Wire(slot);
            carousel->_missionSlotControllers[k] = &slot;
        }
        object.SetActive(true);
        Step();
    }

    // The 1-based numbers of the missions in the five slots (0 for an empty slot).
    std::vector<int> Shown() const {
        std::vector<int> numbers;
        for (const auto& slot : carousel->_missionSlotControllers) {
            const auto* mission = slot->GetMission();
            // Cuts off the "ms_" prefix, so "ms_4" gives 4. A guid without a number, such as
            // "ms_survival", would make std::stoi throw, so it must not appear in a slot.
            numbers.push_back(mission ? std::stoi(mission->Guid().substr(3)) : 0);
        }
        return numbers;
    }

    platform::CapturingLogSink log;
    platform::AssetDatabase database;
    platform::Engine engine;
    // Points into the engine's scenes, so it has to be fetched again after a test unloads and
    // reloads them.
    platform::Scene* scene = nullptr;
    std::string dataGuid;
    MissionPanelController* carousel = nullptr;
    std::array<SlotWidgets, 5> slotWidgets;
    platform::Label title;
};

TEST_F(MissionScreenTest, TheCarouselCentresTheCurrentMissionAndWraps) {
    struct Case {
        int Current;
        std::vector<int> Slots;
    };
    // Seven missions, indices 0 to 6. With ms_4 current the centre is index 3 and the slots take 1
    // to 5, which are missions 2 to 6. With ms_1 the centre is 0, and the two places before it, -2
    // and -1, wrap to 5 and 6, missions 6 and 7.
    for (const auto& c :
         std::vector<Case>{{4, {2, 3, 4, 5, 6}}, {1, {6, 7, 1, 2, 3}}, {7, {5, 6, 7, 1, 2}}}) {
        SCOPED_TRACE(c.Current);
        // Each case starts in a newly built scene, so the manager and carousel of the case before
        // cannot take part.
        engine.Scenes().UnloadAll();
        engine.Scenes().LoadScene("Menu");
        Step();
        scene = engine.Scenes().FindScene("Menu");
        OpenCarousel("mmd_seven", &M(c.Current));
        EXPECT_THAT(Shown(), ElementsAreArray(c.Slots));
        EXPECT_EQ(title.Text, "MISSION_" + std::to_string(c.Current))
            << "the untranslated term of the centre";
    }
}

TEST_F(MissionScreenTest, CyclingAndCentringATappedSlotMoveTheCarousel) {
    OpenCarousel("mmd_seven", &M(4));
    // The last slot holds ms_6, two places after ms_4. Once it is centred, the slots run from ms_4
    // and already wrap to ms_1 at the end.
    carousel->SetMissionOnCenter(*carousel->_missionSlotControllers[4]);
    EXPECT_THAT(Shown(), ElementsAre(4, 5, 6, 7, 1));
    carousel->CycleMissionForth();
    carousel->CycleMissionForth();
    carousel->CycleMissionForth();
    // From index 5 the three steps go to 6, 0 and 1, so ms_2 is now in the centre and ms_7 in the
    // first slot.
    EXPECT_THAT(Shown(), ElementsAre(7, 1, 2, 3, 4)) << "index 6 wraps to 0";
    carousel->CycleMissionBack();
    EXPECT_THAT(Shown(), ElementsAre(6, 7, 1, 2, 3));
    EXPECT_EQ(title.Text, "MISSION_1");

    // Writes the centred mission, ms_1, into the data asset, which still had ms_4 from the start
    // of the test if nothing else changed it.
    carousel->SetCurrentMission();
    EXPECT_EQ(Data().CurrentMission(), &M(1));
}

TEST_F(MissionScreenTest, WithoutARealCurrentMissionTheFirstUnlockedIsCentred) {
    struct Case {
        const char* Data;
        bool SurvivalCurrent;
        std::vector<int> Slots;
    };
    // In the list of seven, ms_1 to ms_3 are locked, so the centre falls on ms_4. A current
    // survival mission is not in that list and counts like none at all. When all three missions
    // are locked the centre is the last one, ms_3 at index 2, and the two slots after it wrap to
    // ms_1 and ms_2.
    for (const auto& c : std::vector<Case>{{"mmd_seven", false, {2, 3, 4, 5, 6}},
                                           {"mmd_seven", true, {2, 3, 4, 5, 6}},
                                           {"mmd_locked", false, {1, 2, 3, 1, 2}}}) {
        SCOPED_TRACE(std::string(c.Data) + (c.SurvivalCurrent ? " survival" : " none"));
        engine.Scenes().UnloadAll();
        engine.Scenes().LoadScene("Menu");
        Step();
        scene = engine.Scenes().FindScene("Menu");
        OpenCarousel(c.Data, c.SurvivalCurrent ? &Get<Mission>("ms_survival") : nullptr);
        EXPECT_THAT(Shown(), ElementsAreArray(c.Slots));
    }
}

TEST_F(MissionScreenTest, WithoutMissionsTheCarouselStaysEmpty) {
    OpenCarousel("mmd_none", nullptr);
    EXPECT_THAT(Shown(), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_EQ(title.Text, "");
    // With no missions there is nothing to count round, so cycling and choosing must do nothing:
    // the index stays 0 and the data keeps its null mission.
    carousel->CycleMissionForth();
    carousel->CycleMissionBack();
    carousel->SetCurrentMission();
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    EXPECT_EQ(Data().CurrentMission(), nullptr);
    // Slot 2 is the centre; its picture is hidden rather than left without a mission to show.
    EXPECT_FALSE(slotWidgets[2].Picture.Visible);
}

TEST_F(MissionScreenTest, ALockedSlotShowsItsFirstRequirement) {
    OpenCarousel("mmd_seven", &M(4));
    // Slots show 2, 3, 4, 5, 6: ms_2 asks 1 silver first, ms_3 2 gold; ms_4 is open.
    EXPECT_TRUE(slotWidgets[0].Lock.Visible);
    // The 9 gold medals that ms_2 asks for as well do not appear; one requirement is shown at a
    // time.
    EXPECT_EQ(slotWidgets[0].Count.Text, "x 1");
    EXPECT_TRUE(slotWidgets[1].Lock.Visible);
    EXPECT_EQ(slotWidgets[1].Count.Text, "x 2");
    EXPECT_FALSE(slotWidgets[2].Lock.Visible);
}

TEST_F(MissionScreenTest, ModuloIsNeverNegative) {
    struct Case {
        int A, B, Expected;
    };
    // In C++ the remainder takes the sign of the dividend, so -8 % 7 is -1, and 7 has to be added
    // to reach 6. A divisor of 0 gives 0, where a plain % would be undefined behaviour.
    for (const auto& c :
         std::vector<Case>{{-1, 7, 6}, {-8, 7, 6}, {9, 7, 2}, {0, 7, 0}, {-3, 5, 2}, {4, 0, 0}}) {
        EXPECT_EQ(MissionPanelController::Modulo(c.A, c.B), c.Expected) << c.A << " mod " << c.B;
    }
}

// The description panel over ms_4 (two goals) and ms_5 (one), with widgets of its own.
class MissionDescriptionTest : public MissionScreenTest {
protected:
    // Sets up the data, the manager and an inactive panel, wires the panel completely and enables
    // it at the end, so its first look at the current mission finds all its widgets in place.
    void OpenDescription(Mission* current) {
        dataGuid = "mmd_seven";
        Data().SetCurrentMission(current);
        scene->CreateObject("MissionManager").AddComponent<MissionManager>(&Data(), nullptr);
        Step();
        auto& object = scene->CreateObject("Description");
        object.SetActive(false);
        panel = &object.AddComponent<MissionDescriptionPanelController>();
        auto& slot = object.CreateChild("Picture").AddComponent<MissionSlotController>();
        picture.Wire(slot);
        panel->_missionSlot = &slot;
        panel->_missionTitle = &name;
        panel->_missionDescription = &text;
        panel->_missionGoalsHolder = &holder;
        panel->_startButton = &start;
        // Stands in for a row prefab: called with the parent and the row's index, it builds the
        // widgets under the parent and returns an entry holding pointers to them. The entry itself
        // can be copied freely, because the widgets stay with the parent.
        panel->_missionGoalTemplate = [](platform::Widget& parent, size_t index) {
            auto& row = parent.AddChild<platform::Widget>("Goal" + std::to_string(index));
            MissionGoalController entry;
            entry.Root = &row;
            entry._medalImageMain = &row.AddChild<platform::Image>("Main");
            entry._medalImageSecondary = &row.AddChild<platform::Image>("Secondary");
            entry._goalName = &row.AddChild<platform::Label>("Name");
            return entry;
        };
        // The shared state that starting a mission works on: the save event it resets, the crew it
        // fills and the two variables it writes.
        panel->Links.SurvivalSaveEvent = &Get<SaveEvent>("save_run");
        panel->Links.Characters = &Get<CharacterList>("crew_list");
        panel->Links.OnlySurvival = &Get<GlobalBoolVariable>("var_only_survival");
        panel->Links.PreviousCaptain = &Get<GlobalIntVariable>("var_previous_captain");
        object.SetActive(true);
        Step();
    }

    // The index is that of the entry, not of a visible row: entries hidden after a change of
    // mission still count.
    const platform::Label& GoalName(size_t i) const { return *panel->MissionGoals()[i]._goalName; }
    const platform::Image& MainMedal(size_t i) const { return *panel->MissionGoals()[i]._medalImageMain; }
    const platform::Image& SecondMedal(size_t i) const {
        return *panel->MissionGoals()[i]._medalImageSecondary;
    }

    MissionDescriptionPanelController* panel = nullptr;
    SlotWidgets picture;
    platform::Label name;
    platform::Label text;
    platform::Widget holder;
    platform::Button start;
};

TEST_F(MissionDescriptionTest, GoalEntriesShowTheirMedalsAndAreReused) {
    // Gives the two goals opposite states, so that one test sees both the won and the unwon look.
    M(4).Deserialize(R"({"Medals": [{"GoalName": "goal_escape", "IsAchieved": false},
                                    {"GoalName": "goal_rescue", "IsAchieved": true}]})");
    OpenDescription(&M(4));
    EXPECT_EQ(name.Text, "MISSION_4");
    EXPECT_EQ(text.Text, "MISSION_4_TEXT");
    EXPECT_TRUE(start.Interactable);
    ASSERT_EQ(panel->MissionGoals().size(), 2u);
    EXPECT_EQ(GoalName(0).Text, "GOAL_ESCAPE");
    // The first goal is the main one, with bold text and the main medal image; later goals use
    // plain text and the secondary image. Whether the goal is won shows in the medal's colour, not
    // in which image is visible.
    EXPECT_TRUE(GoalName(0).Style.Bold);
    EXPECT_TRUE(MainMedal(0).Visible);
    EXPECT_FALSE(SecondMedal(0).Visible);
    EXPECT_EQ(MainMedal(0).Color, MissionGoalController::TRANSPARENT_COLOR) << "not won yet";
    EXPECT_FALSE(GoalName(1).Style.Bold);
    EXPECT_FALSE(MainMedal(1).Visible);
    EXPECT_TRUE(SecondMedal(1).Visible);
    EXPECT_EQ(SecondMedal(1).Color, (platform::Color{255, 255, 255, 255})) << "won";

    // From two goals to one: the first row is rewritten for the new goal, and the second is hidden
    // but kept. If it were not hidden, the second goal of ms_4 would still be listed under ms_5.
    Data().SetCurrentMission(&M(5));
    panel->SetCurrentMissionDescription();
    ASSERT_EQ(panel->MissionGoals().size(), 2u) << "entries are kept for reuse";
    EXPECT_EQ(GoalName(0).Text, "GOAL_REPAIR");
    EXPECT_TRUE(panel->MissionGoals()[0].Root->Visible);
    EXPECT_FALSE(panel->MissionGoals()[1].Root->Visible);
    EXPECT_EQ(holder.Children().size(), 2u);
}

TEST_F(MissionDescriptionTest, ALockedOrMissingMissionCannotBeStarted) {
    OpenDescription(&M(1));
    EXPECT_FALSE(start.Interactable);
    EXPECT_TRUE(picture.Lock.Visible);
    // Called directly, past the disabled button, to show that StartMission checks the mission
    // itself and changes nothing when it refuses.
    panel->StartMission();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "it is locked"));
    EXPECT_FALSE(Get<GlobalBoolVariable>("var_only_survival").Value);

    // Changing the data does not redraw the panel by itself in this test; the call below does, and
    // it has to clear title, text and picture instead of keeping those of ms_1.
    Data().SetCurrentMission(nullptr);
    panel->SetCurrentMissionDescription();
    EXPECT_FALSE(start.Interactable);
    EXPECT_EQ(name.Text, "");
    EXPECT_EQ(text.Text, "");
    EXPECT_FALSE(picture.Picture.Visible);
    panel->StartMission();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "there is no current mission"));

    // The panel is not refreshed this time, so the refusal shows that StartMission goes by the
    // data's current mission and not by what was last displayed.
    Data().SetCurrentMission(&Get<Mission>("ms_survival"));
    panel->StartMission();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "it is none of the game's missions"));
    // None of the three refused starts may have brought a captain on board.
    EXPECT_TRUE(Get<CharacterList>("crew_list").CharactersInGame().empty());
}

TEST_F(MissionDescriptionTest, StartingAMissionResetsTheRunAndBringsItsCaptain) {
    auto& days = Get<GlobalIntVariable>("var_run_days");
    auto& previous = Get<GlobalIntVariable>("var_previous_captain");
    // Someone else is captain beforehand, so the test can see that the old captain loses the role
    // when Pilot gets it.
    Get<Character>("char_cap").RuntimeData().SetIsCaptain(true);
    OpenDescription(&M(4));
    // Marker values, written after the panel is open, so the 0 and the 1 expected below can come
    // only from the start.
    days.Value = 7;
    previous.Value = 9;
    panel->StartMission();

    EXPECT_EQ(days.Value, 0) << "the run's save event was reset";
    // The reset of the run must not lose the chosen mission, which still has to be current
    // afterwards.
    EXPECT_EQ(Data().CurrentMission(), &M(4));
    // ElementsAre demands exactly this list: Pilot is aboard and nobody else.
    EXPECT_THAT(Get<CharacterList>("crew_list").CharactersInGame(),
                ElementsAre(&Get<Character>("char_pilot")));
    EXPECT_TRUE(Get<Character>("char_pilot").RuntimeData().IsCaptain());
    EXPECT_FALSE(Get<Character>("char_cap").RuntimeData().IsCaptain());
    EXPECT_EQ(previous.Value, 1) << "Pilot's index among all characters";
    EXPECT_TRUE(Get<GlobalBoolVariable>("var_only_survival").Value);
}

TEST_F(MissionDescriptionTest, AnExternalCaptainStaysAway) {
    auto& previous = Get<GlobalIntVariable>("var_previous_captain");
    OpenDescription(&M(6));
    previous.Value = 9;
    panel->StartMission();
    EXPECT_EQ(Data().CurrentMission(), &M(6));
    // Since ms_6 leaves its captain to be set elsewhere, the start adds nobody to the crew and
    // keeps the 9 in the previous-captain variable. The survival flag is still set, which shows
    // that the start itself went through.
    EXPECT_TRUE(Get<CharacterList>("crew_list").CharactersInGame().empty());
    EXPECT_EQ(previous.Value, 9);
    EXPECT_TRUE(Get<GlobalBoolVariable>("var_only_survival").Value);
}

TEST_F(MissionDescriptionTest, TheChangerMakesTheNextMissionCurrentAndRefreshesThePanel) {
    OpenDescription(&M(7));
    auto& object = scene->CreateObject("Changer");
    object.SetActive(false);
    auto& changer = object.AddComponent<MissionChangeController>();
    changer._missionDescriptionPanel = panel;
    changer._missionManagerData = &Data();
    object.SetActive(true);
    Step();
    // The index is taken from the current mission when the changer is enabled: ms_7 is index 6.
    EXPECT_EQ(changer.CurrentIndex(), 6);
    // Index 6 goes on to 7, which wraps to 0, so ms_1 becomes current. The two steps back go to
    // -1, wrapped to 6, and then to 5, which is ms_6. A step both writes the current mission and
    // redraws the panel, with no separate call to confirm it.
    changer.CycleMissionForth();
    EXPECT_EQ(Data().CurrentMission(), &M(1));
    EXPECT_EQ(name.Text, "MISSION_1");
    changer.CycleMissionBack();
    changer.CycleMissionBack();
    EXPECT_EQ(Data().CurrentMission(), &M(6));
    EXPECT_EQ(name.Text, "MISSION_6");
}

TEST_F(MissionDescriptionTest, ThePlainListStartsWithoutTouchingTheMusicOrThePreviousCaptain) {
    // Opened with no current mission, so that ms_4 can become current only through the list; this
    // also provides the manager and the filled Links copied below.
    OpenDescription(nullptr);
    auto& previous = Get<GlobalIntVariable>("var_previous_captain");
    previous.Value = 9;
    platform::Widget container;
    std::vector<platform::Button*> buttons;
    auto& object = scene->CreateObject("List");
    object.SetActive(false);
    auto& list = object.AddComponent<TemporaryMisionList>();
    list._missionList = &Get<MissionList>("list_seven");
    list._container = &container;
    // The list gets its buttons from this function. The label is added first because the mission's
    // name is expected in the button's first child, and the pointers are kept aside so the test
    // can tap the buttons later.
    list._buttonTemplate = [&buttons](platform::Widget& parent, size_t index) -> platform::Button& {
        auto& button = parent.AddChild<platform::Button>("Button" + std::to_string(index));
        button.AddChild<platform::Label>("Text");
        buttons.push_back(&button);
        return button;
    };
    // Taken from the panel, so OpenDescription has to run before this line.
    list.Links = panel->Links;
    object.SetActive(true);
    Step();
    Step();
    ASSERT_EQ(buttons.size(), 7u);
    std::vector<bool> usable;
    for (const auto* button : buttons)
        usable.push_back(button->Interactable);
    // The first three missions are locked, so their buttons stay disabled while the other four can
    // be tapped.
    EXPECT_THAT(usable, ElementsAre(false, false, false, true, true, true, true));
    EXPECT_EQ(dynamic_cast<platform::Label&>(*buttons[3]->Children()[0]).Text, "MISSION_4");

    // Tap reports whether the button took it; a disabled one returns false and starts nothing.
    EXPECT_FALSE(buttons[0]->Tap()) << "a locked mission's button";
    EXPECT_TRUE(buttons[3]->Tap());
    EXPECT_EQ(Data().CurrentMission(), &M(4));
    EXPECT_THAT(Get<CharacterList>("crew_list").CharactersInGame(),
                ElementsAre(&Get<Character>("char_pilot")));
    // The 9 is still there although Pilot came aboard, whereas the description panel's start would
    // have written Pilot's index.
    EXPECT_EQ(previous.Value, 9);
    EXPECT_TRUE(Get<GlobalBoolVariable>("var_only_survival").Value);
}

TEST_F(MissionDescriptionTest, TheMedalCounterShowsWonOutOfAll) {
    M(4).Deserialize(R"({"Medals": [{"GoalName": "goal_escape", "IsAchieved": true},
                                    {"GoalName": "goal_rescue", "IsAchieved": false}]})");
    OpenDescription(&M(4));
    platform::Label current;
    platform::Label maximum;
    platform::Image icon;
    // The object is already active when the component is added, so the pointers are filled in
    // afterwards but before the step, in which the labels are first written.
    auto& counter = scene->CreateObject("Counter").AddComponent<MedalCounterController>();
    counter._medal = &Get<Medal>("medal_gold");
    counter._currentAmount = &current;
    counter._maxAmount = &maximum;
    counter._medalImage = &icon;
    Step();
    // The won goal_escape is the gold one. Neither goal_rescue nor the silver goal of ms_5 counts
    // towards the gold total, hence one of one.
    EXPECT_EQ(current.Text, "1");
    EXPECT_EQ(maximum.Text, "/1") << "one gold medal among all goals";
}

} // namespace
