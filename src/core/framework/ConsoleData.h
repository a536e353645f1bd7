#pragma once

#include "core/framework/DataObject.h"
#include "core/framework/FormatArguments.h"

#include <string>
#include <string_view>

namespace quelvar {

namespace platform {
class Component;
}

namespace framework {

// The console's text: entries appended one after another, without line breaks.
class ConsoleData : public DataObject {
public:
    static constexpr std::string_view WARNING_TAG = "[WARNING]";
    static constexpr std::string_view ERROR_TAG = "[ERROR]";

    // With a format, the message is the format filled with the arguments.
    void LogInfo(std::string_view message, std::string_view format, const platform::Component* context,
                 const LogArguments& arguments);
    void LogWarning(std::string_view message, std::string_view format, const platform::Component* context,
                    const LogArguments& arguments);
    void LogError(std::string_view message, std::string_view format, const platform::Component* context,
                  const LogArguments& arguments);

    const std::string& Text() const { return _log; }

    void ResetData() override { _log.clear(); }
    void Load(platform::AssetReader&) override {}

private:
    void Append(std::string_view message, std::string_view tag, std::string_view format,
                const platform::Component* context, const LogArguments& arguments);

    std::string _log;
};

} // namespace framework
} // namespace quelvar
