/*
 * Keeps a current term beside the authored one. Loading seeds both, a save carries only the
 * current one, and a reset derives it again from the authored one.
 */
#include "core/base/TooltipTerm.h"

#include "core/save/SaveEvent.h"
#include "platform/assets/AssetReader.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"

namespace quelvar {

void TooltipTerm::Load(platform::AssetReader& reader) {
    reader.Reference("_saveEvent", _saveEvent);
    _initialTerm = reader.Optional<platform::LocalizedString>("_initialTerm");
    // An asset without its own _term starts at the initial term, so _initialTerm has to be read
    // first.
    _term = reader.Optional<platform::LocalizedString>("_term", _initialTerm);
}

std::string TooltipTerm::Serialize() const {
    return platform::json::ToJson(TooltipTermRecord{_term});
}

void TooltipTerm::Deserialize(const std::string& jsonData) {
    // The record starts from the current term, not an empty one, and the JSON is written over it.
    TooltipTermRecord record{_term};
    platform::json::OverwriteFrom(jsonData, record);
    _term = std::move(record.Term);
}

void TooltipTerm::ResetData() {
    auto& l10n = platform::Localization::Instance();
    // Before any terms are loaded there is no language to judge the term by.
    if (l10n.CurrentLanguage().empty()) {
        _term = _initialTerm;
        return;
    }
    // An empty key is not looked up. A missing and an empty translation both end in an empty term.
    const auto text = _initialTerm.Term.empty() ? std::nullopt : l10n.GetTranslation(_initialTerm.Term);
    _term = text && !text->empty() ? _initialTerm : platform::LocalizedString{};
}

void TooltipTerm::Register() {
    if (_saveEvent) {
        _saveEvent->RegisterListener(*this);
    } else {
        platform::Log::Info("Tooltip term {0} has not set Save Event", Name());
    }
}

void TooltipTerm::Unregister() {
    if (_saveEvent) _saveEvent->UnregisterListener(*this);
}

} // namespace quelvar
