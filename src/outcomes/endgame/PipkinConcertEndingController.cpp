/*
 * Chooses what the concert's screens show from the crew still alive. GetPossibleConcertViews
 * collects solos and merges pairs into duets, and SetImagesForConcertViews then deals the
 * resulting views to random screens. Start runs the two in that order, so the cast, crew list,
 * renderers and sprites must be set before it.
 */
#include "outcomes/endgame/PipkinConcertEndingController.h"

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/sprites/SpriteRenderer.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace quelvar {

namespace {

using View = PipkinConcertEndingController::EConcertView;

// Relies on Pipkin being the last view and on the values having no gaps: 10 + 1 gives 11 views.
constexpr int VIEW_COUNT = static_cast<int>(View::Pipkin) + 1;

// Two solos and the view that replaces them when both are present.
struct Duet {
    View First;
    View Second;
    View Together;
};

// In the order they are formed: a member already in a duet sings in no later one.
constexpr std::array DUETS{
    Duet{View::Ysolde, View::Bex, View::YsoldeBex}, Duet{View::Orrin, View::Brask, View::OrrinBrask},
    Duet{View::Ilvane, View::Ysolde, View::IlvaneYsolde}, Duet{View::Corvay, View::Bex, View::CorvayBex}};

} // namespace

std::vector<PipkinConcertEndingController::CastMember> PipkinConcertEndingController::DefaultCast() {
    return {{"char_rr", View::Brask}, {"char_yy", View::Ysolde}, {"char_ii", View::Ilvane},
            {"char_oo", View::Orrin}, {"char_xx", View::Bex},    {"char_cc", View::Corvay}};
}

// Walks the values and compares with ViewName, so a new view needs its case there to be found by
// name.
std::optional<View> PipkinConcertEndingController::ViewNamed(std::string_view name) {
    for (int view = 0; view < VIEW_COUNT; ++view)
        if (ViewName(static_cast<View>(view)) == name) return static_cast<View>(view);
    return std::nullopt;
}

std::string_view PipkinConcertEndingController::ViewName(EConcertView view) {
    switch (view) {
    case View::Ysolde:
        return "Ysolde";
    case View::Orrin:
        return "Orrin";
    case View::Ilvane:
        return "Ilvane";
    case View::Brask:
        return "Brask";
    case View::Corvay:
        return "Corvay";
    case View::Bex:
        return "Bex";
    case View::YsoldeBex:
        return "YsoldeBex";
    case View::OrrinBrask:
        return "OrrinBrask";
    case View::IlvaneYsolde:
        return "IlvaneYsolde";
    case View::CorvayBex:
        return "CorvayBex";
    case View::Pipkin:
        return "Pipkin";
    }
    // Reached only by a value outside the enum.
    return "Pipkin";
}

// Pipkin is present even with no crew list. With Ysolde, Bex and Corvay alive, the list starts as
// Pipkin and three solos; the first duet replaces Ysolde and Bex, so Corvay finds no Bex left and
// stays solo. The result holds Corvay, Pipkin and YsoldeBex.
std::vector<View> PipkinConcertEndingController::GetPossibleConcertViews() const {
    std::vector<View> views{View::Pipkin};
    if (_characterList) {
        for (const auto* character : _characterList->GetLiveCharacters()) {
            // Crew members outside the cast add no view.
            const auto member = std::ranges::find(_cast, character->Guid(), &CastMember::Guid);
            if (member != _cast.end()) views.push_back(member->Solo);
        }
    }
    for (const auto& duet : DUETS) {
        const auto first = std::ranges::find(views, duet.First);
        const auto second = std::ranges::find(views, duet.Second);
        if (first == views.end() || second == views.end()) continue;
        // Removing both solos is what keeps a singer out of later duets. The iterators found above
        // are invalid after this.
        std::erase_if(views, [&duet](View view) { return view == duet.First || view == duet.Second; });
        views.push_back(duet.Together);
    }
    return views;
}

std::optional<platform::Sprite>
PipkinConcertEndingController::GetSpriteForConcertView(EConcertView view) const {
    const auto pair = std::ranges::find(_concertViewsSprites, view, &ConcertViewSpritePair::ConcertView);
    // A view without an entry and an entry without a sprite both give none.
    return pair == _concertViewsSprites.end() ? std::nullopt : pair->ViewSprite;
}

void PipkinConcertEndingController::SetImagesForConcertViews(const std::vector<EConcertView>& views) {
    std::vector<size_t> freeScreens;
    // Fewer renderers mean fewer screens, and renderers past the fourth are left untouched.
    for (size_t i = 0; i < std::min(SCREEN_COUNT, _concertScreensRenderers.size()); ++i)
        freeScreens.push_back(i);
    const auto show = [this](size_t screen, View view) {
        // A renderer that no longer exists is passed over, though its screen still counts as used.
        if (auto* renderer = _concertScreensRenderers[screen].Get())
            renderer->Picture = GetSpriteForConcertView(view);
    };
    // Views are placed in list order, so the last ones lose out. With the whole default cast alive
    // there are five views, Pipkin, two solos and two duets, and the fifth, OrrinBrask, finds no
    // screen.
    for (const auto view : views) {
        // A crew above four members could bring more views than there are screens.
        if (freeScreens.empty()) {
            platform::Log::Warning("No free concert screen for view {0}: it is skipped", ViewName(view));
            continue;
        }
        const auto picked =
            static_cast<size_t>(platform::Random::Range(0, static_cast<int>(freeScreens.size())));
        const auto screen = freeScreens[picked];
        // Taking the screen out of the list keeps a later view from overwriting it.
        freeScreens.erase(freeScreens.begin() + static_cast<std::ptrdiff_t>(picked));
        show(screen, view);
        const bool missing = !GetSpriteForConcertView(view).has_value();
        platform::Log::Info("Setting " + std::string(ViewName(view)) + " is sprite null?" +
                            (missing ? "True" : "False"));
    }
    // The random pick below needs at least one view to choose from.
    if (views.empty()) return;
    // Leftover screens repeat a random view instead of staying blank. Three views on four screens
    // leave one repeat.
    for (const auto screen : freeScreens)
        show(screen, views[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(views.size())))]);
}

} // namespace quelvar
