/*
 * Drives a whole scavenge run in a test, from the startup scene through the menu into the ship.
 * Construction prepares the assets and the first scenes; ToMenu registers the rest and loads, and
 * StartRun goes on from there. A test can therefore change sceneAssets between construction and
 * ToMenu. After the start, handlers collect load requests and events in the order they are raised,
 * while the stepping helpers move time on frame by frame.
 */
#include "ScavengeRunFixture.h"

#include "support/ShipContent.h"

#include "core/flow/LoadingManager.h"
#include "core/hubs/HubKeys.h"
#include "core/save/StorageDataManager.h"

namespace quelvar::testing {

using namespace platform;

ScavengeRunTest::ScavengeRunTest() {
    // Storage and content state is static and would otherwise carry over from an earlier test in
    // the same process.
    StorageManager::ResetState();
    ContentManager::ResetState();
    RegisterContentTypes(assets);
    SaveEventOf("settings");
    SaveEventOf("GlobalGameData");
    sceneAssets.GameProgressSaveEvent = &SaveEventOf("GameProgress");
    sceneAssets.StatsSaveEvent = &SaveEventOf("ScavengeStats");
    assets.LoadFolder(std::filesystem::path(QUELVAR_CONTENT_DIR) / "bundles");
    sceneAssets.Generator = LoadShipContent(assets, engine);
    engine.Scenes().RegisterScene("PreStartup", [](Scene& scene) {
        scene.CreateObject("PreStartup").AddComponent<PreStartupManager>().LoadStartup();
    });
    // The survival scene is built elsewhere; here it only marks its arrival.
    engine.Scenes().RegisterScene("Survival", [](Scene& scene) { scene.CreateObject("SurvivalStandIn"); });
}

ScavengeRunTest::~ScavengeRunTest() {
    // Scenes go first, so that they are unloaded before the static state is reset.
    engine.Scenes().UnloadAll();
    StorageManager::ResetState();
    ContentManager::ResetState();
}

// The assets take ownership; the returned reference is to the event they hold.
SaveEvent& ScavengeRunTest::SaveEventOf(const std::string& tag) {
    auto event = std::make_unique<SaveEvent>(SaveEventSettings{tag});
    event->SetIdentity("SaveEvent", tag, tag);
    return *assets.Add(std::move(event));
}

void ScavengeRunTest::Frame() {
    input.BeginFrame();
    engine.Step(FRAME);
}

// Checks before each frame and once more after the last: with 600 frames there are up to 601
// checks, and a condition that already holds costs no frame.
bool ScavengeRunTest::StepUntil(const std::function<bool()>& condition, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (condition()) return true;
        Frame();
    }
    return condition();
}

void ScavengeRunTest::ToMenu() {
    RegisterFlowScenes(engine, assets, input);
    RegisterScavengeScene(engine.Scenes(), sceneAssets);
    engine.Scenes().LoadScene("PreStartup");
    for (int frame = 0; frame < MENU_FRAMES; ++frame)
        Frame();
    ASSERT_EQ(engine.Scenes().ActiveScene()->Name(), "Menu");
}

void ScavengeRunTest::StartRun() {
    ToMenu();
    auto* loading = GameManager::Instance()->LoadingManager();
    // Added once the menu is up, so requests leaves out the loads that led there.
    loading->OnLoadingStarted.Add(decltype(loading->OnLoadingStarted)::Handler::FromFunction(
        [this](LoadingManager&, const LoadingEventArgs& args) {
            requests.push_back(args.UnloadedSceneName + " -> " + args.LoadedSceneName);
        }));
    GameManager::Instance()->StartScavenge();
    // The manager and the pod entrance must exist before the handlers below can be attached to
    // them.
    ASSERT_TRUE(StepUntil([this] { return Manager() && Manager()->RescurePodEntrance() && Avatar(); }, 600));
    auto* manager = Manager();
    GlobalScavengeManagerEventsHub::I()->EventHub().Add(
        GlobalScavengeManagerEventsHub::Hub::Handler::FromFunction(
            [this](ScavengeManager*, const EventHubArgument<ScavengeManagerEvents>& record) {
                events.push_back(EventKeyName(record.Event()));
            }));
    manager->RescurePodEntrance()->EventHub().Add(RescurePodEntrance::Hub::Handler::FromFunction(
        [this](RescurePodEntrance*, const EventHubArgument<RescurePodEntranceEvents>& record) {
            events.push_back("Pod." + EventKeyName(record.Event()));
        }));
    manager->Clock()->EventHub().Add(ScavengeClock::Hub::Handler::FromFunction(
        [this](ScavengeClock* clock, const EventHubArgument<ClockEvents>& record) {
            // A later match overwrites the time, so lastTick is that of the latest tick at 0.
            if (record.Event() == ClockEvents::Tick && clock->CurrentTime() == 0)
                lastTick = Engine::Current().Clock().GameTime();
        }));
}

void ScavengeRunTest::StepUntilTimeOutIsNext() {
    ASSERT_TRUE(StepUntil(
        [this] { return Manager()->ScavengeState() == ScavengeState::Hunt && lastTick >= 0; }, 6000));
    // Stops one frame short: with lastTick at 80 the loop ends as soon as one more frame would
    // reach 81 less the margin. The caller's next Frame() then gets to that point.
    while (engine.Clock().GameTime() + FRAME < lastTick + 1 - Time::TIME_MARGIN_SECONDS)
        Frame();
}

} // namespace quelvar::testing
