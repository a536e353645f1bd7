/*
 * Fills the paper that sums up a workshop job and slides it in and out. SetContent picks the
 * planned or the ongoing job from the workshop's runtime data and writes its cost to the icons and
 * slots. The animation controller calls it before showing the paper, then sets a bool on the
 * animator, and CustomUpdate turns the animator's state into the paper's position. Show slides;
 * SetVisible with force jumps. Widgets are held weakly, so a destroyed one is skipped.
 */
#include "station/workshop/CraftingSummary.h"

#include "core/content/ContentManager.h"
#include "platform/animation/Animator.h"
#include "platform/errors/EngineException.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/FadedGroup.h"
#include "station/workshop/LengthsRanges.h"
#include "survival/crafting/CraftingData.h"
#include "survival/items/IItem.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr Color PAPER{236, 226, 196, 255};
constexpr Color INK{50, 40, 30, 255};
constexpr size_t SLOT_COUNT = 3;

// The job must name a target, since System is dereferenced unchecked when there is no item;
// SetContent tests this first.
std::optional<Sprite> IconOf(const OngoingCraftingActionData& job) {
    if (job.Item) return job.Item->BaseStaticData().IconJournal();
    return job.System->Icon();
}

} // namespace

void CraftingSummaryController::SummarySlotController::SetActive(bool active) const {
    if (auto* slot = _slotTransform.Get()) slot->Visible = active;
}

void CraftingSummaryController::SummarySlotController::SetTextAndIcon(std::optional<Sprite> sprite,
                                                                      std::string text) const {
    if (auto* icon = _icon.Get()) icon->Sprite = std::move(sprite);
    if (auto* label = _text.Get()) label->Text = std::move(text);
}

void CraftingSummaryController::SetContent(bool temporaryCard) {
    const auto& data = _links.Workshop->RuntimeData();
    const OngoingCraftingActionData* job = nullptr;
    // A planned job wins over one in progress. temporaryCard matters while a target is chosen but
    // not confirmed, when IsPlanned is still false.
    if (data.IsPlanned || temporaryCard) {
        job = &data.PlannedCraftingActionData;
    } else if (data.IsOngoing) {
        job = &data.OngoingCraftingActionData;
    } else {
        throw EngineException(
            "Current crafting data is null but SetContent() method was invoked! That's an error,");
    }
    if (!job->NamesTarget())
        throw EngineException(
            "Both System and Item are null so there is nothing to set in SetContent() for summary paper.");
    if (auto* icon = _links.ItemIcon.Get()) icon->Sprite = IconOf(*job);
    const auto action = job->PlannedCraftingAction;
    if (action == EPlannedCraftingAction::NONE) throw std::out_of_range("plannedCraftingAction: NONE");
    const auto cost = CostOfJob(*job, action);
    if (!cost)
        throw EngineException(
            "We're trying to set crafting operation information but craftingOperation is null.");
    SetIcons(_links.Lengths ? _links.Lengths->GetAmountOfLengthsIconsForRange(cost->MinDays, cost->MaxDays)
                            : 1);
    for (size_t i = 0; i < _links.Slots.size(); ++i) {
        const auto& slot = _links.Slots[i];
        if (i >= cost->Resources.size()) {
            slot.SetActive(false);
            continue;
        }
        const auto& entry = cost->Resources[i];
        if (!entry.Resource)
            throw EngineException(
                "There is no resource on specified index when setting CraftingSummaryController. Index: " +
                std::to_string(i));
        if (entry.Amount < 1) {
            slot.SetActive(false);
            continue;
        }
        slot.SetActive(true);
        std::string text;
        if (action == EPlannedCraftingAction::RECYCLE) {
            text = fmt::format("+ {0} ", entry.Amount);
        } else {
            // An ongoing job reads as fully paid. Otherwise the owned part is capped at the need:
            // needing 5 and holding 8 gives 5/5, holding 2 gives 2/5.
            const int owned = data.IsOngoing ? entry.Amount
                                             : std::clamp(_links.Resources->GetResourceValue(*entry.Resource),
                                                          0, entry.Amount);
            text = fmt::format("{0}/{1}", owned, entry.Amount);
        }
        slot.SetTextAndIcon(entry.Resource->Icon(), std::move(text));
    }
}

