#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Registers the choice-card condition kinds.
void RegisterActionConditionTypes(platform::AssetDatabase& database);

} // namespace quelvar
