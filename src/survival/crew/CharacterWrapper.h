#pragma once

#include "platform/json/JsonRecord.h"
#include "platform/l10n/LocalizedString.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quelvar {

// A saved need, matched to the member's needs by position.
struct NeedWrapper {
    int32_t NeedStatus = 2;
    float Value = 0.5f;

    QUELVAR_JSON_RECORD(NeedWrapper, NeedStatus, Value)
};

struct AttributeWrapper {
    std::string ID;
    float Value = 0;

    QUELVAR_JSON_RECORD(AttributeWrapper, ID, Value)
};

// A crew member's save record; statuses and attributes by their Ids.
struct CharacterWrapper {
    std::string ID;
    bool IsCaptain = false;
    std::vector<std::string> CurrentStatusesID;
    std::vector<std::string> PreviousStatusesID;
    std::vector<NeedWrapper> Needs;
    bool IsLocked = false;
    bool ShowsEndOfGameSlide = true;
    std::vector<platform::LocalizedString> History;
    // Absent from older records, which then keep the authored values.
    std::vector<AttributeWrapper> Attributes;

    QUELVAR_JSON_RECORD(CharacterWrapper, ID, IsCaptain, CurrentStatusesID, PreviousStatusesID, Needs,
                        IsLocked, ShowsEndOfGameSlide, History, Attributes)
};

} // namespace quelvar
