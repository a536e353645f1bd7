#pragma once

#include "platform/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace quelvar::platform {

// A localisation term as saves and graphs keep it: the term and the display
// settings the library keeps beside it. An empty term is an unset one.
struct LocalizedString {
    std::string Term;
    bool IgnoreArabicFix = false;
    int32_t MaxLineLength = 0;
    bool ConvertNumbers = false;
    bool DontLocalizeParameters = false;

    bool operator==(const LocalizedString&) const = default;
};

// The term record: "mTerm", "mRTL_IgnoreArabicFix", "mRTL_MaxLineLength",
// "mRTL_ConvertNumbers", "m_DontLocalizeParameters", in this order.
void to_json(json::Json& record, const LocalizedString& value);
// Keys absent from the record keep the values they had.
void from_json(const json::Json& record, LocalizedString& value);

} // namespace quelvar::platform
