#pragma once

namespace quelvar::framework {

// What a data type of the framework can be stored by. The game keeps its own
// saves elsewhere: the kinds here raise "not implemented".
class ISerializable {
public:
    virtual void LoadSerialized() = 0;
    virtual void SaveSerialized() = 0;

protected:
    ~ISerializable() = default;
};

// Roles a serialisable type may also take; they add nothing.
class ISaveSerializable : public ISerializable {};
class ISettingsSerializable : public ISerializable {};
class ISerializationModel {};

} // namespace quelvar::framework
