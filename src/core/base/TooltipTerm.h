#pragma once

#include "core/base/GuidPrefixes.h"
#include "core/base/ICurrentTerm.h"
#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"
#include "platform/l10n/LocalizedString.h"

#include <string>
#include <string_view>

namespace quelvar {

class SaveEvent;

// A tooltip term's save record: the current term.
struct TooltipTermRecord {
    platform::LocalizedString Term;

    QUELVAR_JSON_RECORD(TooltipTermRecord, Term)
};

// The localised term a tooltip shows. Graphs may point it at another term during a run; its
// save event keeps that choice, and a new game goes back to the authored term.
class TooltipTerm : public TZAsset, public ISaveable, public ICurrentTerm {
public:
    static constexpr std::string_view TOOLTIP_TERM_PREFIX = GuidPrefixes::TOOLTIP_TERM;

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    std::string GuidPrefix() const override { return std::string(TOOLTIP_TERM_PREFIX); }

    quelvar::SaveEvent* SaveEvent() const { return _saveEvent; }
    void SetSaveEvent(quelvar::SaveEvent* saveEvent) { _saveEvent = saveEvent; }
    const platform::LocalizedString& Term() const override { return _term; }
    void SetTerm(platform::LocalizedString term) { _term = std::move(term); }

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    // Without a save event the term works but is not saved: it only says so.
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    // Back to the authored term; one without a text in the current language leaves no term.
    void ResetData() override;

private:
    quelvar::SaveEvent* _saveEvent = nullptr;
    platform::LocalizedString _initialTerm;
    platform::LocalizedString _term;
};

} // namespace quelvar
