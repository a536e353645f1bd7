/*
 * Plays a small campaign into its second day and checks the journal's four panels: report, goals,
 * crew and stats. The fixture opens and closes the journal once, marks a member as dead and ends
 * the day, after which the journal is open again and the tests start. They tap widgets by path and
 * read the labels and visibility back. Tests that need a change to go through a night close the
 * journal, accept a card, end the day and wait a moment.
 */
#include "graph/variables/GlobalVariables.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalManager.h"
#include "outcomes/missions/Mission.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/scene/Find.h"
#include "platform/ui/Label.h"
#include "station/props/StationScene.h"
#include "station/starlog/StarlogView.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace quelvar::testing {
namespace {

// Three aboard: Ada (the captain), Bo, who dies on day 1, and a third member.
class StarlogPanelsTest : public ::testing::Test {
protected:
    StarlogPanelsTest() : run(folder.Path()), station(run) {
        run.StartNewGame(3);
        station.TapProp("StarlogComputer");
        station.TapWidget("StarlogWindow", "Close");
        // The status is added before the day ends, so the journal of day 2 already has to deal
        // with a dead member.
        run.Get<CharacterList>("crew_list")
            .CharactersInGame()[1]
            ->RuntimeData()
            .AddStatus(&run.Get<CharacterStatus>("status_dead"));
        run.AcceptCard(0);
        run.EndDay();
        // The journal comes up by itself shortly after the night; the tests count on it being open
        // once this wait is over.
        run.StepSeconds(0.2);
    }

    static StarlogView& Journal() { return *platform::FindFirst<StarlogView>(); }

    // A path that leads to no widget also gives false. An EXPECT_FALSE on it therefore holds for a
    // widget that is absent as well as for a hidden one.
    bool Shown(const std::string& path) const {
        const auto* widget = station.WindowWidget("StarlogWindow", path);
        return widget && widget->IsVisibleInHierarchy();
    }

    bool Interactable(const std::string& path) const {
        // Unlike Shown, this needs the widget to exist.
        return station.WindowWidget("StarlogWindow", path)->IsInteractableInHierarchy();
    }

    // Lists all the visible panels and not just the first, so comparing with a single name also
    // proves that the other three are hidden.
    std::vector<std::string> ShownPanels() const {
        std::vector<std::string> shown;
        for (const auto* panel : {"ReportPanel", "GoalsPanel", "CrewPanel", "StatsPanel"})
            if (Shown(panel)) shown.emplace_back(panel);
        return shown;
    }

    // The order matters: the run works in the folder and the station drives the run, so they are
    // built in this order and destroyed in reverse.
    TempFolder folder;
    CampaignRun run;
    StationScene station;
};

TEST_F(StarlogPanelsTest, TheKnobTurnsThroughTheFourPanelsAndTheNightBringsBackTheReport) {
    ASSERT_EQ(station.OpenWindow(), "StarlogWindow");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ReportPanel"});
    EXPECT_TRUE(Interactable("DayBackward")) << "day 2 on the report panel";

    struct Turn {
        const char* Panel;
        const char* Toggle;
        float Rotation;
    };
    // Each tap turns the knob by another -90 degrees from the report at 0. The fourth tap comes
    // back to 0 and not to -360, so the angle always belongs to one panel.
    for (const auto& turn : {Turn{"GoalsPanel", "Goals", -90}, Turn{"CrewPanel", "Crew", -180},
                             Turn{"StatsPanel", "Stats", -270}, Turn{"ReportPanel", "Report", 0}}) {
        station.TapWidget("StarlogWindow", "Knob");
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{turn.Panel});
        EXPECT_EQ(Journal().Knob().KnobRotation(), turn.Rotation) << turn.Panel;
        // The knob's own angle and the rotation of the drawn dial are separate values and could
        // drift apart, so both are checked.
        EXPECT_EQ(Journal().KnobDial().Rotation(), turn.Rotation) << "the dial turns: " << turn.Panel;
        for (const char* toggle : {"Report", "Goals", "Crew", "Stats"})
            EXPECT_EQ(Shown(std::string("PanelToggles/") + toggle + "/Glow"),
                      toggle == std::string(turn.Toggle))
                << "only the shown panel's tab glows: " << turn.Panel;
        const bool report = std::string(turn.Panel) == "ReportPanel";
        EXPECT_EQ(Interactable("DayBackward"), report) << "day buttons only on the report panel";
        // Day 2 is the latest day, so there is no day to go forward to, not even on the report
        // panel.
        EXPECT_FALSE(Interactable("DayForward"));
    }

