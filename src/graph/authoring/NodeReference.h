#pragma once

#include <iosfwd>

namespace quelvar {

// The node reference for authors, from the registry: each class with its type identifier,
// title, ports by index as Create makes them, the ports its family lets authors add and the
// fields it reads; then the port types. docs/node-reference.md is this text.
void WriteNodeReference(std::ostream& out);

} // namespace quelvar
