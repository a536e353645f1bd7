#pragma once

#include "core/base/TZBehaviourSingleton.h"
#include "core/framework/DataSlot.h"
#include "core/framework/IManager.h"
#include "core/framework/LocalizationData.h"

namespace quelvar::framework {

// The in-house library's language choice; the game's texts use the platform's localisation.
class LocalizationManager : public TZBehaviourSingleton<LocalizationManager>,
                            public IManager,
                            public IDataOwner<LocalizationData> {
public:
    // Only an exactly matching supported code is taken.
    bool SetLanguage(const std::string& code);
    const std::string& CurrentLanguageCode() const { return _data.Get().CurrentLanguageCode; }
    void SetCurrentLanguageCode(std::string code) { _data.Get().CurrentLanguageCode = std::move(code); }
    const std::vector<std::string>& SupportedLanguages() const { return _data.Get().SupportedLanguages(); }

    std::string GetValue(std::string_view key) const { return _data.Get().GetValue(key); }
    // Through the instance; the empty text without one.
    static std::string Localize(std::string_view key);

    LocalizationData& Data() { return _data.Get(); }
    void SetData(LocalizationData* data) override { _data.Set(data); }
    void ResetData() override { _data.Get().ResetData(); }

private:
    DataSlot<LocalizationData> _data;
};

} // namespace quelvar::framework
