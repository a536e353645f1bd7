#pragma once

#include "core/content/AvailableContentsPacks.h"
#include "core/content/ContentManager.h"
#include "core/content/StorageManager.h"
#include "platform/assets/bundles/AssetBundles.h"
#include "platform/files/DataFolders.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace quelvar::testing {

// A read-only data folder of its own with bundles made to order, the bundle
// storage reset, and the storage and content managers on a persistent object
// in an active "Startup" scene.
class ContentTest : public platform::testing::EngineTest {
protected:
    ContentTest() {
        std::filesystem::create_directories(folder / "bundles");
        platform::files::SetReadOnlyDataFolder(folder);
        StorageManager::ResetState();
        ContentManager::ResetState();
    }
    ~ContentTest() override {
        StorageManager::ResetState();
        ContentManager::ResetState();
        platform::files::SetReadOnlyDataFolder({});
        std::filesystem::remove_all(folder);
    }

    // Makes the storage and content managers over the pack list.
    ContentManager& Start(ContentManager::Settings settings) {
        LoadNow("Startup", [&](platform::Scene& scene) {
            auto& object = scene.CreateObject("GameManager");
            object.AddComponent<StorageManager>();
            content = &object.AddComponent<ContentManager>(settings);
            object.MarkPersistent();
        });
        return *content;
    }

    // A bundle "bundles/<name>.low" of one atlas whose sprites take the cells of
    // the shipped texture's 32-pixel grid in turn.
    AssetBundleData Bundle(const std::string& name, const std::string& atlas,
                           const std::vector<std::string>& sprites,
                           const std::string& texture = "common_atlases.low.png") {
        const auto shipped = std::filesystem::path(QUELVAR_CONTENT_DIR) / "bundles" / texture;
        std::filesystem::copy_file(shipped, folder / "bundles" / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
        std::string list;
        for (size_t i = 0; i < sprites.size(); ++i) {
            if (i) list += ",";
            list += R"({"Name": ")" + sprites[i] + R"(", "X": )" + std::to_string(i * 32) +
                    R"(, "Y": 0, "Width": 32, "Height": 32})";
        }
        std::ofstream(folder / "bundles" / (name + ".low"))
            << R"({"Atlases": [{"Name": ")" << atlas << R"(", "Texture": ")" << name
            << R"(.png", "Sprites": [)" << list << "]}]}";
        return AssetBundleData(name, "/bundles", {"low"});
    }

    // Runs the routine on the content manager until it ends (or fails).
    platform::RoutineStatus Run(platform::Routine routine, int maxFrames = 20) {
        const auto handle = content->StartRoutine(std::move(routine));
        for (int frame = 0; frame < maxFrames && handle.IsRunning(); ++frame)
            engine.Step(FRAME_SECONDS);
        return handle.Status();
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quelvar-content-" + std::to_string(::getpid()));
    platform::HeadlessRenderer renderer;
    platform::AssetBundles bundles{renderer};
    platform::ScopedMainBundles mainBundles{bundles};
    ContentManager* content = nullptr;
};

} // namespace quelvar::testing
