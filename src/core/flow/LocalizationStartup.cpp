/*
 * Initialises the localisation library from l10n/terms.json under the read-only data folder.
 */
#include "core/flow/LocalizationStartup.h"

#include "platform/files/DataFolders.h"
#include "platform/l10n/Localization.h"

namespace quelvar {

void InitializeLocalization() {
    platform::Localization::Instance().Initialize(platform::files::ReadOnlyDataFolder() / "l10n" /
                                                  "terms.json");
}

} // namespace quelvar
