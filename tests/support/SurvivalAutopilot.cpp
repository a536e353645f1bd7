#include "support/SurvivalAutopilot.h"

#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/ItemList.h"
#include "survival/items/Remedium.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/rationing/RationingManager.h"
#include "survival/scheduler/SchedulerManager.h"

#include <algorithm>

namespace quelvar::testing {

namespace {

// A member is fed what raises a need of theirs that is below this.
constexpr float NEED_TO_RATION = 0.6f;
// After the event window keeps the picked card (PreEventSystems 1) and the
// report graphs have read it; the window's own reset sits here.
constexpr int CARD_RESET_ORDER = 2;

template <typename Item> bool Helps(const Item& item, const RuntimeCharacterData& member) {
    for (const Influence& influence : item.GetInfluencesForCurrentLevel().Influences()) {
        const auto* need = influence.Need() ? member.GetNeedById(influence.Need()->Id()) : nullptr;
        if (need && influence.Value() > 0 && need->Value() < NEED_TO_RATION) return true;
    }
    return std::ranges::any_of(item.StaticData().RemoveStatuses(), [&member](const CharacterStatus* status) {
        return status && member.HasStatus(status->Id());
    });
}

} // namespace

SurvivalAutopilot::SurvivalAutopilot(const SurvivalAutopilotLinks& links)
    : _links(links),
      _cards(ChoiceCardsLinks{
          links.Data, links.Resources,
          platform::Delegate<void(int32_t)>::Bind<&SurvivalAutopilot::RecordDaysChoice>(*this)}) {}

void SurvivalAutopilot::Start() {
    _links.Pipeline->RegisterOnEndOfDay(
        EndOfDayListenerList::OnEndOfDay::Bind<&SurvivalAutopilot::ResetCards>(*this),
        EndOfDayListenerList::PREPARE_SYSTEM_LAYER, CARD_RESET_ORDER, "autopilot");
    QuelvarEventManager::Instance()->AttachEventView(*this, LifetimeToken());
}

void SurvivalAutopilot::PlayDay() {
    PickCard();
    Ration();
}

void SurvivalAutopilot::AddContent(const EventContentData& content) {
    _shown.push_back(content.ShownText());
}

void SurvivalAutopilot::SetChoiceContent() {
    _cards.SetYesNoCards(std::nullopt, std::nullopt);
}

void SurvivalAutopilot::RecordDaysChoice(int32_t choice) {
    QuelvarEventManager::Instance()->SetDaysChoiceForStarlog(
        choice, SchedulerManager::Instance()->GetCurrentSurvivalEventIndex());
}

void SurvivalAutopilot::PickCard() {
    std::vector<ChoiceCardController*> enabled;
    for (int32_t position = 0; position < ChoiceCardsController::CARD_COUNT; ++position)
        if (_cards.Card(position).Enabled()) enabled.push_back(&_cards.Card(position));
    if (!enabled.empty()) {
        const auto turn = static_cast<size_t>(_links.Data->CurrentDay +
                                              SchedulerManager::Instance()->GetCurrentSurvivalEventIndex());
        _cards.SetCurrentChoice(*enabled[turn % enabled.size()]);
    }
    _cards.AcceptChoice();
}

void SurvivalAutopilot::Ration() {
    auto* rationing = platform::FindFirst<RationingManager>();
    if (!rationing) return;
    const auto ration = [&](IItem& item, int index, bool helps) {
        const Character& member = *_links.Crew->CharactersInGame()[static_cast<size_t>(index)];
        if (helps && rationing->CanItemBeRationedToCharacter(item, index) &&
            rationing->IsItemAvailableForRationing(&item) &&
            !rationing->IsItemRationedForCharacter(item, member))
            rationing->CharacterRationed(index, item);
    };
    for (int index = 0; index < _links.Crew->GetCharacterCount(); ++index) {
        const auto& member = _links.Crew->CharactersInGame()[static_cast<size_t>(index)]->RuntimeData();
        if (!member.IsAlive()) continue;
        for (ConsumableRemedium* item : _links.Items->GetConsumableRemedies())
            ration(*item, index, Helps(*item, member));
        for (Remedium* item : _links.Items->GetRemedies())
            ration(*item, index, Helps(*item, member));
    }
}

OnSurvivalSceneLoaded::OnSurvivalSceneLoaded(platform::SceneManager& scenes,
                                             std::function<void(platform::Scene&)> action)
    : _scenes(&scenes), _action(std::move(action)) {
    scenes.AddSceneLoadedHandler(Handler());
}

OnSurvivalSceneLoaded::~OnSurvivalSceneLoaded() {
    _scenes->RemoveSceneLoadedHandler(Handler());
}

platform::SceneLoadedHandler OnSurvivalSceneLoaded::Handler() {
    return platform::SceneLoadedHandler::Bind<&OnSurvivalSceneLoaded::Loaded>(*this);
}

void OnSurvivalSceneLoaded::Loaded(platform::Scene& scene, platform::LoadSceneMode) {
    if (scene.Name() == "Survival") _action(scene);
}

} // namespace quelvar::testing
