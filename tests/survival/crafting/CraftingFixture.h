/*
 * Sets up a campaign with a workshop on a temporary folder and gives tests short ways to its
 * assets. A test starts or continues a game, calls AddManager so that the nights have a workshop
 * manager, enters a job with Plan and ends the day. Restart replaces the run but keeps the folder,
 * so saves carry over. References taken from the old run are invalid after it and have to be
 * fetched again.
 */
#pragma once

#include "graph/variables/GlobalVariables.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "support/CampaignRun.h"
#include "support/TempFolder.h"
#include "survival/crafting/CraftingData.h"
#include "survival/crafting/CraftingManager.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemManager.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/scheduler/Scheduler.h"
#include "survival/systems/ShipSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>
#include <string>

namespace quelvar::testing {

// Stands for the workshop window: its two night steps only count.
class WorkshopWindowStandIn : public platform::Component {
public:
    void RepairCrafting() { ++Repairs; }
    void ResetCraftingView() { ++Resets; }
    int Repairs = 0;
    int Resets = 0;
};

// A component whose pipeline step does what the test gives it, once.
class OneNightStep : public platform::Component {
public:
    explicit OneNightStep(std::function<void()> step) : _step(std::move(step)) {}
    void Run() {
        // The step is taken out before it is called, so on later nights the component is still
        // registered but does nothing.
        if (auto step = std::exchange(_step, nullptr)) step();
    }

private:
    std::function<void()> _step;
};

// The fixture campaign with its workshop (tests/fixtures/campaign/assets/workshop.json):
// a drill and a gel to work on, a scanner, and the store at chemical 990, mineral 4, power 10.
class CraftingCampaignTest : public ::testing::Test {
protected:
    CraftingCampaignTest() { run.emplace(folder.Path()); }
    // On a failure, prints the log entries that are not plain information, while the run that owns
    // the log still exists.
    ~CraftingCampaignTest() override {
        if (HasFailure())
            for (const auto& entry : run->log.Entries())
                if (entry.Level != platform::LogLevel::Info) std::cerr << entry.Text << "\n";
    }

    CampaignRun& Run() { return *run; }
    // Needs the survival scene to be loaded, as the result of the search is dereferenced directly.
    platform::Scene& SurvivalScene() { return *Run().engine.Scenes().FindScene("Survival"); }

    // The scene's workshop manager; a stand-in window's where the scene has none.
    CraftingManager& AddManager() {
        // A manager that is already there is returned as it is, so repeated calls do not add a
        // second one.
        if (auto* existing = CraftingManager::Instance()) return *existing;
        auto& object = SurvivalScene().CreateObject("Workshop");
        auto& window = object.AddComponent<WorkshopWindowStandIn>();
        CraftingManagerLinks links;
        links.Workshop = &Workshop();
        links.EndOfDay = &Pipeline();
        links.Scheduler = &Run().Get<Scheduler>("scheduler");
        links.AvailableResources = &Store();
        links.RepairCrafting =
            platform::Delegate<void()>::Bind<&WorkshopWindowStandIn::RepairCrafting>(window);
        links.ResetCraftingView =
            platform::Delegate<void()>::Bind<&WorkshopWindowStandIn::ResetCraftingView>(window);
        return object.AddComponent<CraftingManager>(std::move(links));
    }

    // Runs the step once, at the given layer and order of the next night. Whatever the step
    // captures must live until then.
    void AddNightStep(std::string_view layer, int order, std::function<void()> step) {
        auto& component = SurvivalScene().CreateObject("Step").AddComponent<OneNightStep>(std::move(step));
        Pipeline().RegisterOnEndOfDay(EndOfDayListenerList::OnEndOfDay::Bind<&OneNightStep::Run>(component),
                                      layer, order, "test");
    }

    // What the workshop screen leaves once the player has confirmed a job.
    void Plan(EPlannedCraftingAction action, IItem* item, ShipSystem* system = nullptr) {
        // The job has to be set before the lock, because the amounts to reserve come from it.
        auto& data = Workshop().RuntimeData();
        data.PlannedCraftingActionData = {action, item, system};
        data.LockCraftingResources(Store());
        data.IsPlanned = true;
        // An item that is recycled, repaired or upgraded is locked for the job. A crafted one is
        // the product and stays free, and a system's job has no item.
        if (item && action != EPlannedCraftingAction::CRAFT) item->Lock();
    }

    // The old run is destroyed before the new one is built, so two games do not use the folder at
    // the same time.
    void Restart() {
        run.reset();
        run.emplace(folder.Path());
    }

    CraftingData& Workshop() { return Run().Get<CraftingData>("system_crafting"); }
    PlayerResources& Store() { return Run().Get<PlayerResources>("player_resources"); }
    EndOfDayListenerList& Pipeline() { return Run().Get<EndOfDayListenerList>("pipeline"); }
    IItem& Drill() { return Run().Get<IItem>("asset_drill"); }
    IItem& Gel() { return Run().Get<IItem>("asset_gel"); }
    ShipSystem& Scanner() { return Run().Get<ShipSystem>("system_scanner"); }
    int Counter(const char* guid) { return Run().Get<GlobalIntVariable>(guid).Value; }
    int Amount(const char* resource) { return Store().GetResourceValue(Run().Get<Resource>(resource)); }
    // Takes the resource's id, such as "resource_mineral", while Amount takes the asset's guid,
    // such as "res_mineral". The store must hold the resource.
    int Reserved(std::string_view resourceId) {
        return Store().GetGameResourceById(resourceId)->PlannedUse();
    }

    // Declared before the run, so it is created first and removed only after the run is gone.
    TempFolder folder;
    std::optional<CampaignRun> run;
};

} // namespace quelvar::testing
