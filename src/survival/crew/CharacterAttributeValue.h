#pragma once

namespace quelvar {

namespace platform {
class AssetReader;
}

class CharacterAttribute;

// One attribute's value for one crew member. Authored values are immutable;
// a run works on mutable copies.
class CharacterAttributeValue {
public:
    static constexpr const char* IMMUTABILITY_VIOLATION_ERROR_TEXT =
        "Attempting to change the value in CharacterAttributeValue instance marked as immutable";

    CharacterAttributeValue() = default;
    CharacterAttributeValue(CharacterAttribute* attribute, float value, bool isMutable)
        : _isMutable(isMutable), _attribute(attribute), _value(value) {}

    // Reads "_attribute" and "_value" in place; the reference is bound later,
    // so the record must not move until the content has loaded.
    void Load(platform::AssetReader& reader);

    CharacterAttribute* Attribute() const { return _attribute; }
    float Value() const { return _value; }
    // Stores the value clamped to 0..1; throws AccessViolationException on an immutable record.
    void SetValue(float value);

    CharacterAttributeValue GetMutableCopy() const { return {_attribute, _value, true}; }

private:
    bool _isMutable = false;
    CharacterAttribute* _attribute = nullptr;
    float _value = 0.5f;
};

} // namespace quelvar
