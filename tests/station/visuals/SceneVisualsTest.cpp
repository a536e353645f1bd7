/*
 * Checks how props switch between their variants, first with controllers in a hand-built scene and
 * then in a campaign run. A choice is written to the prop's data and reaches the screen only at a
 * refresh, which comes from the visuals layer of the night's pipeline or from a call on the
 * manager. A variant can also be held back while another prop's data has a given choice. In the
 * hand-built scene the manager must exist before the props, as a controller without one is not
 * refreshed. The campaign tests add the save, continued in a second process, and the start of a
 * new run.
 */
#include "core/save/SaveEvent.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "station/props/StationScene.h"
#include "station/visuals/Visual.h"
#include "station/visuals/VisualId.h"
#include "station/visuals/VisualsController.h"
#include "station/visuals/VisualsData.h"
#include "station/visuals/VisualsManager.h"
#include "station/visuals/VisualsRegistration.h"
#include "support/FreshProcess.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

// Two props in a bare scene: a lamp (On by default, Off; marked for the reset) and a poster
// (Poster by default, Torn; not marked) whose Poster variant stays hidden while the lamp is Off.
class VisualsControllerTest : public ::testing::Test {
protected:
    VisualsControllerTest()
        : on(Asset<VisualId>("On")), off(Asset<VisualId>("Off")), poster(Asset<VisualId>("Poster")),
          torn(Asset<VisualId>("Torn")), lampData(Asset<VisualsData>("LampData")),
          posterData(Asset<VisualsData>("PosterData")) {
        // The scene needs no content of its own, so its builder does nothing. It is looked up only
        // after a step, when the load has gone through, and the tests then use the pointer
        // unchecked.
        engine.Scenes().RegisterScene("Station", [](Scene&) {});
        engine.Scenes().LoadScene("Station");
        Step();
        scene = engine.Scenes().FindScene("Station");
        pipeline.OnEnable();
    }

    void Step() { engine.Step(Time::FIXED_STEP_SECONDS); }

    template <typename T> T& Asset(const char* guid) {
        // Registers the types and loads the folder once, during the first lookup in the
        // constructor. The registered type is the only mark of this, so registering it elsewhere
        // beforehand would leave the folder unloaded.
        if (!database.HasType("VisualsData")) {
            RegisterVisualsTypes(database);
            database.LoadFolder(QUELVAR_FIXTURES_DIR "/station/visuals");
        }
        return *database.Find<T>(guid);
    }

    // The prop's data is set to its default before the prop exists, as a new run does.
    VisualsController&
    AddProp(const char* name, VisualsData& data, VisualId& defaultVariant,
            std::vector<std::pair<VisualId*, std::vector<VisualDataVisualIdPair>>> variants, bool reset) {
        // Makes sure the fixture file names the default that the test assumes; ResetData below
        // would otherwise start the prop with another variant.
        EXPECT_EQ(data.StaticData().DefaultVisualToDisplay(), &defaultVariant);
        data.ResetData();
        auto& prop = scene->CreateObject(name);
        // A second prop of the same name takes this entry over, and Shown then reports only the
        // newer one.
        props[name] = &prop;
        for (auto& [id, blocks] : variants) {
            // The child is named after its variant, which is where Shown gets the second half of
            // "Lamp:On". It starts hidden, so a variant seen later was shown by the controller.
            auto& object = prop.CreateChild(id->Name());
            object.AddComponent<Visual>(id, blocks);
            object.SetActive(false);
        }
        // Added last because a controller refreshes when it is created and needs the variants to
        // be there. The flag decides whether ResetAllVisuals touches this prop.
        return prop.AddComponent<VisualsController>(&data, reset);
    }
    void AddProps() {
        // Comes before the props so that their controllers find it and take part in its refreshes.
        manager = &scene->CreateObject("Visuals").AddComponent<VisualsManager>(&pipeline);
        AddProp("Lamp", lampData, on, {{&on, {}}, {&off, {}}}, true);
        AddProp("Wall", posterData, poster, {{&poster, {{&lampData, &off}}}, {&torn, {}}}, false);
        Step();
    }
    // The variants shown, prop by prop, as "Prop:Variant".
    std::vector<std::string> Shown() const {
        // The map sorts by name, so Lamp comes before Wall whatever the order of creation. A prop
        // with nothing visible adds no entry at all.
        std::vector<std::string> shown;
        for (const auto& [name, prop] : props)
            for (auto* object : prop->Children())
                if (object->ActiveSelf()) shown.push_back(name + ":" + object->Name());
        return shown;
    }
    void RunVisualsLayer() { pipeline.UpdateVisualLayer(); }

