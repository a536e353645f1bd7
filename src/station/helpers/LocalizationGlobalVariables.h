#pragma once

#include "core/base/TZBehaviour.h"

#include <optional>
#include <string>
#include <string_view>

namespace quelvar {

// A parameter source of the localisation library for randomised wording: "RANDOMIZE|a/b/c"
// answers one of a, b and c, each as likely.
class LocalizationGlobalVariables : public TZBehaviour {
public:
    static constexpr std::string_view RANDOMIZE = "RANDOMIZE";

    // None for names that do not start with RANDOMIZE.
    std::optional<std::string> GetParameterValue(std::string_view param) const;

protected:
    void CustomAwake() override;
    void CustomTeardown() override;
};

} // namespace quelvar
