#pragma once

#include "core/save/SaveStoreSettings.h"
#include "core/save/SaveText.h"
#include "platform/crypto/CryptoResult.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quelvar {

// The encryption layer of save files: Base64 over the salt bytes followed by
// the DES-CBC cipher text of the save text. The key of the settings' salt is
// derived once, when the cipher is made.
class SaveFileCipher {
public:
    static constexpr int Iterations = 555;

    explicit SaveFileCipher(SaveStoreSettings settings);

    // The file text, or the text itself after the warning "Encrypt Exception: ".
    std::string Encrypt(std::string_view text) const;
    // The same for a collected text, enciphered piece by piece.
    std::string Encrypt(const SaveText& text) const;
    // The save text, or the input itself after the warning "Decrypt Exception: ",
    // which names the file when one is given. White space in the Base64 is
    // ignored. Salt and vector come from the file, so a file of another salt still reads.
    std::string Decrypt(std::string_view text, std::string_view file = {}) const;

private:
    platform::crypto::CryptoResult Seal(std::span<const std::string_view> text) const;
    // The file text, or none after the warning.
    std::optional<std::string> Sealed(std::span<const std::string_view> text) const;
    platform::crypto::CryptoResult Open(std::string_view text) const;
    platform::crypto::CryptoResult KeyFor(std::string_view salt) const;

    SaveStoreSettings _settings;
    platform::crypto::CryptoResult _key;
};

} // namespace quelvar
