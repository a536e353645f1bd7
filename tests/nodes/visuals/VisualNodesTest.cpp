/*
 * Checks the nodes that choose which variant of a prop is shown. A node writes its choice into a
 * VisualsData record, and scene objects follow only when the VisualsManager refreshes, so most
 * tests read the record and need no scene. The scene test builds a real prop and shows where the
 * two differ: Hide All switches objects off directly and leaves the records alone. Showing a
 * variant can also replace the prop's click sound and tooltip term.
 */
#include "nodes/crew/CrewNodeTest.h"

#include "core/base/TooltipTerm.h"
#include "core/sound/SoundRegistration.h"
#include "core/sound/SoundSlot.h"
#include "nodes/visuals/VisualNodeRegistration.h"
#include "platform/l10n/Localization.h"
#include "station/visuals/Visual.h"
#include "station/visuals/VisualId.h"
#include "station/visuals/VisualsController.h"
#include "station/visuals/VisualsData.h"
#include "station/visuals/VisualsManager.h"
#include "station/visuals/VisualsRegistration.h"

#include <gmock/gmock.h>

namespace quelvar::testing {
namespace {

using ::testing::HasSubstr;

// The crew of the crew-node fixture, and tests/fixtures/nodes/visuals: the plant prop (default
// Blue, with a click sound and a tooltip term), a bare prop, one bunk prop per member and the
// canvas "vis_nodes" whose flows end in "End".
class VisualNodesTest : public CrewNodeTest {
protected:
    VisualNodesTest() {
        RegisterVisualsTypes(database);
        RegisterSoundTypes(database);
        database.RegisterType<TooltipTerm>("TooltipTerm");
        RegisterVisualNodeClasses(NodeRegistry::Instance());
        platform::Localization::Instance().LoadTerms(QUELVAR_FIXTURES_DIR "/nodes/visuals/terms.json");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/nodes/visuals/assets");
        EXPECT_TRUE(database.Errors().empty()) << database.Errors().front();
        // Returns the records to their authored state, as are the click sound and tooltip term
        // below, so each test begins with the defaults.
        for (const char* guid : {"vd_plant", "vd_bare", "vd_cap", "vd_dead", "vd_away", "vd_new", "vd_busy"})
            Data(guid).ResetData();
        Get<SoundSlot>("vs_click").ResetData();
        Get<TooltipTerm>("vt_tip").ResetData();
    }

    VisualsData& Data(std::string_view guid) const { return Get<VisualsData>(guid); }
    VisualId* Id(std::string_view guid) const { return &Get<VisualId>(guid); }
    // Gives the variant's name, or "none" if the record displays nothing, so tables can compare
    // plain text.
    std::string Shown(std::string_view guid) const {
        const auto* shown = Data(guid).RuntimeData().VisualToDisplay();
        return shown ? shown->Name() : "none";
    }
    NodeCanvas& Canvas() const { return Get<NodeCanvas>("vis_nodes"); }
    QuelvarNode& Node(std::string_view name) const {
        for (const auto& node : Canvas().Nodes())
            if (node->Name() == name) return dynamic_cast<QuelvarNode&>(*node);
        throw std::runtime_error("no fixture node " + std::string(name));
    }
    // A node failure leaves this as an exception, so a test that expects one wraps the call in
    // FailureOf.
    void Run(std::string_view name) const { Node(name).ExecuteWithErrorHandling(Canvas()); }
    bool IsShown(std::string_view name) const {
        return Node(name).GetValueWithErrorHandling<bool>(0, Canvas());
    }
    // Takes any call, so running a node and reading an output with a wrong index or type can be
    // checked alike.
    template <typename Call> static std::string FailureOf(Call call) {
        try {
            call();
        } catch (const QuelvarNodeExecutionException& failure) {
            return failure.what();
        }
        return "no failure";
    }
    std::string SoundEvent() const { return Get<SoundSlot>("vs_click").SoundEventName(); }
    std::string Tooltip() const { return Get<TooltipTerm>("vt_tip").Term().Term; }

