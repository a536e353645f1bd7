/*
 * Checks what runs where and in what order across threads: actions handed to the main thread, file
 * jobs on a serial writer and jobs on dedicated threads. The main-thread tests step the engine to
 * let queued actions run, while the others join or wait before they look at results. The last test
 * stands apart from these and checks how the headless renderer scales a frame it reads back.
 */
#include "platform/scene/EngineTest.h"
#include "support/TempFolder.h"

#include "platform/files/Files.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/threading/DedicatedThread.h"
#include "platform/threading/MainThread.h"
#include "platform/threading/SerialFileWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace quelvar::platform;
using namespace quelvar::platform::testing;

namespace {

using MainThreadTest = EngineTest;

TEST_F(MainThreadTest, ActionFromTheMainThreadRunsAtOnceAndFromAnotherDuringTheNextFrame) {
    std::vector<std::string> order;
    main_thread::Dispatch([&order] { order.push_back("main"); });
    EXPECT_EQ(order, std::vector<std::string>{"main"});

    std::thread other([&order] { main_thread::Dispatch([&order] { order.push_back("other"); }); });
    // Joined before the size check, so a size of 1 shows that the action is waiting, not that the
    // thread was late.
    other.join();
    EXPECT_EQ(order.size(), 1u);
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(order, (std::vector<std::string>{"main", "other"}));
}

TEST_F(MainThreadTest, FailingActionIsLoggedAndTheOthersStillRun) {
    int ran = 0;
    std::thread other([&ran] {
        main_thread::Dispatch([] { throw std::runtime_error("burnt fuse"); });
        main_thread::Dispatch([&ran] { ++ran; });
    });
    other.join();
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "burnt fuse"));
}

TEST(SerialFileWriterTest, JobsRunInQueueOrderSoADeleteNeverOvertakesItsWrite) {
    TempFolder folder;
    SerialFileWriter writer;
    const auto kept = folder / "Raw/0.t2d";
    const auto dropped = folder / "Raw/1.t2d";
    // Were a delete to overtake its write, the file would be left behind; five rounds give that
    // more chances to happen.
    for (int round = 0; round < 5; ++round) {
        writer.QueueWrite(dropped, std::string(10000, 'x'));
        writer.QueueDelete(dropped);
    }
    writer.QueueWrite(kept, "old");
    writer.QueueWrite(kept, "new");
    // Queued jobs may still be running, so nothing on disk is certain before this returns.
    writer.WaitIdle();
    EXPECT_FALSE(files::Exists(dropped));
    EXPECT_EQ(files::ReadFile(kept), "new");
}

TEST(DedicatedThreadTest, LowestPriorityJobRunsAndAThrowIsLogged) {
    CapturingLogSink log;
    std::atomic<int> ran{0};
    {
        DedicatedThread quiet(ThreadPriority::Lowest, [&ran] { ++ran; });
        DedicatedThread failing(ThreadPriority::Lowest, [] { throw std::runtime_error("no coolant"); });
        failing.Join();
        EXPECT_TRUE(failing.Finished());
    }
    // The quiet thread is never joined by name: leaving the scope must wait for its job, or the
    // count could still be 0.
    EXPECT_EQ(ran.load(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no coolant"));
}

TEST(FrameReadBackTest, HeadlessRendererScalesTheSetPictureBilinearly) {
    HeadlessRenderer renderer;
    // Four grey columns, 4 x 2.
    const std::uint8_t columns[] = {0, 100, 200, 240};
    PixelBuffer picture{4, 2, {}};
    for (int y = 0; y < 2; ++y)
        for (const auto value : columns)
            picture.Rgba.insert(picture.Rgba.end(), {value, value, value, 255});
    renderer.SetFramePicture(picture);

    const auto same = renderer.ReadBackFrame(4, 2);
    EXPECT_EQ(same.Rgba, picture.Rgba);
    // Halving puts the samples at columns 0.5 and 2.5: (0 + 100) / 2 = 50 and (200 + 240) / 2 =
    // 220. The two rows are alike, so blending them changes nothing.
    const auto half = renderer.ReadBackFrame(2, 1);
    ASSERT_EQ(half.Rgba.size(), 8u);
    // Each sample falls midway between two columns.
    EXPECT_EQ(half.At(0, 0).R, 50);
    EXPECT_EQ(half.At(1, 0).R, 220);
    EXPECT_EQ(half.At(1, 0).A, 255);

    const auto unset = HeadlessRenderer().ReadBackFrame(3, 3);
    EXPECT_EQ(unset.At(2, 2).R, 0);
    EXPECT_EQ(unset.At(2, 2).A, 255);
}

} // namespace
