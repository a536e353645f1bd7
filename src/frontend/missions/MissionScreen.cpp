/*
 * Builds the mission screen's objects and widgets and wires them to the mission controllers. The
 * MissionManagerData comes first because the carousel and the description arrows share it. The
 * description is built before those two, which point to it, and before the quick start, which
 * copies its start links. Choosing in the carousel refreshes the description, while the
 * description arrows change the mission at once and then recentre the carousel. Listeners hold
 * weak handles and do nothing once their target is gone.
 */
#include "frontend/missions/MissionScreen.h"

#include "core/content/ContentManager.h"
#include "core/flow/SceneSettings.h"
#include "core/flow/ScreenWidgets.h"
#include "core/save/SaveEvent.h"
#include "frontend/missions/MedalCounterController.h"
#include "frontend/missions/MissionChangeController.h"
#include "frontend/missions/MissionDescriptionPanel.h"
#include "frontend/missions/MissionPanelController.h"
#include "frontend/missions/MissionSlotController.h"
#include "frontend/missions/TemporaryMisionList.h"
#include "frontend/tooltips/MenuAchievements.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/missions/Mission.h"
#include "outcomes/missions/MissionManager.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayer.h"
#include "survival/crew/CharacterList.h"
#include "survival/scheduler/Scheduler.h"

#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr const char* SCENE_FILE = "Menu";
constexpr Color SHADE{8, 10, 24, 255};
constexpr Color FRAME_COLOR{24, 30, 56, 255};
constexpr Color LOCK_SHADE{0, 0, 0, 170};
constexpr Color WHITE{255, 255, 255, 255};
constexpr Color CENTRE_MARK{230, 170, 60, 255};
constexpr float SLOT_WIDTH = 300;
constexpr float SLOT_HEIGHT = 200;
// Leaves a gap of 30 between slots that are 300 wide.
constexpr float SLOT_STEP = 330;
constexpr float SLOT_TOP = 150;
constexpr float GOAL_ROW = 64;
// Beside the description panel; the quick start between the heading and the medal counters.
constexpr Rect HEADING{160, 40, 400, 80};
// The description panel spans x 160 to 1760, so both arrows keep 20 from it: this one ends at 140
// and the other begins at 1780.
constexpr Rect DESCRIPTION_BACK{60, 700, 80, 100};
constexpr Rect DESCRIPTION_FORTH{1780, 700, 80, 100};
constexpr Rect QUICK_START_TITLE{500, 40, 150, 80};
constexpr Rect QUICK_START_ROW{660, 50, 560, 60};
// Each button is 16 narrower than the step, so three take 3 * 186 - 16 = 542 of the row's 560.
constexpr float QUICK_START_STEP = 186;

// What a caller needs from a new slot: the controller to fill with a mission and the frame to
// listen to for taps.
struct SlotParts {
    MissionSlotController& Slot;
    Button& Frame;
};

// The picture, its lock overlay with the first requirement's medal and count.
SlotParts AddSlot(SceneObject& object, Widget& parent, const std::string& name, Rect rect) {
    // The controller sits on the scene object while the widgets hang under the parent; the
    // pointers set below are what joins them.
    auto& slot = object.AddComponent<MissionSlotController>();
    auto& frame = parent.AddChild<Button>(name, rect);
    frame.Color = FRAME_COLOR;
    // Inset by 4 on each side so that the frame's colour shows as a border: a slot of 300 by 200
    // gets a picture of 292 by 192.
    auto& image = frame.AddChild<Image>("Image", Rect{4, 4, rect.Width - 8, rect.Height - 8});
    slot._missionImage = &image;
    auto& lock = frame.AddChild<Image>("Locked", Rect{0, 0, rect.Width, rect.Height});
    lock.Sprite = ContentManager::GetSprite("mission_lock");
    // A found sprite keeps its own colours under the white tint; without one, a translucent black
    // darkens the picture, so a locked mission still looks different.
    lock.Color = lock.Sprite ? WHITE : LOCK_SHADE;
    // Medal and count sit side by side about the middle: in a slot of 300 by 200 the medal covers
    // x 60 to 140 and the count begins at 150.
    auto& medal = lock.AddChild<Image>("Medal", Rect{rect.Width / 2 - 90, rect.Height / 2 - 40, 80, 80});
    slot._medalImage = &medal;
    auto& count = lock.AddChild<Label>("Count", Rect{rect.Width / 2, rect.Height / 2 - 40, 100, 80});
    count.Style.FontSize = 44;
    count.Style.Vertical = VerticalAlignment::Middle;
    slot._medalCount = &count;
    slot._lockedMission = &lock;
    lock.Visible = false;
    // A tap on the picture is the frame's.
    for (Widget* cover :
         {static_cast<Widget*>(&image), static_cast<Widget*>(&lock), static_cast<Widget*>(&medal)})
        cover->BlocksPointer = false;
    return {slot, frame};
}

