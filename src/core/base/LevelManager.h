#pragma once

#include "core/base/ManagerNotFoundException.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <typeinfo>
#include <vector>

namespace quelvar {

// Marks a scene-level manager that a LevelManager hands out by type.
class IBaseManager {
public:
    virtual ~IBaseManager() = default;
};

// Gathers, once at its creation, the managers on its object and below it,
// and hands them out by type.
class LevelManager : public platform::Component, public IBaseManager {
public:
    // The level manager created last.
    static LevelManager* Instance() { return _instance.Get(); }

    // The first gathered manager that is a T; throws ManagerNotFoundException when none is.
    template <typename T> T& GetManager() {
        for (const auto& manager : _managers) {
            if (auto* found = dynamic_cast<T*>(manager.Get())) return *found;
        }
        throw ManagerNotFoundException(typeid(T), this);
    }

protected:
    void Awake() override;

private:
    static inline platform::Weak<LevelManager> _instance;

    std::vector<platform::Weak<platform::Component>> _managers;
};

} // namespace quelvar
