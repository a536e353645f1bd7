#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "station/cards/ChoiceCardsController.h"
#include "survival/events/EventViews.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quelvar {
class CharacterList;
class EndOfDayListenerList;
class ItemList;
class PlayerResources;
class SurvivalData;
} // namespace quelvar

namespace quelvar::testing {

struct SurvivalAutopilotLinks {
    SurvivalData* Data = nullptr;
    PlayerResources* Resources = nullptr;
    CharacterList* Crew = nullptr;
    ItemList* Items = nullptr;
    EndOfDayListenerList* Pipeline = nullptr;
};

// Plays the survival day by a fixed rule where the event window and the
// rationing screen are not there yet: it stands in as the event window's view
// (its own four cards), takes the card at position (day + event index) among
// the enabled ones, and rations every member what their needs ask for. All
// the driving is here, so that it can become taps on the screens' widgets.
// Lives on an object of the survival scene and goes with it.
class SurvivalAutopilot : public platform::Component, public IEventView {
public:
    explicit SurvivalAutopilot(const SurvivalAutopilotLinks& links);

    // Picks the day's card and the night's rations, as the player would before ending the day.
    void PlayDay();

    // The texts the event window was handed, in order.
    const std::vector<std::string>& ShownTexts() const { return _shown; }

    void AddContent(const EventContentData& content) override;
    void SetChoiceContent() override;
    void SetIgnoreCharacterLock(bool ignoreLock) override { _cards.SetIgnoreCharacterLock(ignoreLock); }
    ChoiceCardController* GetPlayerChoice() override { return _cards.GetPlayerChoice(); }

protected:
    // The event manager exists once the scene's objects are awake.
    void Start() override;

private:
    void RecordDaysChoice(int32_t choice);
    void ResetCards() { _cards.ResetCardsController(); }
    void PickCard();
    void Ration();

    SurvivalAutopilotLinks _links;
    ChoiceCardsController _cards;
    std::vector<std::string> _shown;
};

// Calls its action on every survival scene that loads, before the scene's first
// frame: where a test puts its own components (the autopilot) into the scene.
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
