/*
 * Checks which sprite atlas log calls reach the log for a given configured level, and how a
 * directory path yields its last folder. The logger cases form a table that runs through one
 * dispatcher over the six overloads, and each row is judged both by the returned flag and by what
 * the sink captured.
 */
#include "core/content/SpriteAtlasManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace quelvar;
using platform::LogLevel;

namespace {

using V = EDebugVerboseLevel;

// The first three forms are judged by the kind of message alone; the At forms also take a message
// level from the caller.
enum class Form { Log, Warning, Error, LogAt, WarningAt, ErrorAt };

struct Case {
    const char* Name;
    Form Call;
    V Configured;
    // Read by the At forms only; rows for the other forms carry Minimal as a filler.
    V MessageLevel;
    bool Written;
};

bool Call(const Case& entry, std::string_view text) {
    switch (entry.Call) {
    case Form::Log:
        return SpriteAtlasLogger::LogFormat(entry.Configured, text);
    case Form::Warning:
        return SpriteAtlasLogger::LogWarningFormat(entry.Configured, text);
    case Form::Error:
        return SpriteAtlasLogger::LogErrorFormat(entry.Configured, text);
    case Form::LogAt:
        return SpriteAtlasLogger::LogFormat(entry.Configured, entry.MessageLevel, text);
    case Form::WarningAt:
        return SpriteAtlasLogger::LogWarningFormat(entry.Configured, entry.MessageLevel, text);
    case Form::ErrorAt:
        return SpriteAtlasLogger::LogErrorFormat(entry.Configured, entry.MessageLevel, text);
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return false;
}

TEST(SpriteAtlasLogger, WritesOnlyWhatTheConfiguredLevelLetsThrough) {
    // A message level of Logs and Warnings is held back when only Logs is configured, because both
    // flags are needed. The same level passes when Errors is configured, although Errors is not
    // among its flags.
    const Case cases[] = {
        {"info needs Logs", Form::Log, V::Minimal | V::Errors, V::Minimal, false},
        {"info with Logs", Form::Log, V::Logs, V::Minimal, true},
        {"warning needs Warnings", Form::Warning, V::Minimal | V::Errors, V::Minimal, false},
        {"warning with Warnings", Form::Warning, V::Warnings, V::Minimal, true},
        {"error with Errors", Form::Error, V::Minimal | V::Errors, V::Minimal, true},
        {"error needs Errors", Form::Error, V::Logs | V::Warnings, V::Minimal, false},
        {"any form passes when Errors is set", Form::LogAt, V::Errors, V::Logs | V::Warnings, true},
        {"every flag of the message level", Form::WarningAt, V::Logs | V::Warnings, V::Logs | V::Warnings,
         true},
        {"one flag missing", Form::ErrorAt, V::Logs, V::Logs | V::Warnings, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Name);
        // A new sink for each row keeps the entry count below to that row's own output.
        platform::CapturingLogSink log;
        EXPECT_EQ(Call(entry, "Sprite Atlas Manager | {0} stays as written"), entry.Written);
        EXPECT_EQ(log.Entries().size(), entry.Written ? 1U : 0U);
        if (entry.Written) {
            EXPECT_EQ(log.Entries()[0].Text, "Sprite Atlas Manager | {0} stays as written");
        }
    }
}

TEST(SpriteAtlasSettings, DirectoryNameIsTheLastFolderWithItsSlash) {
    // The slash before the last folder belongs to the result, so a path without any slash has no
    // answer and throws.
    EXPECT_EQ(DirectoryPath("Assets/Atlases/Template_0").DirectoryName(), "/Template_0");
    EXPECT_EQ(DirectoryPath("/Atlases").DirectoryName(), "/Atlases");
    EXPECT_THROW(DirectoryPath("Atlases").DirectoryName(), std::invalid_argument);
}

} // namespace
