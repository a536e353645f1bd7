#pragma once

#include "platform/scene/SceneManager.h"

#include <functional>

namespace quelvar {
class CharacterList;
class ItemList;
class SurvivalData;
} // namespace quelvar

namespace quelvar::testing {

struct SurvivalAutopilotLinks {
    SurvivalData* Data = nullptr;
    CharacterList* Crew = nullptr;
    ItemList* Items = nullptr;
};

// Plays the survival day by a fixed rule, as the player would before ending it:
// on the event window's cards, the card at position (day + event index) among
// the enabled ones, then the window's accept; at the rationing manager, every
// member rationed what raises a need of theirs below 0.6 or removes a status
// they have. All the driving is here, so that it can become taps on the
// screens' widgets.
class SurvivalAutopilot {
public:
    explicit SurvivalAutopilot(const SurvivalAutopilotLinks& links) : _links(links) {}

    void PlayDay() const;

private:
    void PickCard() const;
    void Ration() const;

    SurvivalAutopilotLinks _links;
};

// Calls its action on every survival scene that loads, before the scene's first
// frame: where a test puts its own components into the scene.
class OnSurvivalSceneLoaded : public platform::Trackable {
public:
    OnSurvivalSceneLoaded(platform::SceneManager& scenes, std::function<void(platform::Scene&)> action);
    ~OnSurvivalSceneLoaded();
    OnSurvivalSceneLoaded(const OnSurvivalSceneLoaded&) = delete;
    OnSurvivalSceneLoaded& operator=(const OnSurvivalSceneLoaded&) = delete;

private:
    void Loaded(platform::Scene& scene, platform::LoadSceneMode mode);
    platform::SceneLoadedHandler Handler();

    platform::SceneManager* _scenes;
    std::function<void(platform::Scene&)> _action;
};

} // namespace quelvar::testing
