#pragma once

#include "platform/render/Sprite.h"

#include <functional>
#include <optional>
#include <string>

namespace quelvar {

namespace platform {
class AssetReader;
}

// A sprite named in authored data. Every sprite lives in an atlas of a
// content pack, so the name is the whole of what is authored; a pack loaded
// later may hold a newer sprite of the same name.
class AuthoredSprite {
public:
    AuthoredSprite() = default;
    explicit AuthoredSprite(std::string name) : _name(std::move(name)) {}

    static AuthoredSprite Read(platform::AssetReader& reader, std::string_view field);
    // Hears of every picture name Read gives (an empty one is a picture left out on purpose and
    // is not told): the content check looks each up in the atlases. One observer at a time.
    using ReadObserver = std::function<void(const platform::AssetReader& reader, std::string_view field,
                                            const std::string& name)>;
    static void SetReadObserver(ReadObserver observer);

    const std::string& Name() const { return _name; }
    // The sprite of that name among the loaded atlases; none when no atlas has it.
    std::optional<platform::Sprite> Get() const;

private:
    std::string _name;
};

} // namespace quelvar
