/*
 * Finds interface texts that a translation missed, by comparing two walks of the widget tree. Each
 * walk fills a map from widget path to label text, and the comparison looks up the paths of the
 * first map in the second, so the widget names must not depend on the language.
 */
#include "support/SameInBothLanguages.h"

#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <string_view>

namespace quelvar::testing {

namespace {

// Each word on its own: a full name is two of them.
// "Build" is the version line's.
constexpr std::array<std::string_view, 22> SHARED_WORDS{
    "Build", "Quelvar!", "OK",    "X",     "Crew", "QWERTY", "AZERTY", "English", "Deutsch", "Kessa", "Maren",
    "Quell", "Nadia",    "Sorel", "Tobin", "Ashe", "Ilse",   "Varga",  "Corwin",  "Pike",    "Emeka", "Dunn"};

bool HasLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

} // namespace

void CollectShownLabels(const platform::Widget& root, const std::string& prefix, LabelTexts& into) {
    // A hidden widget hides its whole subtree, whatever its children's own flags say.
    if (!root.Visible) return;
    if (const auto* label = dynamic_cast<const platform::Label*>(&root)) into[prefix] = label->Text;
    for (const auto& child : root.Children())
        CollectShownLabels(*child, prefix + "/" + child->Name, into);
}

bool ReadsTheSameInEveryLanguage(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    // Words are split at whitespace only and keep their punctuation: "OK" is shared, "OK:" is not,
    // and "12:30" passes because it has no letters.
    while (words >> word)
        if (HasLetters(word) && std::ranges::find(SHARED_WORDS, word) == SHARED_WORDS.end()) return false;
    return true;
}

std::vector<std::string> UntranslatedLabels(const LabelTexts& first, const LabelTexts& second) {
    std::vector<std::string> found;
    for (const auto& [path, text] : first) {
        const auto other = second.find(path);
        if (other == second.end() || other->second != text || !HasLetters(text)) continue;
        if (!ReadsTheSameInEveryLanguage(text)) found.push_back(path + ": \"" + text + "\"");
    }
    return found;
}

} // namespace quelvar::testing
