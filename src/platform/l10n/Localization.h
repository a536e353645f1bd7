#pragma once

#include "platform/l10n/TermTable.h"
#include "platform/lifetime/Delegate.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

// The localisation library: terms per language, the current language, the
// parameter sources that fill placeholders, and the texts shown on screen,
// which are localised again when the language changes or a caller asks.
class Localization {
public:
    // Answers one placeholder (its whole inside, options included), or none.
    using ParameterSource = Delegate<std::optional<std::string>(std::string_view)>;
    // Re-reads one shown text.
    using LocalizeTarget = Delegate<void()>;

    // The game's one library.
    static Localization& Instance();

    // Loads the term file unless terms are loaded already.
    void Initialize(const std::filesystem::path& termFile);
    bool IsInitialized() const { return _initialized; }
    // Replaces the terms with the file's and localises every text again. The current language is
    // kept when the file offers it, otherwise it becomes the file's first. Returns false when the
    // file is missing or has errors (which are logged); what could be read is used.
    bool LoadTerms(const std::filesystem::path& termFile);

    const std::vector<std::string>& Languages() const { return _terms.Languages(); }
    const std::string& CurrentLanguage() const { return _currentLanguage; }
    // Switches and localises every text again; a language the terms do not offer is refused.
    bool SetCurrentLanguage(std::string_view language);
    // The language after the current one; the first after the last, or when the current one is unknown.
    void SelectNextLanguage();

    // The term's text in the current language with its placeholders filled. None for an empty
    // term, and for a term without text in this language (warned once per term).
    std::optional<std::string> GetTranslation(std::string_view term) const;
    // The translation, or the term itself when there is none, so a missing text stands out.
    std::string TranslationOrTerm(std::string_view term) const;

    // Sources are asked in the order they were added; the first answer wins.
    void AddParameterSource(ParameterSource source);
    void RemoveParameterSource(const ParameterSource& source);

    void AddLocalizeTarget(LocalizeTarget target);
    void RemoveLocalizeTarget(const LocalizeTarget& target);
    // Has every registered text read its term again.
    void LocalizeAll();

    // The terms, the language and whether they were loaded; a test puts them back as it found them.
    struct State {
        TermTable Terms;
        std::string CurrentLanguage;
        bool Initialized = false;
    };
    State SaveState() const { return {_terms, _currentLanguage, _initialized}; }
    void RestoreState(State state);

private:
    struct RegisteredTarget {
        uint64_t Id;
        LocalizeTarget Callback;
    };

    std::optional<std::string> AskParameterSources(std::string_view placeholder) const;

    TermTable _terms;
    std::string _currentLanguage;
    bool _initialized = false;
    std::vector<ParameterSource> _parameterSources;
    std::vector<RegisteredTarget> _localizeTargets;
    uint64_t _nextTargetId = 0;
    mutable std::set<std::string, std::less<>> _warnedTerms;
};

} // namespace quelvar::platform
