#pragma once

#include <string>
#include <typeinfo>

namespace quelvar::platform {

// The readable, namespace-qualified name of a type, for logs.
std::string TypeName(const std::type_info& type);

} // namespace quelvar::platform