    // A tab jumps straight to its panel without the knob. The journal is then closed on the crew
    // panel on purpose, so that the report showing after the next night is a real change.
    station.TapWidget("StarlogWindow", "PanelToggles/Crew");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"CrewPanel"});
    EXPECT_FALSE(Interactable("DayBackward"));
    station.TapWidget("StarlogWindow", "Close");
    run.AcceptCard(0);
    run.EndDay();
    run.StepSeconds(0.2);
    ASSERT_EQ(station.OpenWindow(), "StarlogWindow");
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ReportPanel"});
    EXPECT_EQ(Journal().Knob().KnobRotation(), 0);
}

TEST_F(StarlogPanelsTest, TheCrewPanelShowsTheLivingFirstThenTheDeadThenTheEmptySlot) {
    // Member1 is the dead one and Member3 has nobody, since the run started with three. The living
    // 0 and 2 come first in their old order, then 1, then 3.
    const std::array<std::string, 4> order{"Member0", "Member2", "Member1", "Member3"};
    EXPECT_EQ(Journal().CrewPanel().DisplayOrder(), order);
    // The panel's children follow the display order, a separator after each member.
    std::vector<std::string> children;
    for (const auto& child : station.WindowWidget("StarlogWindow", "CrewPanel")->Children())
        children.push_back(child->Name);
    // Separators are numbered by their place in the row and not by the member before them:
    // Separator1 follows Member2.
    EXPECT_EQ(children, (std::vector<std::string>{"Member0", "Separator0", "Member2", "Separator1", "Member1",
                                                  "Separator2", "Member3"}));
    station.TapWidget("StarlogWindow", "PanelToggles/Crew");
    // The third separator would stand between the last member and the empty slot, so it is hidden
    // along with that slot.
    EXPECT_TRUE(Shown("Separator0") && Shown("Separator1"));
    EXPECT_FALSE(Shown("Separator2")) << "two separators for three members";
    EXPECT_FALSE(Shown("Member3"));
    EXPECT_TRUE(Shown("Member1/Deceased"));
    EXPECT_FALSE(Shown("Member0/Deceased") || Shown("Member2/Deceased"));
    EXPECT_TRUE(Shown("Member0/PersonalGoal")) << "the captain's personal goal";
    EXPECT_FALSE(Shown("Member2/PersonalGoal"));
    // Ada has one attribute: the labels past it stay empty.
    const auto label = [this](const std::string& path) {
        // The path must lead to a Label, as the cast isn't checked.
        return static_cast<platform::Label*>(station.WindowWidget("StarlogWindow", path))->Text;
    };
    EXPECT_NE(label("Member0/Attribute0"), "");
    EXPECT_EQ(label("Member0/Attribute1"), "");
    EXPECT_EQ(label("Member0/Name"), "Ada Vance");
    EXPECT_EQ(label("Member0/PersonalGoal"), "Personal goal: NO PERSONAL GOAL SET!")
        << "a captain without a personal goal; the heading's term has no translation here";
}

TEST_F(StarlogPanelsTest, TheStatsPanelShowsTheCurrentMissionsStatSetAfterTheNight) {
    const auto label = [this](const std::string& name) {
        return static_cast<platform::Label*>(station.WindowWidget("StarlogWindow", "StatsTable/" + name))
            ->Text;
    };
    // Labels are read without opening the stats tab, because their text can be read whether or not
    // the panel is showing.
    EXPECT_EQ(label("StatName0"), "") << "no mission yet";
    // The mission is set during day 2 and the panel is read after the next night, which is when it
    // has to pick up the new stat set.
    run.Get<MissionManagerData>("mmd_campaign").SetCurrentMission(&run.Get<Mission>("ms_journal"));
    station.TapWidget("StarlogWindow", "Close");
    run.AcceptCard(0);
    run.EndDay();
    run.StepSeconds(0.2);
    const std::vector<std::string> shown{label("Section0"),  label("Section1"),   label("Section2"),
                                         label("StatName0"), label("StatValue0"), label("StatName1")};
    // The set fills Section0 and Section2 and leaves Section1 between them empty. It has one stat,
    // "Hold the line" at 7, so the name of the second row must be blank.
    EXPECT_EQ(shown, (std::vector<std::string>{"Ada", "", "Bo", "Hold the line", "7", ""}));
}

