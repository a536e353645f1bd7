#pragma once

#include "core/base/TZBehaviourSingleton.h"
#include "core/framework/FormatArguments.h"
#include "core/framework/IManager.h"
#include "platform/lifetime/Weak.h"

#include <string>
#include <string_view>

namespace quelvar::framework {

class ConsoleManager;

// The in-house library's logging: to the active console when there is one
// (every level as a plain, untagged entry), to the platform log otherwise (a
// given context at the head of the text), and nowhere while logging is off.
// The static operations go through the instance; without one they write to the
// platform log, because looking it up must not report its own failure through them.
class DebugManager : public TZBehaviourSingleton<DebugManager>, public IManager {
public:
    static void Log(std::string_view text);
    static void LogFormat(std::string_view format, const LogArguments& arguments);
    static void LogError(std::string_view text, const platform::Component* context = nullptr);
    static void LogErrorFormat(std::string_view format, const platform::Component* context,
                               const LogArguments& arguments);
    static void LogWarning(std::string_view text, const platform::Component* context = nullptr);
    static void LogWarningFormat(std::string_view format, const LogArguments& arguments);

    // "[game time][play time]" from the timers "GameTimer" and "PlayTimer".
    static std::string GenerateTimestamp();

    bool Logging() const { return _logging; }
    void SetLogging(bool logging) { _logging = logging; }
    bool ActiveConsole() const;

protected:
    virtual void DoLog(std::string_view text);
    virtual void DoLogFormat(std::string_view format, const LogArguments& arguments);
    virtual void DoLogError(std::string_view text, const platform::Component* context);
    virtual void DoLogErrorFormat(std::string_view format, const platform::Component* context,
                                  const LogArguments& arguments);
    virtual void DoLogWarning(std::string_view text, const platform::Component* context);
    virtual void DoLogWarningFormat(std::string_view format, const LogArguments& arguments);

    void CustomStart() override;

private:
    bool _logging = true;
    platform::Weak<ConsoleManager> _console;
};

} // namespace quelvar::framework
