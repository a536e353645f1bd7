/*
 * Reads the run-time values and the authored constants from two nested objects into separate
 * dictionaries.
 */
#include "core/framework/DualDictionary.h"

#include "platform/assets/AssetReader.h"

namespace quelvar::framework {

void DualDictionary::Read(platform::AssetReader& reader) {
    _values.Read(*reader.Nested("_values"));
    _constants.Read(*reader.Nested("_constants"));
}

} // namespace quelvar::framework
