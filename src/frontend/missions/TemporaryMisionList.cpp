/*
 * Builds a plain list of mission buttons. Awake makes a button for each mission and hands it to a
 * child object's LoadMission component, whose Start wires the click and the translated title. A
 * click then runs the shared mission start in its plain form.
 */
#include "frontend/missions/TemporaryMisionList.h"

#include "outcomes/missions/Mission.h"
#include "platform/l10n/Localization.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace quelvar {

namespace {

platform::Label* FirstLabel(platform::Widget& widget) {
    if (auto* label = dynamic_cast<platform::Label*>(&widget)) return label;
    for (const auto& child : widget.Children()) {
        if (auto* label = FirstLabel(*child)) return label;
    }
    return nullptr;
}

} // namespace

void LoadMission::Start() {
    if (!_button) return;
    // The button may outlive this component, so the listener holds a weak reference.
    const platform::Weak<LoadMission> self(this);
    _button->OnClick.AddListener([self] {
        if (self) self->LoadGameMission();
    });
    if (auto* label = FirstLabel(*_button)) {
        const auto& term = _mission.MissionName().Term;
        label->Text = platform::Localization::Instance().GetTranslation(term).value_or(term);
    }
}

void LoadMission::LoadGameMission() {
    StartMissionRun(_mission, _links, MissionStartKind::Plain);
}

void TemporaryMisionList::Awake() {
    if (!_missionList || !_buttonTemplate || !_container) return;
    const auto medals = PlayerMedals();
    size_t index = 0;
    for (auto* mission : _missionList->Missions()) {
        // Skipped before the index advances: missions A, null, B get buttons 0 and 1.
        if (!mission) continue;
        auto& button = _buttonTemplate(*_container, index++);
        button.Interactable = mission->IsUnlocked(medals);
        Object()
            .CreateChild(mission->Name())
            .AddComponent<LoadMission>(*mission, platform::Weak<platform::Button>(&button), Links);
    }
}

} // namespace quelvar
