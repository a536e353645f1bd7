/*
 * Looks terms up in the current language, fills their placeholders from registered sources and
 * calls the registered texts back when the terms or the language change. LoadTerms replaces the
 * table first, then settles on a language and only then refreshes the texts, because a callback
 * may look its term up at once. RestoreState swaps in the same data without a refresh, so shown
 * texts follow only after LocalizeAll. Sources and targets are held as delegates and checked with
 * IsAlive before they are called.
 */
#include "platform/l10n/Localization.h"

#include "platform/assets/ContentReport.h"
#include "platform/errors/EngineException.h"
#include "platform/files/Files.h"
#include "platform/l10n/Placeholders.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <utility>

namespace quelvar::platform {

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

void Localization::Initialize(const std::filesystem::path& termFile) {
    if (!_initialized) LoadTerms(termFile);
}

bool Localization::LoadTerms(const std::filesystem::path& termFile) {
    // Set before the read, so a failed load counts as well: Initialize won't try again, while a
    // direct call to LoadTerms will.
    _initialized = true;
    ContentReport report;
    std::string error;
    const auto text = files::ReadFile(termFile, error);
    if (text) {
        _terms = TermTable::Parse(*text, termFile.string(), report);
    } else {
        report.Error(ContentReport::Describe(termFile.string(), "", "", "term file can't be read: " + error));
        _terms = TermTable();
    }
    if (!_terms.HasLanguage(_currentLanguage)) {
        // If the file offers en and de while the current language is fr, it becomes en. A table
        // without languages leaves it empty, which also keeps GetTranslation from warning.
        _currentLanguage = _terms.Languages().empty() ? std::string() : _terms.Languages().front();
    }
    // A new table may lack other terms than the old one, so warnings start afresh.
    _warnedTerms.clear();
    LocalizeAll();
    return report.Errors().empty();
}

void Localization::RestoreState(State state) {
    _terms = std::move(state.Terms);
    _currentLanguage = std::move(state.CurrentLanguage);
    _initialized = state.Initialized;
    _warnedTerms.clear();
}

bool Localization::SetCurrentLanguage(std::string_view language) {
    if (!_terms.HasLanguage(language)) {
        Log::Warning("Language {0} is not offered; the language stays {1}", language, _currentLanguage);
        return false;
    }
    if (_currentLanguage == language) return true;
    _currentLanguage = language;
    LocalizeAll();
    return true;
}

std::string Localization::TranslationOrTerm(std::string_view term) const {
    return GetTranslation(term).value_or(std::string(term));
}

std::optional<std::string> Localization::GetTranslation(std::string_view term) const {
    if (term.empty()) return std::nullopt;
    const auto text = _terms.Find(term, _currentLanguage);
    // The set of warned terms outlives a change of language: a term missing in two languages is
    // logged for the first one only, until terms are loaded or restored.
    if (!text) {
        // Before the terms are loaded there is no language to miss a translation in.
        if (!_currentLanguage.empty() && _warnedTerms.insert(std::string(term)).second) {
            Log::Warning("No translation of term {0} in language {1}", term, _currentLanguage);
        }
        return std::nullopt;
    }
    return ExpandPlaceholders(
        *text, [this](std::string_view placeholder) { return AskParameterSources(placeholder); });
}

// Adding a source that is already listed changes nothing, and it keeps its place in the order.
void Localization::AddParameterSource(ParameterSource source) {
    if (std::ranges::find(_parameterSources, source) == _parameterSources.end()) {
        _parameterSources.push_back(std::move(source));
    }
}

void Localization::RemoveParameterSource(const ParameterSource& source) {
    std::erase(_parameterSources, source);
}

std::optional<std::string> Localization::AskParameterSources(std::string_view placeholder) const {
    for (const auto& source : _parameterSources) {
        // A dead source is skipped but stays listed, as this const method can't erase it. A live
        // one that answers none passes the placeholder on to the next.
        if (!source.IsAlive()) continue;
        if (auto answer = source(placeholder)) return answer;
    }
    return std::nullopt;
}

// A new registration takes a fresh id. If a text is removed and added again during a refresh,
// LocalizeAll can tell it from the entry it copied, though the callbacks compare equal.
void Localization::AddLocalizeTarget(LocalizeTarget target) {
    const auto same = [&target](const RegisteredTarget& entry) { return entry.Callback == target; };
    if (std::ranges::none_of(_localizeTargets, same))
        _localizeTargets.push_back({_nextTargetId++, std::move(target)});
}

void Localization::RemoveLocalizeTarget(const LocalizeTarget& target) {
    std::erase_if(_localizeTargets,
                  [&target](const RegisteredTarget& entry) { return entry.Callback == target; });
}

void Localization::LocalizeAll() {
    std::erase_if(_localizeTargets, [](const RegisteredTarget& entry) { return !entry.Callback.IsAlive(); });
    // Texts may come and go while others refresh: each one still registered is asked once.
    const auto targets = _localizeTargets;
    // Suppose the first callback removes target B and adds target C: B's id is no longer found, so
    // its copy is skipped, and C isn't in the copy, so it waits for the next refresh.
    for (const auto& target : targets) {
        const auto stillThere = [&target](const RegisteredTarget& entry) { return entry.Id == target.Id; };
        if (!target.Callback.IsAlive() || std::ranges::none_of(_localizeTargets, stillThere)) continue;
        try {
            target.Callback();
        } catch (...) {
            // One broken text must not leave the rest in the old language.
            Log::Error("Localising a text failed: {0}", MessageOf(std::current_exception()));
        }
    }
}

void Localization::SelectNextLanguage() {
    const auto& languages = Languages();
    if (languages.empty()) return;
    auto current = std::find(languages.begin(), languages.end(), _currentLanguage);
    // Of en, de and fr, de leads to fr and fr back to en. With a single language the choice is the
    // current one, and SetCurrentLanguage returns without a refresh.
    SetCurrentLanguage(current == languages.end() || current + 1 == languages.end() ? languages.front()
                                                                                    : *(current + 1));
}

} // namespace quelvar::platform