// The description panel calls this for each goal row it does not have yet. Rows stack downwards by
// index, so row 2 begins at y 128, and four rows take 256 of the holder's 260.
MissionGoalController MakeGoalEntry(Widget& holder, size_t index) {
    MissionGoalController entry;
    auto& row =
        holder.AddChild<Widget>("Goal" + std::to_string(index),
                                Rect{0, static_cast<float>(index) * GOAL_ROW, holder.Rect.Width, GOAL_ROW});
    entry.Root = &row;
    // Both medal images are centred on (28, 32), so changing between the 56 and the 40 wide one
    // does not shift the medal.
    entry._medalImageMain = &row.AddChild<Image>("MedalMain", Rect{0, 4, 56, 56});
    entry._medalImageSecondary = &row.AddChild<Image>("MedalSecondary", Rect{8, 12, 40, 40});
    auto& name = row.AddChild<Label>("Name", Rect{72, 0, holder.Rect.Width - 72, GOAL_ROW});
    name.Style.FontSize = 32;
    name.Style.Vertical = VerticalAlignment::Middle;
    entry._goalName = &name;
    return entry;
}

MissionManagerData* AddMissionManager(Scene& scene, const AssetDatabase& assets) {
    const SceneSettings file(SCENE_FILE, "MissionManager");
    auto* data = file.Asset<MissionManagerData>(assets, "_missionManagerData");
    // A manager that already exists is kept, so building the screen again does not add a second
    // one; the data is returned either way because the controllers need it.
    if (!MissionManager::Instance())
        scene.CreateObject("MissionManager")
            .AddComponent<MissionManager>(data, file.Asset<Scheduler>(assets, "_scheduler"));
    return data;
}

MissionPanelController& BuildCarousel(SceneObject& screen, Widget& layer, MissionManagerData* data,
                                      MissionDescriptionPanelController& description) {
    auto& object = screen.CreateChild("MissionPanel");
    auto& panel = object.AddComponent<MissionPanelController>();
    panel._missionManagerData = data;
    const Weak<MissionPanelController> target(&panel);
    // Five slots span four steps and one width, 4 * 330 + 300 = 1620, so a layer 1920 wide puts
    // the first slot at 150. The fours here and at the forward arrow go with SLOT_COUNT = 5.
    const float left = (layer.Rect.Width - (SLOT_STEP * 4 + SLOT_WIDTH)) / 2;
    // Added before the slots and 8 larger on each side, so it shows as a rim round the centre
    // slot. The 2 has to stay equal to MissionPanelController::CENTER_INDEX, or the mark would
    // frame a mission that is not the choice.
    auto& mark = layer.AddChild<Image>(
        "CentreMark", Rect{left + 2 * SLOT_STEP - 8, SLOT_TOP - 8, SLOT_WIDTH + 16, SLOT_HEIGHT + 16});
    mark.Color = CENTRE_MARK;
    for (int k = 0; k < MissionPanelController::SLOT_COUNT; ++k) {
        const std::string name = "Slot" + std::to_string(k);
        auto& slotObject = object.CreateChild(name);
        const auto parts =
            AddSlot(slotObject, layer, name,
                    Rect{left + static_cast<float>(k) * SLOT_STEP, SLOT_TOP, SLOT_WIDTH, SLOT_HEIGHT});
        panel._missionSlotControllers[static_cast<size_t>(k)] = &parts.Slot;
        // A tap only brings the mission to the centre; it becomes current with the Choose button.
        parts.Frame.OnClick.AddListener([target, tapped = Weak<MissionSlotController>(&parts.Slot)] {
            if (target && tapped) target->SetMissionOnCenter(*tapped);
        });
    }
    auto& title =
        layer.AddChild<Label>("CarouselTitle", Rect{0, SLOT_TOP + SLOT_HEIGHT + 16, layer.Rect.Width, 70});
    title.Style.FontSize = 48;
    title.Style.Horizontal = HorizontalAlignment::Center;
    panel._missionTitle = &title;
    // Ends 30 before the first slot, as the forward arrow begins 30 after the last: with the first
    // slot at 150, the arrows cover 20 to 120 and 1800 to 1900.
    AddTextButton(object, layer, "Back", Rect{left - 130, SLOT_TOP + 50, 100, 100}, "MISSIONS_PREVIOUS")
        .OnClick.AddListener([target] {
            if (target) target->CycleMissionBack();
        });
    AddTextButton(object, layer, "Forth",
                  Rect{left + 4 * SLOT_STEP + SLOT_WIDTH + 30, SLOT_TOP + 50, 100, 100}, "MISSIONS_NEXT")
        .OnClick.AddListener([target] {
            if (target) target->CycleMissionForth();
        });
    // Spans y 446 to 526, between the title, which ends at 436, and the description panel at 560.
    AddTextButton(object, layer, "Choose",
                  Rect{(layer.Rect.Width - 360) / 2, SLOT_TOP + SLOT_HEIGHT + 96, 360, 80}, "MISSIONS_CHOOSE")
        .OnClick.AddListener([target] {
            if (target) target->SetCurrentMission();
        });
    // The carousel knows the description only through this callback, which runs once the new
    // mission is stored.
    panel.OnCurrentMissionChanged = [shown = Weak<MissionDescriptionPanelController>(&description)] {
        if (shown) shown->SetCurrentMissionDescription();
    };
    return panel;
}

