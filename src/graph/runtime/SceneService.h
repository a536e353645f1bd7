#pragma once

#include <memory>
#include <string_view>

namespace quelvar {

// Throws EngineException saying that no such manager stands behind the operation.
[[noreturn]] void ThrowSceneServiceMissing(std::string_view managerName, std::string_view operation);

// A scene's manager as graphs reach it. The manager installs itself for as
// long as it lives; with none installed, every call fails naming what was
// asked for. Interface::MANAGER_NAME names the manager in that failure.
template <typename Interface> class SceneService {
public:
    // The service reads as gone once the lifetime token expires.
    static void Install(Interface& service, std::weak_ptr<const void> lifetime) {
        Slot() = {&service, std::move(lifetime)};
    }
    static void Uninstall(const Interface& service) {
        if (Slot().Service == &service) Slot() = {};
    }

    static Interface& Get(std::string_view operation) {
        const auto& installed = Slot();
        if (!installed.Service || installed.Lifetime.expired()) {
            ThrowSceneServiceMissing(Interface::MANAGER_NAME, operation);
        }
        return *installed.Service;
    }
    // The installed service, or none.
    static Interface* Find() {
        const auto& installed = Slot();
        return installed.Lifetime.expired() ? nullptr : installed.Service;
    }

private:
    struct Installed {
        Interface* Service = nullptr;
        std::weak_ptr<const void> Lifetime;
    };

    static Installed& Slot() {
        static Installed installed;
        return installed;
    }
};

} // namespace quelvar