TEST_F(StarlogPanelsTest, ACustomDayTitleNamesOnlyTheCurrentDay) {
    const auto title = [this] {
        return static_cast<platform::Label*>(station.WindowWidget("StarlogWindow", "DayText"))->Text;
    };
    auto& custom = run.Get<GlobalStringVariable>("var_starlog_title");
    // The variable holds the key of a translation and not the text itself.
    custom.Value = "GOAL_CAMPAIGN";
    // Paging back and forward makes the journal write its title anew. Day 1 must keep its plain
    // title on the way, as the custom one belongs to the current day.
    station.TapWidget("StarlogWindow", "DayBackward");
    EXPECT_EQ(title(), "Day 1");
    station.TapWidget("StarlogWindow", "DayForward");
    EXPECT_EQ(title(), "Hold the line") << "the term's translation";
    // An empty value means that there is no custom title, so the day number comes back.
    custom.Value.clear();
    station.TapWidget("StarlogWindow", "DayBackward");
    station.TapWidget("StarlogWindow", "DayForward");
    EXPECT_EQ(title(), "Day 2");
}

TEST_F(StarlogPanelsTest, TheGoalsPanelListsAGoalFinishedAtNightWithItsMark) {
    auto& goal = run.Get<Goal>("goal_campaign");
    // The goal is made active before the day ends, because it has to be reached during the night
    // for the tab to glow in the morning.
    GoalManager::Instance()->AddActiveGoal(goal);
    station.TapWidget("StarlogWindow", "Close");
    run.AcceptCard(0);
    run.EndDay();
    run.StepSeconds(0.2);
    EXPECT_TRUE(Shown("PanelToggles/Goals/GoalsGlow")) << "a visible goal's change lights the goals tab";
    // The manager's flag and the visible glow are checked separately: the first is the state, the
    // second is what the panel makes of it.
    EXPECT_TRUE(GoalManager::Instance()->ShouldGlow());
    station.TapWidget("StarlogWindow", "PanelToggles/Goals");
    // Gives the journal a few frames to put out the glow after the tap.
    run.StepSeconds(0.1);
    EXPECT_FALSE(Shown("PanelToggles/Goals/GoalsGlow")) << "opening the goals tab puts it out";
    const auto* entry = station.WindowWidget("StarlogWindow", "CurrentGoals/goal_campaign/Text");
    // Asserted and not just expected, as the entry is used right below.
    ASSERT_TRUE(entry) << "the goal is listed among the current goals";
    EXPECT_EQ(static_cast<const platform::Label*>(entry)->Text, "Hold the line");
    EXPECT_TRUE(entry->IsVisibleInHierarchy());
    // The campaign's goal is reached on its first night: listed as finished.
    ASSERT_EQ(GoalManager::Instance()->AchievedGoals(), std::vector<Goal*>{&goal});
    EXPECT_TRUE(Shown("CurrentGoals/goal_campaign/Done"));
    EXPECT_FALSE(Shown("CurrentGoals/goal_campaign/Fail"));
    // The campaign's goal must appear among the current goals alone, so the place for a personal
    // goal has no child.
    EXPECT_EQ(station.WindowWidget("StarlogWindow", "PersonalGoal")->Children().size(), 0u);
}

TEST_F(StarlogPanelsTest, AContinuedRunKeepsTheGoalsTabLit) {
    GoalManager::Instance()->AddActiveGoal(run.Get<Goal>("goal_campaign"));
    station.TapWidget("StarlogWindow", "Close");
    run.AcceptCard(0);
    run.EndDay();
    run.StepSeconds(0.2);
    // Without a glow before the run is continued, finding one afterwards would say nothing about
    // saving it.
    ASSERT_TRUE(Shown("PanelToggles/Goals/GoalsGlow"));
    run.Continue();
    run.StepSeconds(0.1);
    // The manager and the glow widget are looked up again after Continue, so the checks don't rest
    // on pointers from before it.
    EXPECT_TRUE(GoalManager::Instance()->ShouldGlow());
    const auto* glow = station.WindowWidget("StarlogWindow", "PanelToggles/Goals/GoalsGlow");
    ASSERT_TRUE(glow);
    // Looks at the widget's own flag and not at the whole hierarchy, so the result doesn't depend
    // on the journal being open after the run is continued.
    EXPECT_TRUE(glow->Visible) << "the saved glow is lit again";
}

} // namespace
} // namespace quelvar::testing
