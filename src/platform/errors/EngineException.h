#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace quelvar::platform {

// The engine's exception class: a message and, optionally, the error that
// caused it. Game error types derive from it.
class EngineException : public std::runtime_error {
public:
    explicit EngineException(const std::string& message = {}) : std::runtime_error(message) {}
    EngineException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return _inner; }

    // C++ keeps no stack trace; the chain of inner messages stands in for it.
    std::string StackTraceText() const;

private:
    std::exception_ptr _inner;
};

// The message of any exception held by pointer ("" when it is not a std::exception).
std::string MessageOf(const std::exception_ptr& error);

} // namespace quelvar::platform
