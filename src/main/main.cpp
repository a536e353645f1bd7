/*
 * Starts the game, runs its frame loop and takes it down again in order. The command line may end
 * the run early with help, a content check or the node reference, all before the data folder is
 * locked. Otherwise the lock, the headless switches, the input map and the backends are set up in
 * turn, and then services, engine and content, which the first scene needs. RunLoop carries each
 * frame from input through the engine step to drawing until a quit or the frame limit.
 */
#include "CommandLine.h"
#include "ContentCheckMode.h"
#include "FirstScene.h"
#include "GameRegistration.h"
#include "GameServices.h"

#include "graph/authoring/NodeReference.h"
#include "platform/achievements/AchievementService.h"
#include "platform/app/App.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/files/DataFolderLock.h"
#include "platform/files/DataFolders.h"
#include "platform/input/InputMapper.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/render/Backends.h"
#include "platform/render/SdlSystem.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/ui/UiInputRouter.h"
#include "platform/ui/UiRoot.h"
#include "scavenge/actor/CustomMouseController.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <thread>

namespace {

using namespace quelvar;
using namespace quelvar::platform;

constexpr double FRAME_SECONDS = 1.0 / 60.0;

void ConfigureFolders(const CommandLine& options) {
    // Without the option the writable folder keeps its default, while the content folder is always
    // set, falling back to the path compiled in.
    if (!options.DataDir.empty()) files::SetWritableDataFolder(options.DataDir);
    files::SetReadOnlyDataFolder(options.ContentDir.empty() ? std::filesystem::path(QUELVAR_CONTENT_DIR)
                                                            : std::filesystem::path(options.ContentDir));
}

// The data assets, and the content-pack lists that live beside their bundles.
void LoadContent() {
    RegisterGameTypes(AssetDatabase::Main());
    for (const char* folder : {"assets", "bundles"}) {
        const auto path = files::ReadOnlyDataFolder() / folder;
        std::error_code error;
        // The overload with an error code doesn't throw when the folder can't be examined, so
        // either folder may be missing without stopping the other from loading. A path that exists
        // but is a plain file leaves the code clear and is logged as "not a folder".
        if (std::filesystem::is_directory(path, error)) {
            AssetDatabase::Main().LoadFolder(path);
        } else {
            Log::Warning("The content folder {0} is missing ({1}); the game goes on without it",
                         path.string(), error ? error.message() : "not a folder");
        }
    }
}

// Headless runs step a fixed time per frame as fast as they can; a window
// runs at most at the frame rate.
void RunLoop(Engine& engine, Backends& backends, GameServices& services, UiRoot& screen,
             const CommandLine& options) {
    UiInputRouter router;
    SceneLayer scene;
    auto last = std::chrono::steady_clock::now();
    // Without a frame limit the loop runs until a quit. A limit of 3 runs frames 0, 1 and 2, and a
    // limit of 0 runs none.
    for (long frame = 0; !options.Frames || frame < *options.Frames; ++frame) {
        backends.Input->BeginFrame();
        if (backends.Input->QuitRequested() || App::IsQuitRequested()) break;
        // Input is routed before the step, so the engine sees this frame's clicks and not those of
        // the frame before.
        router.Route(*backends.Input, screen);
        scene.Route(*backends.Input, screen);

        double delta = FRAME_SECONDS;
        if (!options.Headless) {
            std::this_thread::sleep_until(last + std::chrono::duration<double>(FRAME_SECONDS));
            const auto now = std::chrono::steady_clock::now();
            // The step gets the time that really passed. A frame that took 50 ms gives 0.05, and
            // the wait returns at once because its moment has gone by. The next wait counts from
            // now, so lost time isn't made up with a burst of short frames.
            delta = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        engine.Step(delta);
        services.Update(delta);

        backends.Renderer->BeginFrame();
        scene.Draw(*backends.Renderer);
        backends.Renderer->Draw(screen);
        backends.Renderer->EndFrame();
        // The step or the services may have asked to quit; the finished frame is shown, and no new
        // input frame is begun.
        if (App::IsQuitRequested()) break;
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.Error.empty()) {
        std::fprintf(stderr, "quelvar: %s\n%s", parsed.Error.c_str(), CommandLineHelp().c_str());
        // A bad command line gives 2, which scripts can tell from the 1 of a failed start.
        return 2;
    }
    const auto& options = parsed.Options;
    if (options.Help) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return 0;
    }

    ConfigureFolders(options);
    // The check reports what the readers log as its own findings, once.
    if (options.CheckContent) return RunContentCheck(files::ReadOnlyDataFolder(), std::cout);
    if (options.NodeReference) {
        // The reference needs only the registered types, so it uses a database of its own and
        // loads no content into the main one.
        AssetDatabase database;
        RegisterGameTypes(database);
        WriteNodeReference(std::cout);
        return 0;
    }
    Log::AddSink(std::make_shared<ConsoleLogSink>());
    // Before anything reads or writes the data folder.
    std::string lockError;
    // Held in a local of main declared ahead of the backends and services, so it is still there
    // while they are destroyed.
    const auto lock = files::DataFolderLock::Take(files::WritableDataFolder(), lockError);
    if (!lock) {
        Log::Error("Quelvar! can't start: {0}", lockError);
        if (!options.Headless) ShowErrorMessageBox("Quelvar!", "Quelvar! can't start: " + lockError);
        return 1;
    }
    // The headless switches are set before the backends and services are created, so nothing is
    // built under the wrong mode.
    App::SetHeadless(options.Headless);
    // A headless run keeps the account's secrets out of the data folder.
    CredentialStore::UseMemory(options.Headless);
    AchievementServices::SetHeadless(options.Headless);

    // Before the input: pads connect to it as soon as events arrive.
    InputMapper inputMap{InputMapper::LoadConfiguration(files::ReadOnlyDataFolder())};
    // The scavenge run's mouse drag steers the captain through this virtual stick.
    inputMap.AddCustomController(CustomMouseController::CONTROLLER_NAME, 2);
    auto backends = CreateBackends({options.Headless, options.InputScript});
    if (!backends.Ok()) {
        std::fprintf(stderr, "quelvar: %s\n", backends.Error.c_str());
        return 1;
    }

    int status = 0;
    {
        // This inner scope makes the screen, the engine and the services end, in that order, while
        // the backends still exist; the services are handed the renderer by reference.
        GameServices services(*backends.Renderer, options.Headless);
        SetActiveRenderer(backends.Renderer.get());
        Engine engine;
        UiRoot screen;
        LoadContent();
        // Comes after the content is loaded and before the first scene is, since the scenes are
        // registered with the database and must be known before one can be loaded.
        RegisterGameScenes(engine, AssetDatabase::Main(), *backends.Input);
        engine.Scenes().LoadScene(FIRST_SCENE);
        RunLoop(engine, backends, services, screen, options);
        // Scenes go before the assets they were registered with, and the renderer is withdrawn
        // last, while it still exists.
        engine.Scenes().UnloadAll();
        AssetDatabase::Main().Shutdown();
        SetActiveRenderer(nullptr);
    }
    return status;
}
