#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Registers the expedition asset kinds under their type names.
void RegisterExpeditionTypes(platform::AssetDatabase& database);

} // namespace quelvar
