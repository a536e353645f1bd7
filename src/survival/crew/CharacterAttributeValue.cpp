/*
 * Reads one authored attribute value and lets only mutable copies be changed.
 */
#include "survival/crew/CharacterAttributeValue.h"

#include "platform/assets/AssetReader.h"
#include "survival/crew/AccessViolationException.h"
#include "survival/crew/CharacterAttribute.h"

#include <algorithm>

namespace quelvar {

void CharacterAttributeValue::Load(platform::AssetReader& reader) {
    reader.Reference("_attribute", _attribute, true);
    _value = reader.Optional<float>("_value", 0.5f);
}

void CharacterAttributeValue::SetValue(float value) {
    // Tested before the write, so a refused call leaves the value as it was.
    if (!_isMutable) throw AccessViolationException(IMMUTABILITY_VIOLATION_ERROR_TEXT);
    // 1.3 is stored as 1.
    _value = std::clamp(value, 0.0f, 1.0f);
}

} // namespace quelvar