    // A plant prop in the scene with a red and a blue variant, under the scene's visuals manager.
    std::pair<platform::SceneObject*, platform::SceneObject*> AddPlantProp() {
        // Needs the "Survival" scene to be loaded already, because the result is dereferenced
        // unchecked; the test calls StartCrew first.
        auto& scene = *engine.Scenes().FindScene("Survival");
        scene.CreateObject("Visuals").AddComponent<VisualsManager>(nullptr);
        auto& prop = scene.CreateObject("Plant");
        auto& red = prop.CreateChild("Red");
        red.AddComponent<Visual>(Id("v_red"));
        auto& blue = prop.CreateChild("Blue");
        blue.AddComponent<Visual>(Id("v_blue"));
        // The controller is added after both variants exist below the prop. The step then starts
        // the components and applies the default, which leaves only blue active.
        prop.AddComponent<VisualsController>(&Data("vd_plant"), false);
        Step();
        return {&red, &blue};
    }
};

// The variant changes in every case, but sound and tooltip only when the node brings its own.
// "Show Quiet" gives Green and keeps "event:/Knock" and "TIP_PLAIN"; "Show Untranslated" also
// keeps the old term.
TEST_F(VisualNodesTest, ShowSetsTheVariantAndOnlyATranslatedTermOrAGivenSound) {
    const struct {
        const char* Node;
        const char* Variant;
        const char* Sound;
        const char* Tooltip;
    } cases[] = {
        {"Show Red", "Red", "event:/Chime", "TIP_RED"},
        {"Show Quiet", "Green", "event:/Knock", "TIP_PLAIN"},
        {"Show Untranslated", "Red", "event:/Knock", "TIP_PLAIN"},
        {"Show None", "none", "event:/Knock", "TIP_PLAIN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Node);
        // All three are reset per case; otherwise the chime and red tip of the first row would
        // still be there in the second.
        Get<SoundSlot>("vs_click").ResetData();
        Get<TooltipTerm>("vt_tip").ResetData();
        Data("vd_plant").ResetData();
        Run(c.Node);
        EXPECT_EQ(Shown("vd_plant"), c.Variant);
        EXPECT_EQ(SoundEvent(), c.Sound);
        EXPECT_EQ(Tooltip(), c.Tooltip);
    }
    // "Show None" counts too: choosing no variant is valid and clears the record.
    EXPECT_EQ(FlowsEnded, 4);
}

TEST_F(VisualNodesTest, ConnectedInputsReplaceTheAuthoredRecordAndVariant) {
    Run("Show Wired");
    EXPECT_EQ(Shown("vd_bare"), "Green") << "the record and variant the probes hand over";
    EXPECT_EQ(Shown("vd_plant"), "Blue") << "the authored record is left alone";
    EXPECT_TRUE(IsShown("Is Wired Shown"));
    // The node compares the record's variant with the wired one, Green, so changing the record to
    // red makes it answer false.
    Data("vd_bare").RuntimeData().SetVisualToDisplay(Id("v_red"));
    EXPECT_FALSE(IsShown("Is Wired Shown"));
}

TEST_F(VisualNodesTest, IsShownAsksTheRecordForAnyOrOneVariant) {
    const struct {
        const char* Run;
        bool Any;
        bool Red;
    } steps[] = {{"Hide", false, false},
                 {"Show Red", true, true},
                 {"Show Quiet", true, false},
                 {"Hide", false, false}};
    // No reset between steps: each run replaces what the one before left. After "Show Quiet" the
    // variant is Green, so something is shown but not red.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Run);
        Run(step.Run);
        EXPECT_EQ(IsShown("Is Any Shown"), step.Any);
        EXPECT_EQ(IsShown("Is Red Shown"), step.Red);
    }
    // Both a wrong output index and a wrong value type are refused, although the node itself is
    // valid.
    EXPECT_THAT(FailureOf([this] { Node("Is Red Shown").GetValueWithErrorHandling<bool>(1, Canvas()); }),
                HasSubstr("EE_isVisualShownNode"));
    EXPECT_THAT(FailureOf([this] { Node("Is Red Shown").GetValueWithErrorHandling<int32_t>(0, Canvas()); }),
                HasSubstr("bool"));
}

TEST_F(VisualNodesTest, ARecordThatIsNeededAndNotGivenFailsTheNode) {
    EXPECT_THAT(FailureOf([this] { Run("Show Without Data"); }),
                HasSubstr("EE_showVisualNode needs visuals data"));
    EXPECT_THAT(FailureOf([this] { Run("Hide Without Data"); }),
                HasSubstr("EE_hideVisualNode needs visuals data"));
    // Both nodes fail before they pass the flow on.
    EXPECT_EQ(FlowsEnded, 0);
}

TEST_F(VisualNodesTest, AnUnlinkedOutFailsAfterTheWork) {
    EXPECT_THAT(FailureOf([this] { Run("Show Unlinked"); }), HasSubstr("output is not connected"));
    // The record was written before the missing connection was noticed, and the failure does not
    // undo it.
    EXPECT_EQ(Shown("vd_bare"), "Green");
}

TEST_F(VisualNodesTest, HideAllHidesAtOnceAndTheNextRefreshUndoesIt) {
    // With no manager in the scene the node throws, and a warning is logged as well.
    EXPECT_THAT(FailureOf([this] { Run("Hide All"); }), HasSubstr("VisualsManager"));
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              std::vector<std::string>{"No VisualsManager in scene!"});

