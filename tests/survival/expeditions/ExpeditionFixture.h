#pragma once

#include "graph/variables/GlobalVariables.h"
#include "support/CampaignRun.h"
#include "support/TempFolder.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/decks/PlanetDeck.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/expeditions/ExpeditionDestination.h"
#include "survival/expeditions/ExpeditionManager.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/IItem.h"
#include "survival/items/Item.h"
#include "survival/systems/SuitData.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <vector>

namespace quelvar::testing {

// The fixture campaign with its planets (tests/fixtures/campaign/assets/expeditions.json):
// planet_one's map holds the cave (trip of 3 nights, gas, a knife to find), the
// ridge (bay level 2), the lake (1 night; its return evaluation leaves the member
// critical, which forbids the way back) and the locked pit (0 nights);
// planet_two's holds the dune.
class ExpeditionCampaignTest : public ::testing::Test {
public:
    ExpeditionCampaignTest() { run.emplace(folder.Path()); }
    ~ExpeditionCampaignTest() override {
        if (HasFailure())
            for (const auto& entry : run->log.Entries())
                if (entry.Level != platform::LogLevel::Info) std::cerr << entry.Text << "\n";
    }

    CampaignRun& Run() { return *run; }

    // A new run with three aboard, the bay working and the station at planet_one.
    void StartOnPlanet(const char* planet = "planet_one", int crew = 3) {
        Run().StartNewGame(crew);
        Bay().SetIsAvailable(true);
        Planet(planet).SetActive(true);
    }

    // What the planning screen leaves once the player has accepted.
    void Plan(const char* destination, Character& member, std::vector<IItem*> items) {
        auto& plan = Bay().RuntimeData().PlannedExpeditionData;
        plan.ChosenDestination = &Destination(destination);
        plan.ExpeditionCharacter = &member;
        member.Lock();
        for (auto* item : items)
            item->Lock();
        plan.ExpeditionItems = std::move(items);
        Bay().RuntimeData().IsPlanned = true;
    }

    void Restart() {
        run.reset();
        run.emplace(folder.Path());
    }

    ExpeditionManager& Manager() { return *ExpeditionManager::Instance(); }
    ExpeditionData& Bay() { return Run().Get<ExpeditionData>("system_expedition"); }
    SuitData& Suit() { return Run().Get<SuitData>("system_suit"); }
    PlanetDeck& Planet(const char* guid) { return Run().Get<PlanetDeck>(guid); }
    ExpeditionDestination& Destination(const char* guid) { return Run().Get<ExpeditionDestination>(guid); }
    Character& Bo() { return Run().Get<Character>("char_bo"); }
    Item& Knife() { return Run().Get<Item>("asset_knife"); }
    ConsumableRemedium& Soup() { return Run().Get<ConsumableRemedium>("asset_soup"); }
    int Counter(const char* guid) { return Run().Get<GlobalIntVariable>(guid).Value; }
    bool Away(Character& member) { return member.RuntimeData().HasStatus("status_onexpedition"); }
    bool Missing(Character& member) { return member.RuntimeData().IsMissing(); }

    TempFolder folder;
    std::optional<CampaignRun> run;
};

} // namespace quelvar::testing