// Fills the same slots from the workshop's static requirements instead of a job. The owned number
// is not capped: needing 5 and holding 8 gives 5/8.
void CraftingSummaryController::SetActivationContent() {
    SetIcons(_links.Lengths ? _links.Lengths->GetAmountOfLengthsIconsForRange(1, 1) : 1);
    const auto& required = _links.Workshop->StaticData()._requiredResources;
    for (size_t i = 0; i < _links.Slots.size(); ++i) {
        const auto& slot = _links.Slots[i];
        if (i >= required.size() || required[i].Amount <= 0 || !required[i].Resource) {
            slot.SetActive(false);
            continue;
        }
        slot.SetActive(true);
        slot.SetTextAndIcon(required[i].Resource->Icon(),
                            fmt::format("{0}/{1}", required[i].Amount,
                                        _links.Resources->GetResourceValue(*required[i].Resource)));
    }
}

// Keeps the icons as a growing pool: missing ones are created and surplus ones hidden, not
// removed. Going from 3 to 1 hides two, which a later 3 shows again.
void CraftingSummaryController::SetIcons(int amount) {
    auto* holder = _links.TimeHolder.Get();
    if (!holder) return;
    for (int i = 0; i < amount; ++i) {
        const auto index = static_cast<size_t>(i);
        // A pooled icon whose widget is gone is rebuilt at its own index, so the positions hold: x
        // is i times 46, giving 0, 46, 92.
        if (index >= _currentTimesIcons.size() || !_currentTimesIcons[index].Get()) {
            auto& icon = holder->AddChild<Image>(
                "TimeIcon" + std::to_string(i),
                Rect{static_cast<float>(i) * (TIME_ICON_SIZE + 6), 0, TIME_ICON_SIZE, TIME_ICON_SIZE});
            icon.Color = INK;
            if (index < _currentTimesIcons.size()) {
                _currentTimesIcons[index] = &icon;
            } else {
                _currentTimesIcons.emplace_back(&icon);
            }
        }
        auto* icon = _currentTimesIcons[index].Get();
        icon->Visible = true;
        icon->Sprite = _links.TimeIcon;
    }
    // A negative amount is raised to 0 before the cast, which would otherwise give a huge index
    // and leave old icons visible.
    for (size_t i = static_cast<size_t>(std::max(amount, 0)); i < _currentTimesIcons.size(); ++i)
        if (auto* icon = _currentTimesIcons[i].Get()) icon->Visible = false;
}

CraftingSummaryController& BuildCraftingSummaryPaper(SceneObject& object, Widget& parent, Rect area,
                                                     CraftingSummaryController::Links links) {
    auto& paper = parent.AddChild<Image>("CraftingSummaryPaper", area);
    paper.Color = PAPER;
    auto& icon = paper.AddChild<Image>("ItemIcon", Rect{30, 30, 120, 120});
    icon.Color = {255, 255, 255, 255};
    links.ItemIcon = &icon;
    links.TimeHolder = &paper.AddChild<Widget>(
        "Time", Rect{170, 60, area.Width - 190, CraftingSummaryController::TIME_ICON_SIZE});
    if (!links.TimeIcon) links.TimeIcon = ContentManager::GetSprite("crafting_time_icon");
    for (size_t i = 0; i < SLOT_COUNT; ++i) {
        // Slots stack at y 180, 240 and 300. In an area 600 wide, the slot and its text both end
        // 540 from the slot's left edge.
        auto& slot = paper.AddChild<Widget>("Slot" + std::to_string(i),
                                            Rect{30, 180 + 60 * static_cast<float>(i), area.Width - 60, 50});
        auto& slotIcon = slot.AddChild<Image>("Icon", Rect{0, 0, 50, 50});
        slotIcon.Color = {255, 255, 255, 255};
        auto& text = slot.AddChild<Label>("Text", Rect{70, 0, area.Width - 130, 50});
        text.Style.FontSize = 36;
        text.Style.Color = INK;
        text.Style.Vertical = VerticalAlignment::Middle;
        links.Slots.push_back({&slot, &slotIcon, &text});
    }
    return object.AddComponent<CraftingSummaryController>(std::move(links));
}

