#pragma once

#include <string>
#include <string_view>

namespace quelvar::platform {

// What stands for a term that has no text in the current language.
enum class Untranslated { Empty, Term };

// The term's text in the current language with its placeholders filled; without one, an empty
// text or the term itself (so that the gap stands out on screen).
std::string Translated(std::string_view term, Untranslated missing = Untranslated::Empty);

} // namespace quelvar::platform
