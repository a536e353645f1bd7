/*
 * Routes log calls to the in-house console or the platform log. A static call looks up the
 * instance and hands over to its virtual Do method, which drops the entry while logging is off,
 * prefers an active console and otherwise writes to the platform log. Without an instance, the
 * static call writes to the platform log itself. The console is looked up in CustomStart, so until
 * then entries go to the platform log.
 */
#include "core/framework/DebugManager.h"

#include "core/framework/ConsoleManager.h"
#include "core/framework/TimeManager.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

namespace quelvar {

// The text has no placeholders, so the empty argument list leaves it unchanged.
void WarnSingletonInstanceNotFound() {
    framework::DebugManager::LogWarningFormat("Didn't find the required singleton instance!", {});
}

namespace framework {

namespace {

constexpr std::string_view GAME_TIMER = "GameTimer";
constexpr std::string_view PLAY_TIMER = "PlayTimer";

// No lookup warning: that warning is itself logged through the debug manager.
DebugManager* Current() {
    return DebugManager::GetInstance(false);
}

// The platform log has no context of its own: a given context leads the text.
std::string WithContext(std::string_view text, const platform::Component* context) {
    if (!context) return std::string(text);
    return context->Describe() + ": " + std::string(text);
}

} // namespace

void DebugManager::Log(std::string_view text) {
    // The Do methods return nothing; the return is there to skip the platform call below, which
    // would write the entry a second time.
    if (auto* manager = Current()) return manager->DoLog(text);
    platform::Log::Info(text);
}

void DebugManager::LogFormat(std::string_view format, const LogArguments& arguments) {
    if (auto* manager = Current()) return manager->DoLogFormat(format, arguments);
    platform::Log::Info(FormatArguments(format, arguments));
}

void DebugManager::LogError(std::string_view text, const platform::Component* context) {
    if (auto* manager = Current()) return manager->DoLogError(text, context);
    platform::Log::Error(WithContext(text, context));
}

void DebugManager::LogErrorFormat(std::string_view format, const platform::Component* context,
                                  const LogArguments& arguments) {
    if (auto* manager = Current()) return manager->DoLogErrorFormat(format, context, arguments);
    // The format is filled before the context is put in front, so braces in the context's
    // description are not read as placeholders.
    platform::Log::Error(WithContext(FormatArguments(format, arguments), context));
}

void DebugManager::LogWarning(std::string_view text, const platform::Component* context) {
    if (auto* manager = Current()) return manager->DoLogWarning(text, context);
    platform::Log::Warning(WithContext(text, context));
}

void DebugManager::LogWarningFormat(std::string_view format, const LogArguments& arguments) {
    if (auto* manager = Current()) return manager->DoLogWarningFormat(format, arguments);
    platform::Log::Warning(FormatArguments(format, arguments));
}

// Both times read 0 when there is no TimeManager. Timers at 12.5 and 3.25 give "[12.5][3.25]".
std::string DebugManager::GenerateTimestamp() {
    auto* timeManager = TimeManager::GetInstance(false);
    const float gameTime = timeManager ? timeManager->GetTime(GAME_TIMER) : 0.0f;
    const float playTime = timeManager ? timeManager->GetTime(PLAY_TIMER) : 0.0f;
    return fmt::format("[{0}][{1}]", gameTime, playTime);
}

// False until _console is set, and also when the console is gone or switched off. The Do methods
// use _console only after a true result.
bool DebugManager::ActiveConsole() const {
    const auto* console = _console.Get();
    return console && console->Active();
}

void DebugManager::DoLog(std::string_view text) {
    if (!_logging) return;
    // With an empty format, ConsoleData takes the text literally and needs no arguments.
    if (ActiveConsole()) return _console->Log(text, nullptr, {}, {});
    platform::Log::Info(text);
}

void DebugManager::DoLogFormat(std::string_view format, const LogArguments& arguments) {
    if (!_logging) return;
    // ConsoleData fills the format itself and ignores the message, so an empty one is passed. An
    // empty format gives an empty text on either route.
    if (ActiveConsole()) return _console->Log({}, nullptr, format, arguments);
    platform::Log::Info(FormatArguments(format, arguments));
}

void DebugManager::DoLogError(std::string_view text, const platform::Component* context) {
    if (!_logging) return;
    // The context goes to the console as a separate argument, because ConsoleData describes it
    // itself; the platform route has to join it to the text.
    if (ActiveConsole()) return _console->Log(text, context, {}, {});
    platform::Log::Error(WithContext(text, context));
}

void DebugManager::DoLogErrorFormat(std::string_view format, const platform::Component* context,
                                    const LogArguments& arguments) {
    if (!_logging) return;
    if (ActiveConsole()) return _console->Log({}, context, format, arguments);
    platform::Log::Error(WithContext(FormatArguments(format, arguments), context));
}

void DebugManager::DoLogWarning(std::string_view text, const platform::Component* context) {
    if (!_logging) return;
    if (ActiveConsole()) return _console->Log(text, context, {}, {});
    platform::Log::Warning(WithContext(text, context));
}

// Takes no context, unlike the error form, so the console entry is given null for it.
void DebugManager::DoLogWarningFormat(std::string_view format, const LogArguments& arguments) {
    if (!_logging) return;
    if (ActiveConsole()) return _console->Log({}, nullptr, format, arguments);
    platform::Log::Warning(FormatArguments(format, arguments));
}

// _console is set nowhere else, so the Do methods keep to the console found here.
void DebugManager::CustomStart() {
    _console = ConsoleManager::TheInstance();
}

} // namespace framework
} // namespace quelvar
