#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

namespace platform {
class SpriteRenderer;
}

class CharacterList;

// The concert ending's four stage screens: Pipkin and the living members of the band, friends
// merged into duets.
class PipkinConcertEndingController : public platform::Component {
public:
    enum class EConcertView {
        Ysolde = 0,
        Orrin = 1,
        Ilvane = 2,
        Brask = 3,
        Corvay = 4,
        Bex = 5,
        YsoldeBex = 6,
        OrrinBrask = 7,
        IlvaneYsolde = 8,
        CorvayBex = 9,
        Pipkin = 10,
    };
    static constexpr size_t SCREEN_COUNT = 4;

    struct ConcertViewSpritePair {
        EConcertView ConcertView = EConcertView::Pipkin;
        std::optional<platform::Sprite> ViewSprite;
    };

    // Which crew member sings which solo; the band's own members unless an ending names its cast.
    struct CastMember {
        std::string Guid;
        EConcertView Solo = EConcertView::Pipkin;
    };
    static std::vector<CastMember> DefaultCast();
    // The view of that name; none for a name no view has.
    static std::optional<EConcertView> ViewNamed(std::string_view name);

    CharacterList* _characterList = nullptr;
    std::vector<CastMember> _cast = DefaultCast();
    std::vector<platform::Weak<platform::SpriteRenderer>> _concertScreensRenderers;
    std::vector<ConcertViewSpritePair> _concertViewsSprites;

    static std::string_view ViewName(EConcertView view);
    std::vector<EConcertView> GetPossibleConcertViews() const;
    void SetImagesForConcertViews(const std::vector<EConcertView>& views);
    std::optional<platform::Sprite> GetSpriteForConcertView(EConcertView view) const;

protected:
    void Start() override { SetImagesForConcertViews(GetPossibleConcertViews()); }
};

} // namespace quelvar
