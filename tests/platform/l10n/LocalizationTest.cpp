/*
 * Covers loading terms, choosing a language, labels that follow the language and placeholders
 * filled in by parameter sources. The tests write small JSON term files and load them into a
 * Localization. A label registers with that object and gets its text through a callback, first
 * during construction and again after a language change or a reload. Placeholders of the form
 * {[...]} are put to the sources in the order they were added. The last test calls
 * ExpandPlaceholders directly, with a resolver of its own and no Localization.
 */
#include "platform/l10n/Localization.h"
#include "platform/l10n/LocalizedLabel.h"
#include "platform/l10n/Placeholders.h"
#include "platform/log/Log.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace quelvar::platform;

namespace {

// Tests run in parallel processes, so each writes its term files in a folder of its own.
std::filesystem::path WriteTermFile(const std::string& name, const std::string& text) {
    static const TempFolder folder;
    const auto path = folder / (name + ".json");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a caller opens the path.
    std::ofstream(path) << text;
    return path;
}

// ONLY_EN has no Polish text, for the case of a term that exists but lacks a translation. English
// is the current language after loading.
const char* TERMS = R"({"languages":["English","Polish"],"terms":{
    "HELLO":{"English":"Hello","Polish":"Cześć"},
    "GREET":{"English":"Hi {[CHARACTER_NAME]}, {[CHARACTER_SEX|she/he]} waits","Polish":"Hej {[CHARACTER_NAME]}"},
    "ONLY_EN":{"English":"Only English"}}})";

class LocalizationTest : public testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running on an empty table.
    void SetUp() override { ASSERT_TRUE(_localization.LoadTerms(WriteTermFile("main", TERMS))); }
    Localization _localization;
};

// A parameter source that records the questions put to it. It answers parameters that begin with
// its prefix, so one with an empty prefix answers everything. Being Trackable lets the
// localization notice when it has been destroyed.
struct Source : Trackable {
    Source(std::string prefix, std::string answer) : Prefix(std::move(prefix)), Answer(std::move(answer)) {}
    std::string Prefix;
    std::string Answer;
    std::vector<std::string> Asked;
    std::optional<std::string> GetParameterValue(std::string_view parameter) {
        // Noted before the prefix check, so the list also shows questions that were declined.
        Asked.emplace_back(parameter);
        if (!parameter.starts_with(Prefix)) return std::nullopt;
        return Answer;
    }
    Localization::ParameterSource AsSource() {
        // Each call builds a new value, yet two built for the same object count as the same
        // source. Ignoring a second add and finding the source to remove both depend on that.
        return Localization::ParameterSource::Bind<&Source::GetParameterValue>(*this);
    }
};

} // namespace

TEST_F(LocalizationTest, InitializeLoadsOnceAndLaterCallsChangeNothing) {
    Localization fresh;
    EXPECT_FALSE(fresh.IsInitialized());
    fresh.Initialize(WriteTermFile("main", TERMS));
    // This file would change the languages to German alone, so English and Polish below show that
    // it was ignored.
    fresh.Initialize(WriteTermFile("other", R"({"languages":["German"],"terms":{}})"));
    EXPECT_TRUE(fresh.IsInitialized());
    EXPECT_EQ(fresh.Languages(), (std::vector<std::string>{"English", "Polish"}));
    EXPECT_EQ(fresh.GetTranslation("HELLO"), "Hello");
}

TEST_F(LocalizationTest, MissingTermFileIsReportedAndLeavesNoTerms) {
    CapturingLogSink sink;
    Localization fresh;
    fresh.Initialize("/nonexistent/terms.json");
    // Initialization counts as done even though nothing was loaded; the failure is logged, not
    // thrown.
    EXPECT_TRUE(fresh.IsInitialized());
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "/nonexistent/terms.json"));
    EXPECT_TRUE(fresh.Languages().empty());
    EXPECT_EQ(fresh.GetTranslation("HELLO"), std::nullopt);
    EXPECT_EQ(sink.Count(LogLevel::Warning), 0u) << "no language to miss a translation in";
}

