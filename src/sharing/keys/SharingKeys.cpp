/*
 * Reads the sharing services' keys from a JSON file and works out which services can be used. One
 * table per service pairs JSON names with members, and the same tables drive both the reading in
 * Load and the check for missing values, so the two cannot drift apart. Each service is judged by
 * itself: one can be available while the other is not.
 */
#include "sharing/keys/SharingKeys.h"

#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "sharing/imagehost/ImgurClient.h"

#include <utility>
#include <vector>

namespace quelvar {

namespace {

using platform::Log;

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but whitespace becomes empty, and so counts as missing.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

using Field = std::pair<const char*, std::string SharingKeys::*>;

// Every field listed here is required: adding one makes Load read it and MicroblogAvailable demand
// it.
const std::vector<Field>& MicroblogFields() {
    static const std::vector<Field> fields = {
        {"MicroblogConsumerKey", &SharingKeys::MicroblogConsumerKey},
        {"MicroblogConsumerSecret", &SharingKeys::MicroblogConsumerSecret},
        {"MicroblogApiHost", &SharingKeys::MicroblogApiHost},
        {"MicroblogUploadHost", &SharingKeys::MicroblogUploadHost},
    };
    return fields;
}

const std::vector<Field>& ImageHostFields() {
    static const std::vector<Field> fields = {
        {"ImageHostClientId", &SharingKeys::ImageHostClientId},
        {"ImageHostGatewayKey", &SharingKeys::ImageHostGatewayKey},
        {"ImageHostBaseAddress", &SharingKeys::ImageHostBaseAddress},
    };
    return fields;
}

// Empty when the service is complete, otherwise the names joined as "A, B" for the log.
std::string MissingNames(const SharingKeys& keys, const std::vector<Field>& fields) {
    std::string missing;
    for (const auto& [name, member] : fields) {
        if (!(keys.*member).empty()) continue;
        if (!missing.empty()) missing += ", ";
        missing += name;
    }
    return missing;
}

} // namespace

bool SharingKeys::MicroblogAvailable() const {
    return MissingNames(*this, MicroblogFields()).empty();
}

bool SharingKeys::ImageHostAvailable() const {
    return MissingNames(*this, ImageHostFields()).empty();
}

SharingKeys SharingKeys::Load() {
    return Load(platform::files::WritableDataFolder() / FILE_NAME);
}

SharingKeys SharingKeys::Load(const std::filesystem::path& file) {
    SharingKeys keys;
    if (const auto text = platform::files::ReadFile(file)) {
        try {
            const auto record = platform::json::Json::parse(*text);
            platform::json::RequireObject(record, FILE_NAME);
            auto read = [&](const char* name, std::string& member) {
                const auto value = record.find(name);
                // An absent or non-text value leaves the member empty, so a number given as a key
                // is reported as missing and does not fail the load.
                if (value != record.end() && value->is_string()) member = Trimmed(value->get<std::string>());
            };
            for (const auto* fields : {&MicroblogFields(), &ImageHostFields()})
                for (const auto& [name, member] : *fields)
                    read(name, keys.*member);
            // These two are outside the tables because a service works without them.
            read("ImageHostRegistrationPage", keys.ImageHostRegistrationPage);
            read("CaFile", keys.CaFile);
        } catch (const std::exception&) {
            Log::Error("{0} is not a JSON object of texts; sharing to the services is off", file.string());
            // Starts over so that a failure partway leaves no service with some of its keys. The
            // warnings below then follow as for a missing file.
            keys = SharingKeys{};
        }
    }
    if (const auto missing = MissingNames(keys, MicroblogFields()); !missing.empty())
        Log::Warning("Microblog sharing is off: {0} lacks {1}", FILE_NAME, missing);
    if (const auto missing = MissingNames(keys, ImageHostFields()); !missing.empty()) {
        Log::Warning("Image-host sharing is off: {0} lacks {1}", FILE_NAME, missing);
        // ImgurClient's constructor logs the same message when it is given an empty ID.
        if (keys.ImageHostClientId.empty()) ImgurClient::LogMissingClientId(keys.ImageHostRegistrationPage);
    }
    return keys;
}

} // namespace quelvar
