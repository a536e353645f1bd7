/*
 * Loads scenes from JSON text the way the ship's rooms are loaded and checks that the actions in
 * them work. The text is written to a temporary folder, registered, loaded and stepped once, after
 * which the test looks up objects by their place in the tree. One scene follows an item event
 * through a bridge to particles and a log line; the other has a bad key and must not load.
 */
#include "support/TempFolder.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actions/CompositeActions.h"
#include "scavenge/actions/MiscActions.h"
#include "scavenge/actions/RepeatAction.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/particles/ParticleActions.h"
#include "scavenge/scenes/SceneFile.h"
#include "scavenge/scenes/ShipSceneRegistration.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

class ActionSceneFileTest : public quelvar::platform::testing::EngineTest {
protected:
    ActionSceneFileTest() { RegisterShipSceneComponents(); }
    // Members of this class are destroyed before the engine in the base class, so the scenes must
    // be unloaded here, while the asset database they were registered with still exists.
    ~ActionSceneFileTest() override { engine.Scenes().UnloadAll(); }

    Scene* Load(const std::string& text) {
        const auto path = folder.Path() / "rooms" / "room_fx.json";
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary and closes at the end of this line, so the text is on disk
        // before the folder is registered.
        std::ofstream(path) << text;
        RegisterShipSceneFiles(folder.Path(), engine.Scenes(), engine.Templates(), assets);
        engine.Scenes().LoadScene("room_fx", LoadSceneMode::Additive);
        // Loading takes effect during a step. The search afterwards returns null if the load
        // failed, which callers must check.
        engine.Step(FRAME_SECONDS);
        return engine.Scenes().FindScene("room_fx");
    }

    TempFolder folder;
    AssetDatabase assets;
};

TEST_F(ActionSceneFileTest, AnItemsBridgeBurstsItsSparksAndLogsOnEveryPickUp) {
    auto* scene = Load(R"({"objects": [
      {"name": "Crate", "components": {"ScavengeItem": {}}, "children": [
        {"name": "Bridge", "components": {"ActionOnScavengeItemEvent": {
            "Event": "PickUpSuccess", "Actions": ["Crate/Fx", "Crate/Log"]}}},
        {"name": "Fx", "components": {"ParticleBurstAction": {"ParticleSystem": "Crate/Fx/Sparks", "Delay": 0}},
         "children": [{"name": "Sparks", "active": false, "components": {"ParticleSystem": {
            "Duration": 0, "Bursts": [{"Time": 0, "Count": 3}], "LifetimeMin": 0.1, "LifetimeMax": 0.1,
            "StartColor": [255, 200, 0, 255]}}}]},
        {"name": "Log", "components": {"DebugAction": {"Message": "picked", "DebugMessageType": "Warning"}}},
        {"name": "Repeat", "components": {"RepeatAction": {"Interval": 0.5, "Actions": ["Crate/Log"]}}}]}]})");
    ASSERT_NE(scene, nullptr);
    // Children are taken by their order in the JSON: 1 is Fx and 3 is Repeat, so moving an entry
    // breaks these lookups.
    auto* crate = scene->Roots().front();
    auto* item = crate->GetComponent<ScavengeItem>();
    auto* sparks = crate->Children()[1]->Children().front()->GetComponent<ParticleSystem>();
    auto* fx = crate->Children()[1]->GetComponent<ParticleBurstAction>();
    auto* repeat = crate->Children()[3]->GetComponent<RepeatAction>();
    ASSERT_TRUE(item && sparks && fx && repeat);
    // A legacy value in the file becomes its constant; an absent one leaves the authored replacement.
    EXPECT_TRUE(std::isnan(fx->Delay));
    EXPECT_FLOAT_EQ(repeat->NewInterval.Evaluate(), 0.5f);
    EXPECT_FLOAT_EQ(repeat->NewDuration.Evaluate(), 0);
    engine.Step(FRAME_SECONDS);
    item->SendEvent(ScavengeItemEvents::PickUpSuccess);
    // The sparks' object is inactive in the file; the burst has to activate it, and the three
    // particles exist before the event call returns.
    EXPECT_TRUE(sparks->Object().ActiveSelf());
    EXPECT_EQ(sparks->Particles().size(), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "picked : Crate : Crate"));
    // Ten frames make 0.2 s, twice the particles' lifetime of 0.1 s, after which the emptied
    // system's object is switched off again.
    for (int i = 0; i < 10; ++i)
        engine.Step(FRAME_SECONDS);
    EXPECT_FALSE(sparks->Object().ActiveSelf());
}

TEST_F(ActionSceneFileTest, AnUnknownKeyFailsTheLoadNamingTheField) {
    EXPECT_EQ(Load(R"({"objects": [{"name": "Bridge", "components": {"ActionOnActorEventMultiple": {
                  "Actions": [{"Events": ["HandFull", "Sneezed"], "Actions": []}]}}}]})"),
              nullptr);
    // The index counts from zero inside the row: HandFull is entry 0 and is valid, Sneezed is
    // entry 1. One bad key costs the whole scene.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Events[1]"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Sneezed' is no key of this hub"));
}

} // namespace