    CapturingLogSink log;
    // Must stay above the references: members are initialised in the order of declaration, and
    // each reference is looked up in this database.
    AssetDatabase database;
    VisualId& on;
    VisualId& off;
    VisualId& poster;
    VisualId& torn;
    VisualsData& lampData;
    VisualsData& posterData;
    // Declared before the engine, so it is destroyed after it. Managers in the engine's scenes
    // hold a pointer to it.
    EndOfDayListenerList pipeline;
    Engine engine;
    Scene* scene = nullptr;
    VisualsManager* manager = nullptr;
    std::map<std::string, SceneObject*> props;
};

using Shows = std::vector<std::string>;

TEST_F(VisualsControllerTest, PropsShowTheirChoiceAtStartAndEachVisualsLayer) {
    AddProps();
    EXPECT_EQ(Shown(), (Shows{"Lamp:On", "Wall:Poster"}));
    // A null choice is a valid one and means that no variant is shown.
    lampData.RuntimeData().SetVisualToDisplay(nullptr);
    posterData.RuntimeData().SetVisualToDisplay(&torn);
    EXPECT_EQ(Shown(), (Shows{"Lamp:On", "Wall:Poster"})) << "the data alone changes nothing on screen";
    RunVisualsLayer();
    EXPECT_EQ(Shown(), (Shows{"Wall:Torn"})) << "a prop that shows nothing hides every variant";
}

TEST_F(VisualsControllerTest, ABlockedVariantWaitsForTheBlockingVariantToGo) {
    AddProps();
    lampData.RuntimeData().SetVisualToDisplay(&off);
    RunVisualsLayer();
    EXPECT_EQ(Shown(), (Shows{"Lamp:Off"}));
    // The poster's data is not touched here. Its choice was Poster all along, so it returns as
    // soon as the lamp no longer shows Off.
    lampData.RuntimeData().SetVisualToDisplay(&on);
    RunVisualsLayer();
    EXPECT_EQ(Shown(), (Shows{"Lamp:On", "Wall:Poster"}));
}

TEST_F(VisualsControllerTest, HideAllKeepsTheDataAndResetRestoresOnlyMarkedProps) {
    AddProps();
    lampData.RuntimeData().SetVisualToDisplay(&off);
    // Torn has no blocks and stays visible beside the lamp's Off. Both props are now away from
    // their defaults, so the reset below can tell the marked one from the other.
    posterData.RuntimeData().SetVisualToDisplay(&torn);
    RunVisualsLayer();
    manager->HideAllVisuals();
    EXPECT_EQ(Shown(), Shows{});
    RunVisualsLayer();
    EXPECT_EQ(Shown(), (Shows{"Lamp:Off", "Wall:Torn"})) << "the next layer brings the choice back";
    // Puts only the lamp's data back to On. The screen follows with the separate update below.
    manager->ResetAllVisuals();
    EXPECT_EQ(Shown(), (Shows{"Lamp:Off", "Wall:Torn"})) << "shown at the next refresh";
    manager->UpdateAllVisuals();
    EXPECT_EQ(Shown(), (Shows{"Lamp:On", "Wall:Torn"})) << "the unmarked wall keeps its choice";
}

TEST_F(VisualsControllerTest, OneManagerPerSceneAndControllersWithoutOneAreLeftAlone) {
    AddProp("Lamp", lampData, on, {{&on, {}}, {&off, {}}}, true);
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"No VisualsManager in scene!"});
    EXPECT_EQ(Shown(), Shows{"Lamp:On"}) << "a prop refreshes itself when created";
    // Builds a second lamp on the same data, this time with a manager present. From here on Shown
    // reports this lamp.
    AddProps();
    // Held weakly because the object is expected to go away; the step below gives it time to be
    // destroyed.
    const Weak<VisualsManager> second(
        &scene->CreateObject("MoreVisuals").AddComponent<VisualsManager>(&pipeline));
    Step();
    EXPECT_EQ(VisualsManager::Instance(), manager);
    EXPECT_EQ(second.Get(), nullptr) << "a later manager destroys itself";
    lampData.RuntimeData().SetVisualToDisplay(&off);
    // Off also holds back the wall's Poster, which leaves a single entry in the list.
    RunVisualsLayer();
    EXPECT_EQ(Shown(), (Shows{"Lamp:Off"})) << "the first manager still refreshes at night";
}

