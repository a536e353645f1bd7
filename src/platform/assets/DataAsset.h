#pragma once

#include "platform/lifetime/Trackable.h"

#include <string>

namespace quelvar::platform {

class AssetReader;

// Base of every authored data asset. The database builds one instance per
// asset for the whole process and owns it; other assets and components refer
// to it by plain pointer (assets) or Weak handle (components).
class DataAsset : public Trackable {
public:
    ~DataAsset() override = default;

    const std::string& Guid() const { return _guid; }
    const std::string& Name() const { return _name; }
    const std::string& TypeName() const { return _typeName; }
    const std::string& SourceFile() const { return _sourceFile; }

    // Reads the authored fields; references to other assets are requested
    // through the reader and filled in once every asset exists.
    virtual void Load(AssetReader& reader) = 0;
    // Runs once every reference of every asset is resolved, in file-path order.
    virtual void OnEnable() {}
    // Runs when the database shuts down.
    virtual void OnDisable() {}

    // For assets made in code (tests, run-time copies).
    void SetIdentity(std::string typeName, std::string guid, std::string name, std::string sourceFile = {}) {
        _typeName = std::move(typeName);
        _guid = std::move(guid);
        _name = std::move(name);
        _sourceFile = std::move(sourceFile);
    }

private:
    std::string _guid;
    std::string _name;
    std::string _typeName;
    std::string _sourceFile;
};

} // namespace quelvar::platform