// One bool drives both directions. The default state has to match the initial _restingState, or
// the paper would begin with a slide nobody asked for.
AnimatorController CraftingSummaryAnimationController::Animation() {
    AnimatorLayer layer;
    layer.States = {{STATE_HIDDEN, SLIDE_SECONDS, std::string("CraftingSummary_SlideOut"), false, {}},
                    {STATE_VISIBLE, SLIDE_SECONDS, std::string("CraftingSummary_SlideIn"), false, {}}};
    layer.Transitions = {
        {STATE_HIDDEN, STATE_VISIBLE, {{VAR_VISIBLE, ConditionMode::If, 0}}, std::nullopt, 0},
        {STATE_VISIBLE, STATE_HIDDEN, {{VAR_VISIBLE, ConditionMode::IfNot, 0}}, std::nullopt, 0}};
    layer.DefaultState = STATE_HIDDEN;
    return {{{VAR_VISIBLE, AnimatorParameterKind::Bool, 0}}, {layer}};
}

// Content is filled in before the paper moves. SetContent throws when the planned job names no
// target, so choose one before showing.
void CraftingSummaryAnimationController::SetVisible(bool visible, bool force) {
    _enabled = visible;
    if (visible) {
        if (auto* summary = _links.Summary.Get()) summary->SetContent(true);
    }
    auto* animator = _links.Animator.Get();
    if (!animator) return;
    // Marking the state as the resting one makes CustomUpdate put the paper straight at its end
    // point, without a slide.
    if (force) {
        animator->Play(visible ? STATE_VISIBLE : STATE_HIDDEN);
        _restingState = visible ? STATE_VISIBLE : STATE_HIDDEN;
    }
    // Needed after a forced jump too: a bool that disagreed with the state would send the animator
    // back.
    animator->SetBool(VAR_VISIBLE, visible);
}

// Clearing _enabled also fixes the direction of a forced flip: CustomUpdate passes !_enabled, so
// SetForceTransition after Reset shows the paper.
void CraftingSummaryAnimationController::Reset() {
    _enabled = false;
    _transition = false;
    _queuedTransition = false;
}

// A request during a slide is kept without its direction, because the follow-up reverses the
// running one: a Show(true) during Show(false) later runs as Transition(true).
void CraftingSummaryAnimationController::Show(bool visible) {
    if (!_transition) {
        StartRoutine(Transition(visible));
    } else {
        _queuedTransition = true;
    }
}

Routine CraftingSummaryAnimationController::Transition(bool visible) {
    _transition = true;
    SetSelectionInteractable(false);
    const char* target = STATE_VISIBLE;
    // Asking to show a paper that is already enabled slides it out, so a repeated Show(true) acts
    // as a flip.
    if (!visible || _enabled) {
        SetVisible(false, false);
        target = STATE_HIDDEN;
    } else {
        SetVisible(true, false);
    }
    // A frame passes before the first check so that the animator can act on the bool. The wait
    // ends when the target state is entered, not when its slide has played out; a missing animator
    // ends it too, or the routine would never finish.
    while (true) {
        co_await NextFrame();
        auto* animator = _links.Animator.Get();
        if (!animator || animator->CurrentStateName() == target) break;
    }
    // _transition stays true and the panel stays blocked across the hand-over, so Show keeps
    // queueing instead of starting a second routine.
    if (_queuedTransition) {
        _queuedTransition = false;
        StartRoutine(Transition(!visible));
        co_return;
    }
    _transition = false;
    SetSelectionInteractable(true);
}

void CraftingSummaryAnimationController::SetSelectionInteractable(bool interactable) const {
    if (auto* panel = _links.ItemSelectionPanel.Get()) panel->Interactable = interactable;
}

void CraftingSummaryAnimationController::CustomUpdate() {
    if (_forceTransition) {
        _forceTransition = false;
        SetVisible(!_enabled, true);
    }
    // The slide: where the paper stands follows the state playing and how far it has played.
    auto* animator = _links.Animator.Get();
    auto* paper = _links.Paper.Get();
    if (!animator || !paper) return;
    const auto& state = animator->CurrentStateName();
    const bool showing = state == STATE_VISIBLE;
    float played = 1.0f;
    // A slide is under way while the playing state differs from the resting one. Once played out,
    // it becomes the resting state and the paper holds still.
    if (state != _restingState) {
        played = std::clamp(animator->NormalizedTime(), 0.0f, 1.0f);
        if (played >= 1.0f) _restingState = state;
    }
    const float from = showing ? _links.HiddenX : _links.ShownX;
    const float to = showing ? _links.ShownX : _links.HiddenX;
    // With HiddenX -600 and ShownX 40, halfway in gives -600 + 640 * 0.5 = -280.
    paper->Rect.X = from + (to - from) * played;
    paper->Visible = showing || played < 1.0f;
}

} // namespace quelvar
