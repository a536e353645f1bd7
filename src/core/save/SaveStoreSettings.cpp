/*
 * Reads the save store's two secrets from a JSON file. ReadDefault supplies the path, ReadFile
 * loads and parses the file, and ReadSecret checks each field; a failure is logged at the stage
 * that finds it and ends in an empty optional.
 */
#include "core/save/SaveStoreSettings.h"

#include "platform/crypto/Crypto.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/json/JsonParse.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

namespace quelvar {

using platform::Log;

namespace {

std::optional<std::string> ReadSecret(const nlohmann::json& record, const char* field, size_t minimumSize,
                                      const std::filesystem::path& file) {
    const auto found = record.find(field);
    // The order of the tests matters: the end iterator must not be dereferenced, and
    // get<std::string>() throws on a value that is not a string.
    if (found == record.end() || !found->is_string() || found->get<std::string>().size() < minimumSize) {
        Log::Error("{0}: field '{1}' must be a text of at least {2} characters", file.string(), field,
                   minimumSize);
        return std::nullopt;
    }
    return found->get<std::string>();
}

} // namespace

std::optional<SaveStoreSettings> SaveStoreSettings::ReadFile(const std::filesystem::path& file) {
    std::string error;
    const auto text = platform::files::ReadFile(file, error);
    if (!text) {
        Log::Error("{0}: the save store's settings file can't be read: {1}", file.string(), error);
        return std::nullopt;
    }
    // Text that fails to parse becomes a null value, which the object test below rejects along
    // with arrays and plain values.
    const auto record = platform::json::TryParse<nlohmann::json>(*text, error).value_or(nlohmann::json());
    if (!record.is_object()) {
        Log::Error("{0}: the save store's settings must be one JSON object", file.string());
        return std::nullopt;
    }
    // Both fields are read before either is tested, so one run logs the faults of both.
    auto passPhrase = ReadSecret(record, "strPassword", 1, file);
    // The first salt bytes are the cipher's initialisation vector.
    auto salt = ReadSecret(record, "strSalt", platform::crypto::DES_BLOCK_SIZE, file);
    if (!passPhrase || !salt) return std::nullopt;
    return SaveStoreSettings{std::move(*passPhrase), std::move(*salt)};
}

std::optional<SaveStoreSettings> SaveStoreSettings::ReadDefault() {
    return ReadFile(platform::files::ReadOnlyDataFolder() / DEFAULT_FILE);
}

} // namespace quelvar
