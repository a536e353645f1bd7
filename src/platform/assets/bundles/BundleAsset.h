#pragma once

#include "platform/lifetime/Trackable.h"

#include <string>

namespace quelvar::platform {

// An object loaded from an asset bundle. Holders share it; once its bundle is
// unloaded with its objects it reads as destroyed (and its Weak handles as none).
class BundleAsset : public Trackable {
public:
    explicit BundleAsset(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    bool IsDestroyed() const { return IsExpired(); }

private:
    friend class AssetBundle;
    void Destroy() { Expire(); }

    std::string _name;
};

} // namespace quelvar::platform