// The save record, and a record that reads back without an identifier: a hidden prop.
TEST(VisualsDataRecord, ANoneChoiceWritesEmptyAndReadsBackAsNone) {
    VisualId off;
    off.SetIdentity("VisualId", "v_off", "Off");
    VisualsData data;
    data.SetIdentity("VisualsData", "vd", "Data");
    EXPECT_EQ(data.Serialize(), R"({"Value":""})");
    data.RuntimeData().SetVisualToDisplay(&off);
    EXPECT_EQ(data.Serialize(), R"({"Value":"v_off"})");
    // Read over a choice that is set, so the null below shows that an empty identifier clears it
    // and does not merely leave it alone.
    data.Deserialize(R"({"Value":""})");
    EXPECT_EQ(data.RuntimeData().VisualToDisplay(), nullptr);
    EXPECT_EQ(data.Serialize(), R"({"Value":""})");
}

// The fixture campaign's lamp (On, Off; reset with the run) and poster (hidden while the lamp is
// Off; a tap on it opens the journal).
class CampaignVisualsTest : public ::testing::Test {
protected:
    CampaignVisualsTest() : run(folder.Path()), station(run) {}

    VisualsData& Lamp() { return run.Get<VisualsData>("vd_lamp"); }
    // Changes the data only; the lamp on screen stays as it is until the next refresh.
    void ChooseLamp(const char* variant) {
        Lamp().RuntimeData().SetVisualToDisplay(&run.Get<VisualId>(variant));
    }

    TempFolder folder;
    CampaignRun run;
    StationScene station;
};

constexpr const char* FRESH_FOLDER = "QUELVAR_VISUALS_FRESH_FOLDER";

TEST_F(CampaignVisualsTest, TheNightShowsTheChoiceAndTheSaveKeepsIt) {
    run.StartNewGame();
    EXPECT_TRUE(station.IsDrawn("LampOn"));
    EXPECT_FALSE(station.IsDrawn("LampOff"));
    EXPECT_TRUE(station.IsDrawn("Poster"));
    station.TapProp("Poster");
    EXPECT_EQ(station.OpenWindow(), "StarlogWindow") << "the poster opens the journal as its console does";
    // Taps outside the journal to put it away before the day goes on.
    station.Tap(BESIDE_WINDOWS);

    ChooseLamp("v_lamp_off");
    EXPECT_TRUE(station.IsDrawn("LampOn")) << "until the night";
    // The day's card is accepted before the day ends, and the night then both refreshes the props
    // and writes the run file read below.
    run.AcceptCard(0);
    run.EndDay();
    EXPECT_TRUE(station.IsDrawn("LampOff"));
    EXPECT_FALSE(station.IsDrawn("LampOn"));
    EXPECT_FALSE(station.IsDrawn("Poster")) << "blocked by the lamp's Off";
    EXPECT_NE(run.RunFileText().find("v_lamp_off"), std::string::npos) << "saved under the lamp's data";
    EXPECT_EQ(RunInFreshProcess("CampaignVisualsFreshProcess.DISABLED_ContinuesWithTheChosenVariants",
                                FRESH_FOLDER, folder.Path()),
              0);
}

// The second half of the test above, run by it in a process of its own.
TEST(CampaignVisualsFreshProcess, DISABLED_ContinuesWithTheChosenVariants) {
    const char* folder = std::getenv(FRESH_FOLDER);
    if (!folder) GTEST_SKIP() << "runs only in the process another test starts";
    CampaignRun run(folder);
    StationScene station(run);
    run.Continue();
    EXPECT_TRUE(station.IsDrawn("LampOff"));
    EXPECT_FALSE(station.IsDrawn("LampOn"));
    // The poster's own choice was never changed. It is hidden because the block is worked out
    // again from the loaded lamp.
    EXPECT_FALSE(station.IsDrawn("Poster"));
}

TEST_F(CampaignVisualsTest, ANewRunGoesBackToTheDefaultVariants) {
    // Set before the run starts, so a choice left over in the data would show as LampOff. It would
    // hide the poster too, which is why both are checked.
    ChooseLamp("v_lamp_off");
    run.Get<SaveEvent>("save_run").ResetGame();
    run.StartNewGame();
    EXPECT_TRUE(station.IsDrawn("LampOn"));
    EXPECT_TRUE(station.IsDrawn("Poster"));
}

} // namespace
