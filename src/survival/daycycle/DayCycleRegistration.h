#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// The survival session data and the calendar.
void RegisterDayCycleTypes(platform::AssetDatabase& database);

} // namespace quelvar
