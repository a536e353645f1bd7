/*
 * Answers reads with the caller's own default and drops writes, so a value set here never comes
 * back; both paths log the key through Warn first.
 */
#include "frontend/console/PreferencesShim.h"

#include "platform/log/Log.h"

namespace quelvar {

namespace {

void Warn(const std::string& key) {
    platform::Log::Warning("The preference store is in use ({0}); it does not work on one console platform",
                           key);
}

} // namespace

std::string PreferencesShim::GetString(const std::string& key, const std::string& defaultValue) {
    Warn(key);
    return defaultValue;
}

void PreferencesShim::SetString(const std::string& key, const std::string&) {
    Warn(key);
}

} // namespace quelvar
