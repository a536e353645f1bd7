#pragma once

#include <string_view>

namespace quelvar {

// The port-type identifier of flow ports; every other identifier carries a value.
inline constexpr std::string_view FLOW_PORT_TYPE = "Flow";

bool IsFlowPortType(std::string_view typeID);

// False when a value from an output of one type can never be read by an input
// of the other: plain values read only as their own type, references never as
// plain values, lists only as lists. "Object" inputs take anything, "CNE_List"
// inputs any list, and an "Object" or "CNE_List" output may carry what the input
// wants. Identifiers we don't know, and two object types, are given the benefit
// of the doubt: the pull still checks every value it reads.
bool CanEverBeRead(std::string_view outputType, std::string_view inputType);

} // namespace quelvar
