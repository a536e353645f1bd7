#pragma once

#include "platform/errors/EngineException.h"

#include <exception>
#include <string>

// The two error types of the core: one of the core library, with a message
// and possibly an inner error, and the game's common one, without a message.
namespace quelvar::Abstractions {

class TZException : public platform::EngineException {
public:
    explicit TZException(const std::string& message) : EngineException(message) {}
    TZException(const std::string& message, std::exception_ptr inner)
        : EngineException(message, std::move(inner)) {}
};

} // namespace quelvar::Abstractions

namespace quelvar::Common {

class TZException : public platform::EngineException {
public:
    TZException() = default;
};

} // namespace quelvar::Common
