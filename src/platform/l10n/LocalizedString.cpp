/*
 * Converts a LocalizedString to and from a JSON object whose keys differ from the member names, so
 * the record macro, which uses each member's name as its key, doesn't fit.
 */
#include "platform/l10n/LocalizedString.h"

namespace quelvar::platform {

namespace {
// Writer and reader share these keys. After a rename, older records read as if the field were
// absent, and the member keeps its value without an error.
constexpr const char* TERM = "mTerm";
constexpr const char* IGNORE_ARABIC_FIX = "mRTL_IgnoreArabicFix";
constexpr const char* MAX_LINE_LENGTH = "mRTL_MaxLineLength";
constexpr const char* CONVERT_NUMBERS = "mRTL_ConvertNumbers";
constexpr const char* DONT_LOCALIZE_PARAMETERS = "m_DontLocalizeParameters";
} // namespace

void to_json(json::Json& record, const LocalizedString& value) {
    record = json::Json::object();
    record[TERM] = value.Term;
    record[IGNORE_ARABIC_FIX] = value.IgnoreArabicFix;
    record[MAX_LINE_LENGTH] = value.MaxLineLength;
    record[CONVERT_NUMBERS] = value.ConvertNumbers;
    record[DONT_LOCALIZE_PARAMETERS] = value.DontLocalizeParameters;
}

void from_json(const json::Json& record, LocalizedString& value) {
    // This check throws by itself; under a FieldErrorScope a bad field below is only noted and the
    // next one is still read.
    json::RequireObject(record, "LocalizedString");
    json::ReadField(record, TERM, value.Term);
    json::ReadField(record, IGNORE_ARABIC_FIX, value.IgnoreArabicFix);
    json::ReadField(record, MAX_LINE_LENGTH, value.MaxLineLength);
    json::ReadField(record, CONVERT_NUMBERS, value.ConvertNumbers);
    json::ReadField(record, DONT_LOCALIZE_PARAMETERS, value.DontLocalizeParameters);
}

} // namespace quelvar::platform
