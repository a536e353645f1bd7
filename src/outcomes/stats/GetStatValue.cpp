/*
 * Writes a number and its suffix into a label, taking the variable's value first, else the
 * lifetime figure, and 0 when neither source is there.
 */
#include "outcomes/stats/GetStatValue.h"

#include "graph/variables/GlobalVariables.h"
#include "outcomes/stats/StatsManager.h"

namespace quelvar {

void GetStatValue::CustomStart() {
    auto* label = _text.Get();
    if (!label) return;
    int value = 0;
    if (_settings.variable)
        value = _settings.variable->Value;
    else if (const auto* stats = StatsManager::Instance())
        value = stats->GetGlobalData(_settings.key);
    label->Text = std::to_string(value) + _settings.outOfNumber;
}

} // namespace quelvar
