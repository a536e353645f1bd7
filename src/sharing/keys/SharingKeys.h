#pragma once

#include <filesystem>
#include <string>

namespace quelvar {

// The services' keys and hosts, from "sharing-keys.json" in the writable data
// folder (config/sharing-keys.template.json is its empty form). Values are
// trimmed and never logged.
struct SharingKeys {
    static constexpr const char* FILE_NAME = "sharing-keys.json";

    std::string MicroblogConsumerKey;
    std::string MicroblogConsumerSecret;
    std::string MicroblogApiHost;
    std::string MicroblogUploadHost;
    std::string ImageHostClientId;
    std::string ImageHostGatewayKey;
    std::string ImageHostBaseAddress;
    std::string ImageHostRegistrationPage;
    // Certificate authorities for both services; the system's when empty.
    std::string CaFile;

    bool MicroblogAvailable() const;
    bool ImageHostAvailable() const;

    // A missing or damaged file gives empty keys. Each service left without a
    // value gets one warning naming the missing fields.
    static SharingKeys Load();
    static SharingKeys Load(const std::filesystem::path& file);
};

} // namespace quelvar
