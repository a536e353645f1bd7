#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

// The problems found in authored content: each is logged as it is reported and
// kept, so a loader can go on and the caller can read them all afterwards.
class ContentReport {
public:
    void Error(std::string text);
    void Warning(std::string text);

    const std::vector<std::string>& Errors() const { return _errors; }
    const std::vector<std::string>& Warnings() const { return _warnings; }

    // "<file>: asset '<guid>' field '<field>': <message>", leaving out the parts
    // that are empty.
    static std::string Describe(std::string_view file, std::string_view guid, std::string_view field,
                                std::string_view message);

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
};

} // namespace quelvar::platform
