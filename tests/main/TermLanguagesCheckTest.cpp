// A term's texts must exist in every listed language and carry the same placeholders and tags.
#include "TermLanguagesCheck.h"

#include "platform/assets/ContentReport.h"
#include "platform/l10n/TermTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelvar;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// One term in two languages and the outcome expected of the check. Name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores. Finding is a part of
// the error's text, not the whole.
struct Case {
    const char* Name;
    const char* English;
    const char* German;  // null: the term has no German text
    const char* Finding; // null: the texts agree
};

// The rows fix how texts are compared: order is free, repeats count, and options are compared by
// number, so She/He matches Sie/Er with two each while Sie alone is one. Findings list closing
// tags before opening ones, wherever they stood in the text.
std::vector<Case> Cases() {
    return {
        {"SamePlaceholdersReordered", "{[0]} tins for {[CHARACTER_NAME]}",
         "{[CHARACTER_NAME]} bekommt {[0]} Dosen", nullptr},
        {"OptionsTranslated", "{[CHARACTER_SEX|She/He]} sleeps", "{[CHARACTER_SEX|Sie/Er]} schläft", nullptr},
        {"TagsKept", "<color=red>Dead</color> <b>now</b>", "<b>jetzt</b> <color=red>tot</color>", nullptr},
        {"NumberedKept", "Day {0}", "Tag {0}", nullptr},
        {"NoGerman", "Hello", nullptr, "term T has no text in German"},
        {"PlaceholderDropped", "{[CHARACTER_NAME]} wakes", "Jemand wacht auf",
         "term T in German has the placeholders none, English has {[CHARACTER_NAME]}"},
        {"PlaceholderRenamed", "{[ITEM_NAME]} works", "{[ITEM_NAMES]} geht",
         "has the placeholders {[ITEM_NAMES]}"},
        {"NumberedRenumbered", "Day {0}", "Tag {1}", "has the placeholders {1}, English has {0}"},
        {"OptionLost", "{[CHARACTER_SEX|She/He]} sleeps", "{[CHARACTER_SEX|Sie]} schläft",
         "{[CHARACTER_SEX|1 options]}, English has {[CHARACTER_SEX|2 options]}"},
        {"PlaceholderTwice", "{[0]} of {[1]}", "{[0]} von {[0]}", "has the placeholders {[0]} {[0]}"},
        {"TagDropped", "<b>Now</b>", "Jetzt", "term T in German has the tags none, English has </b> <b>"},
        {"TagColourChanged", "<color=red>Dead</color>", "<color=rot>Tot</color>",
         "has the tags </color> <color=rot>, English has </color> <color=red>"},
    };
}

class TermLanguages : public ::testing::TestWithParam<Case> {};

TEST_P(TermLanguages, FindsWhatATranslationLosesOrChanges) {
    const auto& row = GetParam();
    // Texts are pasted into the JSON unescaped, so a row with a quote or a backslash would need
    // escaping here first.
    std::string file = R"({"languages": ["English", "German"], "terms": {"T": {"English": ")" +
                       std::string(row.English) + "\"";
    // A null German text leaves the key out altogether, which is a different case from an empty
    // text.
    if (row.German) file += R"(, "German": ")" + std::string(row.German) + "\"";
    file += "}}}";
    platform::ContentReport parsed;
    const auto table = platform::TermTable::Parse(file, "terms.json", parsed);
    // Stops on a row that does not parse, so a malformed file is not taken for a result of the
    // language check.
    ASSERT_THAT(parsed.Errors(), IsEmpty());

    ContentCheckReport report;
    CheckTermLanguages(table, "terms.json", report);

    if (!row.Finding) {
        EXPECT_THAT(report.Errors, IsEmpty());
    } else {
        // ElementsAre with one matcher demands exactly one error, so a row that sets off a second
        // finding fails.
        EXPECT_THAT(report.Errors,
                    ElementsAre(AllOf(HasSubstr("terms.json: term T"), HasSubstr(row.Finding))));
    }
}

// The row's name ends the test's name, as in
// OneTermEach/TermLanguages.FindsWhatATranslationLosesOrChanges/NoGerman.
INSTANTIATE_TEST_SUITE_P(OneTermEach, TermLanguages, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
