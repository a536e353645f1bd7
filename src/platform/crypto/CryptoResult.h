#pragma once

#include <string>
#include <utility>

namespace quelvar::platform::crypto {

// The bytes an operation made, or why it made none.
class CryptoResult {
public:
    static CryptoResult Success(std::string bytes) { return CryptoResult(std::move(bytes), {}); }
    static CryptoResult Failure(std::string error) { return CryptoResult({}, std::move(error)); }

    bool Ok() const { return _error.empty(); }
    explicit operator bool() const { return Ok(); }

    // Empty on failure.
    const std::string& Bytes() const { return _bytes; }
    std::string TakeBytes() && { return std::move(_bytes); }
    // Empty on success.
    const std::string& Error() const { return _error; }

private:
    CryptoResult(std::string bytes, std::string error) : _bytes(std::move(bytes)), _error(std::move(error)) {}

    std::string _bytes;
    std::string _error;
};

} // namespace quelvar::platform::crypto
