/*
 * Reads the messages out of stored exceptions by rethrowing and catching each one, since an
 * exception_ptr gives no other access to what it holds.
 */
#include "platform/errors/EngineException.h"

namespace quelvar::platform {

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

std::string EngineException::StackTraceText() const {
    std::string text;
    for (auto inner = _inner; inner;) {
        text += "  caused by: " + MessageOf(inner) + "\n";
        try {
            std::rethrow_exception(inner);
        } catch (const EngineException& e) {
            inner = e.InnerException();
        } catch (...) {
            // Other exception types carry no InnerException, so the chain ends after their
            // message.
            inner = nullptr;
        }
    }
    return text;
}

} // namespace quelvar::platform
