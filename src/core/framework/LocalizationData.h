#pragma once

#include "core/framework/DataObject.h"

#include <string>
#include <vector>

namespace quelvar::framework {

class LocalizationData : public DataObject {
public:
    const std::vector<std::string>& SupportedLanguages() const { return _supportedLanguages; }
    std::string CurrentLanguageCode;

    // This library holds no texts: every key reads as the empty text.
    std::string GetValue(std::string_view) const { return {}; }

    void ResetData() override { CurrentLanguageCode.clear(); }
    void Load(platform::AssetReader& reader) override;

private:
    std::vector<std::string> _supportedLanguages;
};

} // namespace quelvar::framework
