/*
 * Checks how placeholders in log messages are filled and that a capturing sink hears messages only
 * while it exists.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

using namespace quelvar::platform;

TEST(Log, PlaceholdersAreFilledAndPlainTextKeepsItsBraces) {
    CapturingLogSink sink;
    Log::Info("Storage data initialized with user id={0}", -1);
    Log::Warning("{plain} text");
    // The brace is never closed, so there is no placeholder to fill and the argument 3 does not
    // appear.
    Log::Error("broken {0 placeholder", 3);
    const auto entries = sink.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Text, "Storage data initialized with user id=-1");
    EXPECT_EQ(entries[1].Text, "{plain} text");
    EXPECT_EQ(entries[2].Text, "broken {0 placeholder");
    EXPECT_EQ(entries[2].Level, LogLevel::Error);
}

TEST(Log, CapturingSinkStopsListeningWhenDestroyed) {
    CapturingLogSink outer;
    {
        CapturingLogSink inner;
        Log::Info("first");
        EXPECT_EQ(inner.Count(LogLevel::Info), 1u);
    }
    // The inner sink is gone, and the outer one has heard both messages.
    Log::Info("second");
    EXPECT_EQ(outer.Count(LogLevel::Info), 2u);
}
