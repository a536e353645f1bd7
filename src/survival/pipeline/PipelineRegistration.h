#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Registers the end-of-day pipeline ("EndOfDayListenerList") and its
// data-driven steps ("CustomEndOfDayProcessingRegistrationData") with the database.
void RegisterPipelineTypes(platform::AssetDatabase& database);

} // namespace quelvar
