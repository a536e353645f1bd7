/*
 * Connects a label to a localised term; the callback holds the label weakly and skips one already
 * destroyed.
 */
#include "core/flow/LocalizedText.h"

namespace quelvar {

LocalizedText::LocalizedText(platform::Weak<platform::Label> label, std::string term)
    : _localized(platform::Localization::Instance(), std::move(term), [label](const std::string& text) {
          if (auto* shown = label.Get()) shown->Text = text;
      }) {}

} // namespace quelvar
