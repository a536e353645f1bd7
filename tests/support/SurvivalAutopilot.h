#pragma once

#include "platform/scene/SceneManager.h"
#include "station/props/StationScene.h"

#include <functional>
#include <set>
#include <string>

namespace quelvar {
class CharacterList;
class IItem;
class ItemList;
class SurvivalData;
} // namespace quelvar

namespace quelvar::testing {

class CampaignRun;

struct SurvivalAutopilotLinks {
    SurvivalData* Data = nullptr;
    CharacterList* Crew = nullptr;
    ItemList* Items = nullptr;
};

// Plays the game by taps on the screens' widgets and props, as a player would, by a fixed
// rule: the menu's "Survival only"; each day the journal, then on the event window's cards
// the card at position (day + event index) among the ones that can be picked (shown and not
// dimmed) and the accept; at each member's rations, every item that raises a need of theirs
// below 0.6 or removes a status they have; then the day display's end of day. Opted in, it also
// plans one workshop job a day, and with expeditions on, one expedition whenever the bay takes
// a plan (see PlanExpedition); it can also leave the captain unfed, and answer yes on named events.
class SurvivalAutopilot {
public:
    SurvivalAutopilot(CampaignRun& run, const SurvivalAutopilotLinks& links);

    // From the start of the game to the first day of a survival-only run, under the
    // captain first shown or the one '>' picks.
    void StartSurvivalFromMenu(bool secondCaptain = false);
    // The main menu, loaded and ready for taps.
    void OpenMenu();
    void PlayDay();
    // After the rations, while the workshop is idle: craft the list entry of this name (the
    // item's name term), by taps, when it can be made. Off unless a test asks for it.
    void CraftWhenIdle(std::string entry) { _craftEntry = std::move(entry); }
    // Ends the day and runs the night to its day-started layer.
    void EndDay();
    // Off by default, so that the runs of other tests keep their days.
    void SetSendsExpeditions(bool sends) { _sendsExpeditions = sends; }
    // The captain's rations window is left shut: she starves.
    void SetFeedsCaptain(bool feeds) { _feedsCaptain = feeds; }
    // On these events' days the first yes card is picked, where one can be.
    void AnswerYesTo(std::set<std::string> events) { _answerYes = std::move(events); }

    StationScene& Screen() { return _screen; }
    // Throw EngineException when the prop is not drawn or the widget not shown.
    void TapProp(const std::string& prop);
    void TapWidget(const std::string& window, const std::string& path);

private:
    void ReadJournal();
    void PickCard();
    void Ration();
    void RationMember(int slot);
    void PlanExpedition();
    void TapFirstShown(const std::string& window, const std::string& group);
    const IItem* RowItem(int slot, int row) const;
    void PlanCrafting();
    bool Shown(const std::string& window, const std::string& path) const;

    CampaignRun& _run;
    StationScene _screen;
    SurvivalAutopilotLinks _links;
    std::string _craftEntry;
    bool _sendsExpeditions = false;
    bool _feedsCaptain = true;
    std::set<std::string> _answerYes;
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