TEST_F(LocalizationTest, MissingTermReturnsNoneAndWarnsOncePerTerm) {
    CapturingLogSink sink;
    EXPECT_EQ(_localization.GetTranslation("NOPE"), std::nullopt);
    EXPECT_EQ(_localization.GetTranslation("NOPE"), std::nullopt);
    EXPECT_EQ(_localization.GetTranslation(""), std::nullopt);
    ASSERT_TRUE(_localization.SetCurrentLanguage("Polish"));
    EXPECT_EQ(_localization.GetTranslation("ONLY_EN"), std::nullopt);
    // Of the four lookups, the second NOPE is a repeat and the empty term goes unreported, which
    // leaves one warning each for NOPE and ONLY_EN.
    EXPECT_EQ(sink.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "NOPE"));
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "ONLY_EN"));
}

TEST_F(LocalizationTest, LanguageSwitchRelocalisesEveryLabelAndRefusesUnknownLanguages) {
    std::string hello, missing;
    // The setter already runs inside the constructor, so the string it writes to has to be
    // declared first.
    LocalizedLabel helloLabel(_localization, "HELLO", [&hello](const std::string& text) { hello = text; });
    LocalizedLabel missingLabel(_localization, "NO_SUCH_TERM",
                                [&missing](const std::string& text) { missing = text; });
    EXPECT_EQ(_localization.CurrentLanguage(), "English");
    EXPECT_EQ(hello, "Hello");
    EXPECT_EQ(missing, "NO_SUCH_TERM");

    EXPECT_TRUE(_localization.SetCurrentLanguage("Polish"));
    EXPECT_EQ(hello, "Cześć");

    CapturingLogSink sink;
    // Language names are compared with case, so this one is refused with a warning and the current
    // language stays.
    EXPECT_FALSE(_localization.SetCurrentLanguage("polish"));
    EXPECT_EQ(_localization.CurrentLanguage(), "Polish");
    EXPECT_EQ(sink.Count(LogLevel::Warning), 1u);

    // The new term is shown at once. It has no Polish text, so the label shows the term's name and
    // does not borrow the English text.
    helloLabel.SetTerm("ONLY_EN");
    EXPECT_EQ(hello, "ONLY_EN");
    _localization.SetCurrentLanguage("English");
    EXPECT_EQ(hello, "Only English");
}

TEST_F(LocalizationTest, ReloadKeepsTheLanguageWhenOfferedAndRefreshesLabels) {
    std::string shown;
    LocalizedLabel label(_localization, "HELLO", [&shown](const std::string& text) { shown = text; });
    _localization.SetCurrentLanguage("Polish");
    // The new file still lists Polish, so the choice is kept and the label gets the new text
    // without a language switch.
    _localization.LoadTerms(WriteTermFile("reload", R"({"languages":["English","Polish"],
        "terms":{"HELLO":{"English":"Hello again","Polish":"Znowu"}}})"));
    EXPECT_EQ(_localization.CurrentLanguage(), "Polish");
    EXPECT_EQ(shown, "Znowu");
    // Polish is no longer offered, so the language goes back to English, and with no terms left
    // the label shows its term.
    _localization.LoadTerms(WriteTermFile("english-only", R"({"languages":["English"],"terms":{}})"));
    EXPECT_EQ(_localization.CurrentLanguage(), "English");
    EXPECT_EQ(shown, "HELLO");
}

