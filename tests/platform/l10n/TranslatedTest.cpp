/*
 * Checks what the free function Translated returns when the shared Localization has no text for a
 * term.
 */
#include "platform/l10n/Translated.h"
#include "platform/l10n/Localization.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace quelvar::platform;

TEST(Translated, AMissingTextGivesEmptyOrTheTermAsAsked) {
    const TempFolder folder;
    const auto path = folder / "terms.json";
    std::ofstream(path) << R"({"languages":["English"],"terms":{"HELLO":{"English":"Hello"}}})";
    // Translated is given no Localization, so the terms have to go into the shared instance.
    ASSERT_TRUE(Localization::Instance().LoadTerms(path));

    // The second argument matters just for missing texts: HELLO gives Hello either way, while NOPE
    // gives nothing or its own name.
    const struct {
        const char* Term;
        Untranslated Missing;
        const char* Shown;
    } cases[] = {
        {"HELLO", Untranslated::Empty, "Hello"},
        {"HELLO", Untranslated::Term, "Hello"},
        {"NOPE", Untranslated::Empty, ""},
        {"NOPE", Untranslated::Term, "NOPE"},
        {"", Untranslated::Term, ""},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Translated(each.Term, each.Missing), each.Shown)
            << each.Term << (each.Missing == Untranslated::Term ? " or term" : " or empty");
    }
}
