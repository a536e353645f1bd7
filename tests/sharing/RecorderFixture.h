#pragma once

#include "platform/scene/EngineTest.h"
#include "support/TempFolder.h"

#include "platform/files/DataFolders.h"
#include "platform/render/Camera.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/SceneObject.h"
#include "sharing/recorder/GrabRecorder.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

namespace quelvar::sharing::testing {

// An engine with a capture camera object, a headless renderer whose frame the
// test paints, and a data folder of the test's own.
class RecorderFixture : public platform::testing::EngineTest {
protected:
    RecorderFixture() {
        platform::files::SetWritableDataFolder(folder.Path());
        platform::SetActiveRenderer(&renderer);
        scene = &LoadNow("Survival");
        capture = &scene->CreateObject("CaptureCamera");
        camera = &capture->AddComponent<platform::Camera>();
    }
    ~RecorderFixture() override {
        platform::SetActiveRenderer(nullptr);
        platform::files::SetWritableDataFolder({});
    }

    // The frame read back from now on: one colour, with a square that moves with the value.
    void Paint(std::uint8_t value, int width = 64, int height = 36) {
        platform::PixelBuffer picture{width, height, {}};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool square = x >= value % (width - 8) && x < value % (width - 8) + 8 && y < 8;
                picture.Rgba.insert(picture.Rgba.end(),
                                    {static_cast<std::uint8_t>(square ? 255 - value : value), 40, 90, 255});
            }
        renderer.SetFramePicture(std::move(picture));
    }

    // Workers run at the lowest priority, and sanitizer builds are slow: a deadline, not a frame count.
    void StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine.Step(FRAME_SECONDS);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    TempFolder folder;
    platform::HeadlessRenderer renderer;
    platform::Scene* scene = nullptr;
    platform::SceneObject* capture = nullptr;
    platform::Camera* camera = nullptr;
};

} // namespace quelvar::sharing::testing
