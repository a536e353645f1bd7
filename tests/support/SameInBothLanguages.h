#pragma once

#include <map>
#include <string>
#include <vector>

namespace quelvar::platform {
class Widget;
}

namespace quelvar::testing {

// The shown labels under a widget, by their path below it (prefixed), with their text.
using LabelTexts = std::map<std::string, std::string>;
void CollectShownLabels(const platform::Widget& root, const std::string& prefix, LabelTexts& into);

// The texts every language shares: names, the title, a few symbols and loan words.
bool ReadsTheSameInEveryLanguage(const std::string& text);

// The labels shown in both walks whose text has letters, reads the same in both, and is not made
// only of what reads the same in every language: a text a translation missed.
std::vector<std::string> UntranslatedLabels(const LabelTexts& first, const LabelTexts& second);

} // namespace quelvar::testing