TEST_F(LocalizationTest, LabelsComingAndGoingDuringRelocalisationAreHandled) {
    std::unique_ptr<LocalizedLabel> doomed, created;
    std::string doomedText, createdText;
    int firstCalls = 0;
    LocalizedLabel first(_localization, "HELLO", [&](const std::string&) {
        // The first call comes from the label's own constructor, so the second is the one made
        // during the language switch. It destroys a label still waiting for its turn and adds
        // another, changing the set of labels while they are being updated.
        if (++firstCalls == 2) {
            doomed.reset();
            created = std::make_unique<LocalizedLabel>(
                _localization, "HELLO", [&createdText](const std::string& text) { createdText = text; });
        }
    });
    doomed = std::make_unique<LocalizedLabel>(_localization, "HELLO",
                                              [&doomedText](const std::string& text) { doomedText = text; });
    _localization.SetCurrentLanguage("Polish");
    EXPECT_EQ(doomedText, "Hello"); // removed before its turn, never called again
    EXPECT_EQ(createdText, "Cześć");
    // A second switch shows that the label created in the middle of the first one stays registered
    // like the others.
    _localization.SetCurrentLanguage("English");
    EXPECT_EQ(createdText, "Hello");
}

TEST_F(LocalizationTest, OneFailingLabelDoesNotStopTheOthers) {
    CapturingLogSink sink;
    bool armed = false;
    std::string shown;
    LocalizedLabel failing(_localization, "HELLO", [&armed](const std::string&) {
        // Unarmed while the constructor calls the setter, so the label can be built and fails only
        // during the switch.
        if (armed) throw std::runtime_error("widget gone");
    });
    LocalizedLabel label(_localization, "HELLO", [&shown](const std::string& text) { shown = text; });
    armed = true;
    _localization.SetCurrentLanguage("Polish");
    EXPECT_EQ(shown, "Cześć");
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "widget gone"));
}

TEST_F(LocalizationTest, ParameterSourcesAnswerInRegistrationOrderUntilRemovedOrGone) {
    Source crew("CHARACTER", "Ada");
    auto fallback = std::make_unique<Source>("", "?");
    _localization.AddParameterSource(crew.AsSource());
    _localization.AddParameterSource(crew.AsSource()); // already there: asked once
    _localization.AddParameterSource(fallback->AsSource());

    EXPECT_EQ(_localization.GetTranslation("GREET"), "Hi Ada, Ada waits");
    // The source is asked for the whole text between the brackets, the choices after the bar
    // included. Each question appears once although the source was added twice.
    EXPECT_EQ(crew.Asked, (std::vector<std::string>{"CHARACTER_NAME", "CHARACTER_SEX|she/he"}));
    // The first answer ends the search, so later sources are not asked.
    EXPECT_TRUE(fallback->Asked.empty());

    // The fallback's empty prefix matches both placeholders, so it now answers them with its
    // question mark.
    _localization.RemoveParameterSource(crew.AsSource());
    EXPECT_EQ(_localization.GetTranslation("GREET"), "Hi ?, ? waits");

    // A destroyed source drops out without being removed. With nobody left to answer, the
    // placeholders stay as written instead of turning blank.
    fallback.reset();
    EXPECT_EQ(_localization.GetTranslation("GREET"), "Hi {[CHARACTER_NAME]}, {[CHARACTER_SEX|she/he]} waits");
    _localization.RemoveParameterSource(crew.AsSource()); // not there: nothing happens
}

TEST(Placeholders, ExpandsOnlyWellFormedAnsweredPlaceholders) {
    const PlaceholderResolver resolve = [](std::string_view inside) -> std::optional<std::string> {
        if (inside == "A") return "1";
        if (inside == "B|x/y") return "y";
        if (inside == "LOOP") return "{[A]}";
        return std::nullopt;
    };
    // Unknown, empty and unclosed placeholders stay as written. In the stray case the first
    // opening has no end of its own, yet the later {[A]} still becomes 1. LOOP is answered with
    // {[A]}, which is not expanded again, so an answer can't set off endless expansion.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"plain {0} text", "plain {0} text"},
        {"{[A]}{[B|x/y]}", "1y"},
        {"a {[UNKNOWN]} b", "a {[UNKNOWN]} b"},
        {"open {[A", "open {[A"},
        {"stray {[ then {[A]}", "stray {[ then 1"},
        {"close ]} {[A]}", "close ]} 1"},
        {"{[]}", "{[]}"},
        {"{[LOOP]}", "{[A]}"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ExpandPlaceholders(text, resolve), expected) << text;
}
