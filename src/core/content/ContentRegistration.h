#pragma once

namespace quelvar {

namespace platform {
class AssetDatabase;
}

// Registers the content-pack list's asset type ("AvailableContentsPacks") with the database.
void RegisterContentTypes(platform::AssetDatabase& database);

} // namespace quelvar
