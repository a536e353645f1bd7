/*
 * The constructor saves the variable's present value before it applies the new one, and the
 * destructor puts it back or unsets it.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets (or, given none, removes) one environment variable while it lives.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value) : _name(std::move(name)) {
        // Copied into a string because a later setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(_name.c_str())) _old = old;
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(_old); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value)
            ::setenv(_name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(_name.c_str());
    }

    std::string _name;
    std::optional<std::string> _old;
};
