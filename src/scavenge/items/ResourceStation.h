#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <vector>

namespace quelvar {

class PlayerResources;
namespace platform {
class SpriteRenderer;
class TextRenderer;
} // namespace platform

// One resource's place on the station: its amount as a label in the scene and its icon.
struct ResourceStationResource {
    platform::Weak<platform::TextRenderer> amount;
    platform::Weak<platform::SpriteRenderer> icon;
};

// Shows the player's resources in the scene, the store's n-th resource on the n-th entry.
class ResourceStation : public platform::Component {
public:
    PlayerResources* playerResFile = nullptr;
    std::vector<ResourceStationResource> entries;

    // Resources without an entry, and entries without a resource, are left as they are.
    void Refresh();
};

} // namespace quelvar
