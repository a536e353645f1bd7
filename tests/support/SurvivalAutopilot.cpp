#include "support/SurvivalAutopilot.h"

#include "platform/errors/EngineException.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "station/event/EventView.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/ItemList.h"
#include "survival/items/Remedium.h"
#include "survival/rationing/RationingManager.h"
#include "survival/scheduler/SchedulerManager.h"

#include <algorithm>

namespace quelvar::testing {

namespace {

// A member is fed what raises a need of theirs that is below this.
constexpr float NEED_TO_RATION = 0.6f;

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

void SurvivalAutopilot::PlayDay() const {
    PickCard();
    Ration();
}

void SurvivalAutopilot::PickCard() const {
    auto* window = platform::FindFirst<EventView>();
    if (!window) throw platform::EngineException("the survival scene has no event window");
    auto& cards = window->Cards();
    std::vector<ChoiceCardController*> enabled;
    for (int32_t position = 0; position < ChoiceCardsController::CARD_COUNT; ++position)
        if (cards.Card(position).Enabled()) enabled.push_back(&cards.Card(position));
    if (!enabled.empty()) {
        const auto turn = static_cast<size_t>(_links.Data->CurrentDay +
                                              SchedulerManager::Instance()->GetCurrentSurvivalEventIndex());
        cards.SetCurrentChoice(*enabled[turn % enabled.size()]);
    }
    window->OnAcceptButtonPressed();
}

void SurvivalAutopilot::Ration() const {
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