// Arrows beside the description page through the missions; the carousel follows.
void BuildDescriptionArrows(SceneObject& screen, Widget& layer, MissionManagerData* data,
                            MissionDescriptionPanelController& description,
                            MissionPanelController& carousel) {
    auto& object = screen.CreateChild("MissionChange");
    auto& change = object.AddComponent<MissionChangeController>();
    change._missionDescriptionPanel = &description;
    change._missionManagerData = data;
    // The outer lambda may capture by reference because it is used only within this function. The
    // listener outlives it and so takes its weak handles and the step by value.
    const auto wire = [&](const char* name, Rect rect, const char* term, int step) {
        AddTextButton(object, layer, name, rect, term)
            .OnClick.AddListener([target = Weak<MissionChangeController>(&change),
                                  shown = Weak<MissionPanelController>(&carousel), step] {
                if (!target) return;
                if (step > 0)
                    target->CycleMissionForth();
                else
                    target->CycleMissionBack();
                if (!shown) return;
                // The carousel looks up the current mission, so this has to follow the cycle
                // above; before it, the old mission would be centred. The index change does not
                // redraw by itself, hence the second call.
                shown->SetIndexOnActiveMission();
                shown->UpdateMissionDisplay();
            });
    };
    wire("DescriptionBack", DESCRIPTION_BACK, "MISSIONS_PREVIOUS", -1);
    wire("DescriptionForth", DESCRIPTION_FORTH, "MISSIONS_NEXT", 1);
}

// A row of plain buttons, one per mission of the list, each starting its mission at once.
void BuildQuickStart(SceneObject& screen, Widget& layer, const AssetDatabase& assets,
                     const MissionStartLinks& links) {
    const SceneSettings file(SCENE_FILE, "TemporaryMisionList");
    auto* missions = file.Asset<MissionList>(assets, "_missionList");
    // Leaves before the title is added, so that no heading stands over an empty row.
    if (!missions) return;
    AddText(screen, layer, "QuickStartTitle", QUICK_START_TITLE, "MISSIONS_QUICK_START", 24);
    auto& row = layer.AddChild<Widget>("QuickStart", QUICK_START_ROW);
    auto& object = screen.CreateChild("QuickStart");
    auto& list = object.AddComponent<TemporaryMisionList>();
    list._missionList = missions;
    list._container = &row;
    // This is a copy, so the links have to be filled in before this function is called; later
    // changes to the description's links do not reach the list.
    list.Links = links;
    list._buttonTemplate = [&object](Widget& container, size_t index) -> Button& {
        const Rect rect{static_cast<float>(index) * QUICK_START_STEP, 0, QUICK_START_STEP - 16,
                        container.Rect.Height};
        auto& button = container.AddChild<Button>("Mission" + std::to_string(index), rect);
        button.Color = BUTTON_COLOR;
        auto& label = button.AddChild<Label>("Text", Rect{0, 0, rect.Width, rect.Height});
        label.Style.FontSize = 22;
        label.Style.Horizontal = HorizontalAlignment::Center;
        label.Style.Vertical = VerticalAlignment::Middle;
        // Lets a tap on the text reach the button, which the label covers completely.
        label.BlocksPointer = false;
        return button;
    };
}

