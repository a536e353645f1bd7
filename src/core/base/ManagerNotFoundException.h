#pragma once

#include "core/base/TZException.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <typeindex>

namespace quelvar {

// A scene-level manager asked for by type is not there.
class ManagerNotFoundException : public Common::TZException {
public:
    ManagerNotFoundException(std::type_index managerType, platform::Weak<platform::Component> parentObject)
        : _managerType(managerType), _parentObject(parentObject) {}

    std::type_index ManagerType() const { return _managerType; }
    void SetManagerType(std::type_index managerType) { _managerType = managerType; }
    // The component that asked, or the level manager.
    platform::Component* ParentObject() const { return _parentObject.Get(); }
    void SetParentObject(platform::Weak<platform::Component> parentObject) { _parentObject = parentObject; }

private:
    std::type_index _managerType;
    platform::Weak<platform::Component> _parentObject;
};

} // namespace quelvar
