#pragma once

#include "core/framework/DataObject.h"
#include "core/framework/Serialization.h"

#include <string>
#include <string_view>

namespace quelvar::framework {

// A growing debug text: entries "{tag}{context}{message}" and free text.
class DebugData : public DataObject, public ISerializable {
public:
    static constexpr std::string_view WARNING_TAG = "[WARNING]";
    static constexpr std::string_view ERROR_TAG = "[ERROR]";

    // With a format, the message is the format filled with the message itself.
    void Log(std::string_view message, std::string_view tag = {}, std::string_view format = {},
             std::string_view context = {});
    void LogWarning(std::string_view message, std::string_view format = {}, std::string_view context = {});
    void LogError(std::string_view message, std::string_view format = {}, std::string_view context = {});
    // The text, followed by a line break unless the entry goes on.
    void AppendLog(std::string_view text, bool continued = false);
    void AppendLogFormat(std::string_view format, std::string_view argument);
    void AppendLogWarningInfo() { _log += WARNING_TAG; }
    void AppendLogErrorInfo() { _log += ERROR_TAG; }
    std::string ConstructLogEntry() const { return {}; }

    const std::string& Text() const { return _log; }
    void ResetData() override { _log.clear(); }
    void Load(platform::AssetReader&) override {}
    void LoadSerialized() override;
    void SaveSerialized() override;

private:
    std::string _log;
};

} // namespace quelvar::framework