    StartCrew();
    // The scene owns both objects; these pointers only observe them.
    auto [red, blue] = AddPlantProp();
    EXPECT_FALSE(red->ActiveSelf());
    EXPECT_TRUE(blue->ActiveSelf()) << "the default variant";
    Run("Show Red");
    EXPECT_TRUE(blue->ActiveSelf()) << "nothing changes on screen before the refresh";
    // This carries the recorded choice over to the objects: red goes on and blue goes off.
    VisualsManager::Instance()->UpdateAllVisuals();
    EXPECT_TRUE(red->ActiveSelf());
    EXPECT_FALSE(blue->ActiveSelf());
    Run("Hide All");
    EXPECT_FALSE(red->ActiveSelf()) << "hidden at once";
    EXPECT_TRUE(IsShown("Is Red Shown")) << "the record still shows it";
    // The record still names red, so a refresh switches it on again. Hide All therefore lasts only
    // until the next refresh.
    VisualsManager::Instance()->RefreshVisualsStateRoutine();
    EXPECT_TRUE(red->ActiveSelf());
}

TEST_F(VisualNodesTest, LiveCharacterVisualsSkipTheDeadTheMissingAndThoseNotAboard) {
    StartCrew();
    Member("dead").RuntimeData().AddStatus(&Status("status_dead"));
    Member("away").RuntimeData().AddStatus(&Status("status_missing"));
    // A variant is set beforehand so that skipping and hiding can be told apart: hiding would
    // leave "none", skipping leaves Blue.
    Data("vd_dead").RuntimeData().SetVisualToDisplay(Id("v_blue"));
    Run("Crew Visuals");
    EXPECT_EQ(Shown("vd_cap"), "Red");
    EXPECT_EQ(Shown("vd_dead"), "Blue") << "left as it was, not hidden";
    EXPECT_EQ(Shown("vd_away"), "none");
    EXPECT_EQ(Shown("vd_new"), "none");
    // Entries are applied in order, so a later one overwrites what an earlier one set on the same
    // record.
    EXPECT_EQ(Shown("vd_busy"), "Green") << "the last entry for one record wins";
}

} // namespace
} // namespace quelvar::testing