MissionDescriptionPanelController& BuildDescription(SceneObject& screen, Widget& layer,
                                                    const AssetDatabase& assets) {
    const SceneSettings file(SCENE_FILE, "MissionScreen");
    auto& object = screen.CreateChild("Description");
    auto& description = object.AddComponent<MissionDescriptionPanelController>();
    // These links go to StartMissionRun when the mission is started, and the quick start receives
    // the same set.
    description.Links.SurvivalSaveEvent = file.Asset<SaveEvent>(assets, "_survivalSaveEvent");
    description.Links.Characters = file.Asset<CharacterList>(assets, "_characterList");
    description.Links.OnlySurvival = file.Asset<GlobalBoolVariable>(assets, "_onlySurvival");
    description.Links.PreviousCaptain = file.Asset<GlobalIntVariable>(assets, "_previousCaptain");
    file.Read("_masterBus", description.Links.MasterBus);
    file.Read("_mainObjectiveTerm", description._mainObjectiveTerm.Term);
    file.Read("_challengeObjectiveTerm", description._challengeObjectiveTerm.Term);

    auto& frame = layer.AddChild<Image>("DescriptionPanel", Rect{160, 560, 1600, 380});
    frame.Color = FRAME_COLOR;
    // Only the controller is kept: this picture shows the current mission, and its frame gets no
    // listener.
    description._missionSlot =
        &AddSlot(object.CreateChild("Picture"), frame, "Picture", Rect{30, 30, 390, 260}).Slot;
    auto& title = frame.AddChild<Label>("Title", Rect{450, 20, 520, 60});
    title.Style.FontSize = 44;
    title.Style.Bold = true;
    description._missionTitle = &title;
    auto& text = frame.AddChild<Label>("Text", Rect{450, 90, 520, 270});
    text.Style.FontSize = 30;
    text.Wrap = true;
    description._missionDescription = &text;
    description._missionGoalsHolder = &frame.AddChild<Widget>("Goals", Rect{1000, 20, 570, 260});
    description._missionGoalTemplate = MakeGoalEntry;
    auto& start = AddTextButton(object, frame, "Start", Rect{1210, 290, 360, 70}, "MISSIONS_START");
    description._startButton = &start;
    start.OnClick.AddListener([target = Weak<MissionDescriptionPanelController>(&description)] {
        if (target) target->StartMission();
    });
    return description;
}

void BuildMedalCounters(SceneObject& screen, Widget& layer, const AssetDatabase& assets) {
    // One counter is built for each medal in the scene's list, so an empty list builds none.
    const auto medals = SceneSettings(SCENE_FILE, "MissionScreen").AssetList<Medal>(assets, "_medalCounters");
    for (size_t i = 0; i < medals.size(); ++i) {
        const std::string name = "MedalCounter" + std::to_string(i);
        auto& counter = screen.CreateChild(name).AddComponent<MedalCounterController>();
        counter._medal = medals[i];
        // Counters run from right to left: the first begins at 1460, the second at 1220 and the
        // third at 980, with 20 between them.
        auto& row = layer.AddChild<Widget>(name, Rect{1460 - static_cast<float>(i) * 240, 40, 220, 80});
        counter._medalImage = &row.AddChild<Image>("Icon", Rect{0, 0, 80, 80});
        // Aligned right and ending at 150, where the maximum begins, so that the two labels read
        // as one figure.
        auto& current = row.AddChild<Label>("Current", Rect{90, 0, 60, 80});
        current.Style.Horizontal = HorizontalAlignment::Right;
        auto& maximum = row.AddChild<Label>("Max", Rect{150, 0, 70, 80});
        for (auto* label : {&current, &maximum}) {
            label->Style.FontSize = 40;
            label->Style.Vertical = VerticalAlignment::Middle;
        }
        counter._currentAmount = &current;
        counter._maxAmount = &maximum;
    }
}

} // namespace

// Returns the screen still inactive; the caller opens it by activating the object.
SceneObject& BuildMissionScreen(Scene& scene, const AssetDatabase& assets) {
    auto* data = AddMissionManager(scene, assets);
    auto& screen = scene.CreateObject("MissionScreen");
    // Built inactive: its controllers are first enabled when the screen opens, fully wired.
    screen.SetActive(false);
    auto& layer = screen.AddComponent<UiLayer>("MissionScreen", ScreenLayers::SCENE + 4).Root();
    // The shade takes every tap the screen's controls do not.
    layer.AddChild<Button>("Shade", layer.Rect).Color = SHADE;
    AddText(screen, layer, "Heading", HEADING, "MISSIONS_TITLE", 56);
    auto& description = BuildDescription(screen, layer, assets);
    auto& carousel = BuildCarousel(screen, layer, data, description);
    BuildDescriptionArrows(screen, layer, data, description, carousel);
    BuildQuickStart(screen, layer, assets, description.Links);
    BuildMedalCounters(screen, layer, assets);
    BuildAchievementsRow(screen, layer, assets);
    AddTextButton(screen, layer, "Close", Rect{160, 960, 300, 80}, "MISSIONS_BACK")
        .OnClick.AddListener([self = Weak<SceneObject>(&screen)] {
            // Closing only deactivates the screen. Opening it again enables the same controllers,
            // whose OnEnable looks up the current mission afresh.
            if (self) self->SetActive(false);
        });
    return screen;
}

} // namespace quelvar
