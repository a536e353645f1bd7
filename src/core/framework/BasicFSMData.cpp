/*
 * Reads the authored states and named values of a machine or a state; the order of the state list
 * becomes the selection priority.
 */
#include "core/framework/BasicFSMData.h"

#include "core/framework/BasicState.h"
#include "platform/assets/AssetReader.h"

namespace quelvar::framework {

void BasicFSMData::Load(platform::AssetReader& reader) {
    reader.ReferenceList("_states", _states);
    _values.Read(*reader.Nested("_values"));
}

void BasicStateData::Load(platform::AssetReader& reader) {
    _values.Read(*reader.Nested("_values"));
}

} // namespace quelvar::framework
