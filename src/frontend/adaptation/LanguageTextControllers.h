#pragma once

#include "platform/json/JsonRecord.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

#include <string>
#include <vector>

namespace quelvar {

// A label's look for the current language: applied when enabled and whenever the
// localisation has every text read again (a language change). Language names compare exactly.
class LanguageTextController : public platform::Component {
public:
    explicit LanguageTextController(platform::Weak<platform::Label> textField)
        : _textField(std::move(textField)) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    virtual void Apply(platform::Label& label, const std::string& language) = 0;

private:
    void OnLocalize();

    platform::Weak<platform::Label> _textField;
};

// The listed languages take the corrected value, every other one the original.
template <typename Value> class AffectedLanguagesController : public LanguageTextController {
public:
    AffectedLanguagesController(platform::Weak<platform::Label> textField, Value original, Value correct)
        : LanguageTextController(std::move(textField)), _original(std::move(original)),
          _correct(std::move(correct)) {}

    std::vector<std::string> _affectedLanguages;

protected:
    void Apply(platform::Label& label, const std::string& language) override {
        Set(label, std::ranges::find(_affectedLanguages, language) != _affectedLanguages.end() ? _correct
                                                                                               : _original);
    }
    virtual void Set(platform::Label& label, const Value& value) = 0;

private:
    Value _original;
    Value _correct;
};

class LanguageTextSizeController : public AffectedLanguagesController<int> {
public:
    explicit LanguageTextSizeController(platform::Weak<platform::Label> textField, int originalFontSize = 26,
                                        int correctFontSize = 22)
        : AffectedLanguagesController(std::move(textField), originalFontSize, correctFontSize) {}

protected:
    void Set(platform::Label& label, const int& fontSize) override { label.Style.FontSize = fontSize; }
};

// Line spacing in the label's own measure (a multiple of the font's line height).
class LanguageTextLineSpacingController : public AffectedLanguagesController<float> {
public:
    explicit LanguageTextLineSpacingController(platform::Weak<platform::Label> textField,
                                               float originalLineSpacing = 26, float correctLineSpacing = 22)
        : AffectedLanguagesController(std::move(textField), originalLineSpacing, correctLineSpacing) {}

protected:
    void Set(platform::Label& label, const float& lineSpacing) override {
        label.Style.LineSpacing = lineSpacing;
    }
};

enum class FontStyleFlag { Bold, Italic, Underline, Strikethrough };
void from_json(const platform::json::Json& value, FontStyleFlag& flag);

// The label goes back to the normal style, then takes the flags one by one.
class LanguageTextStyleController : public AffectedLanguagesController<std::vector<FontStyleFlag>> {
public:
    LanguageTextStyleController(platform::Weak<platform::Label> textField,
                                std::vector<FontStyleFlag> originalFontStyle,
                                std::vector<FontStyleFlag> correctFontStyle)
        : AffectedLanguagesController(std::move(textField), std::move(originalFontStyle),
                                      std::move(correctFontStyle)) {}

protected:
    void Set(platform::Label& label, const std::vector<FontStyleFlag>& flags) override;
};

struct LanguageFontSizeCorrection {
    std::string Language;
    int CorrectFontSize = 30;

    QUELVAR_JSON_RECORD(LanguageFontSizeCorrection, Language, CorrectFontSize)
};

// The first correction naming the language sets the size; the original size otherwise.
class MultiLanguageTextSizeController : public LanguageTextController {
public:
    using LanguageTextController::LanguageTextController;

    std::vector<LanguageFontSizeCorrection> _languageFontSizeCorrections;
    int _originalFontSize = 30;

protected:
    void Apply(platform::Label& label, const std::string& language) override;
};

} // namespace quelvar
