/*
 * Builds the full-screen landing from UI images and drives it with two animators. One runs a timed
 * landing state that a trigger starts; the other plays nothing and only carries the planet's
 * index. PlanetLandingPicture reads both in each update, placing the station image by the
 * landing's progress and tinting the planet by the index. The same two animators go to the
 * controller through its links, so a state or index set on them is what the picture shows.
 */
#include "station/expedition/PlanetLandingScreen.h"

#include "core/content/ContentManager.h"
#include "core/flow/ScreenWidgets.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayer.h"
#include "station/expedition/PlanetLandingController.h"

#include <algorithm>
#include <array>
#include <string>

namespace quelvar {

using namespace platform;

namespace {

// Under the curtain, which the night hides while the landing plays.
constexpr int LANDING_LAYER = ScreenLayers::LOADING_OBSCURER - 10;
constexpr const char* LANDING_STATE = "Landing";
constexpr float LANDING_SECONDS = 3;
constexpr Color SKY{6, 8, 22, 255};
constexpr Color STAR{220, 220, 240, 255};
constexpr Color STATION{170, 176, 190, 255};
constexpr std::array<Color, 4> PLANET_COLORS{
    {{150, 110, 70, 255}, {70, 130, 170, 255}, {120, 160, 90, 255}, {170, 80, 90, 255}}};

// The clip name is the one thing that varies, so the normal and wide sequences share states,
// trigger and timing.
AnimatorController LandingSequence(const char* clip) {
    AnimatorLayer layer;
    layer.States = {{PlanetLandingController::RESTING_STATE, 0, std::nullopt, false, {}},
                    {LANDING_STATE, LANDING_SECONDS, std::string(clip), false, {}}};
    // The trigger alone starts the landing. The way back has no condition: its 1.0 is an exit
    // time, one full play of the landing state.
    layer.Transitions = {{PlanetLandingController::RESTING_STATE,
                          LANDING_STATE,
                          {{PlanetLandingController::LAND_ON_PLANET_TRIGGER, ConditionMode::If, 0}},
                          std::nullopt,
                          0},
                         {LANDING_STATE, PlanetLandingController::RESTING_STATE, {}, 1.0f, 0}};
    layer.DefaultState = PlanetLandingController::RESTING_STATE;
    return {{{PlanetLandingController::LAND_ON_PLANET_TRIGGER, AnimatorParameterKind::Trigger, 0}}, {layer}};
}

// A single state without a clip is enough here, since only the integer parameter is read.
AnimatorController PlanetPicture() {
    AnimatorLayer layer;
    layer.States = {{"Planet", 0, std::nullopt, false, {}}};
    return {{{PlanetLandingController::PLANET_INDEX_PARAMETER, AnimatorParameterKind::Int, 0}}, {layer}};
}

// Moves the station down over the landing state's time and tints the planet by its index.
class PlanetLandingPicture : public Component {
public:
    PlanetLandingPicture(Weak<Animator> landing, Weak<Animator> planetIndex, Image& planet, Image& station)
        : _landing(std::move(landing)), _planetIndex(std::move(planetIndex)), _planet(planet),
          _station(station) {}

protected:
    void Update() override {
        const auto* landing = _landing.Get();
        // Outside the landing state, or with the animator gone, the share is 1 and the station
        // stands at its rest height. Halfway through the landing it is 0.5, which gives -260 + 820
        // * 0.5 = 150.
        const float share = landing && landing->CurrentStateName() == LANDING_STATE
                                ? std::clamp(landing->NormalizedTime(), 0.0f, 1.0f)
                                : 1.0f;
        _station.Rect.Y = START_Y + (REST_Y - START_Y) * share;
        if (const auto* planet = _planetIndex.Get()) {
            const int index = planet->GetInteger(PlanetLandingController::PLANET_INDEX_PARAMETER);
            // The modulo keeps the lookup inside the four colours: index 5 takes entry 1.
            _planet.Color = PLANET_COLORS[static_cast<size_t>(index) % PLANET_COLORS.size()];
        }
    }

private:
    static constexpr float START_Y = -260;
    static constexpr float REST_Y = 560;

    Weak<Animator> _landing;
    Weak<Animator> _planetIndex;
    // Plain references, unlike the weak animators, so both images must outlive this component's
    // updates.
    Image& _planet;
    Image& _station;
};

} // namespace

PlanetLandingController& BuildPlanetLanding(SceneObject& object, Weak<MusicManager> music,
                                            Vector2 aspectRatioMaxForNormalScreens) {
    auto& root = object.AddComponent<UiLayer>(object.Name(), LANDING_LAYER).Root();
    auto& sky = root.AddChild<Image>("Sky", root.Rect);
    sky.Color = SKY;
    sky.BlocksPointer = true;
    // Fixed multipliers scatter the stars in the same pattern on every build; star 5 lands at x =
    // 2335 % 1900 = 435 and y = 1255 % 600 = 55.
    for (int i = 0; i < 40; ++i) {
        auto& star =
            sky.AddChild<Image>("Star" + std::to_string(i), Rect{static_cast<float>((i * 467) % 1900),
                                                                 static_cast<float>((i * 251) % 600), 4, 4});
        star.Color = STAR;
    }
    // The planet's picture is drawn grey, so that its index's colour tints it.
    auto& planet = sky.AddChild<Image>("Planet", Rect{-200, 700, 2320, 900});
    planet.Sprite = ContentManager::GetSprite("landing_planet");
    auto& station = sky.AddChild<Image>("Station", Rect{760, -260, 400, 160});
    station.Sprite = ContentManager::GetSprite("landing_station");
    // White leaves the picture's own colours unchanged; without a picture the image falls back to
    // plain grey.
    station.Color = station.Sprite ? Color{255, 255, 255, 255} : STATION;

    auto& sequence = object.CreateChild("LandingSequence");
    auto& landing = sequence.AddComponent<Animator>(LandingSequence("PlanetLanding_Normal"));
    auto& picture = object.CreateChild("PlanetPicture");
    auto& planetIndex = picture.AddComponent<Animator>(PlanetPicture());
    object.AddComponent<PlanetLandingPicture>(Weak<Animator>(&landing), Weak<Animator>(&planetIndex), planet,
                                              station);

    PlanetLandingLinks links;
    links.LandingAnimator = &landing;
    links.PlanetAnimator = &planetIndex;
    links.Music = std::move(music);
    links.AnimatorControllerForNormalScreens = LandingSequence("PlanetLanding_Normal");
    links.AnimatorControllerForWideScreens = LandingSequence("PlanetLanding_Wide");
    links.AspectRatioMaxForNormalScreens = aspectRatioMaxForNormalScreens;
    auto& controller = object.AddComponent<PlanetLandingController>(std::move(links));
    object.SetActive(false);
    return controller;
}

} // namespace quelvar
