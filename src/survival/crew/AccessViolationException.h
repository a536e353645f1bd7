#pragma once

#include "platform/errors/EngineException.h"

namespace quelvar {

// A write to a record that is marked immutable, such as an authored one.
class AccessViolationException : public platform::EngineException {
public:
    using EngineException::EngineException;
};

} // namespace quelvar
