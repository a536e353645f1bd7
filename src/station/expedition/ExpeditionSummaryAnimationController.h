#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/animation/AnimatorController.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "station/expedition/ExpeditionPaper.h"

namespace quelvar {

namespace platform {
class Animator;
class Widget;
} // namespace platform

class ExpeditionData;
class LengthsRanges;

enum class ESummaryState { HIDDEN = 0, DESTINATION = 1, CHARACTER = 2, EQUIPMENT = 3 };

// Unfolds the expedition window's paper one section per wizard step. While it moves the
// window's controls are blocked; a change asked for meanwhile waits and then plays the
// latest state.
class ExpeditionSummaryAnimationController : public TZBehaviour {
public:
    static constexpr const char* VAR_VISIBLE = "Visible";
    static constexpr const char* STATE_HIDDEN = "Summary_Hidden";
    static constexpr const char* STATE_ONE = "Summary_Visible_One";
    static constexpr const char* STATE_TWO = "Summary_Visible_Two";
    static constexpr const char* STATE_THREE = "Summary_Visible_Three";
    static constexpr float UNFOLD_SECONDS = 0.3f;
    static constexpr double SETTLE_SECONDS = 0.1;

    struct Links {
        ExpeditionPaper Paper;
        const ExpeditionData* Bay = nullptr;
        const LengthsRanges* Lengths = nullptr;
        // Made non-interactable during a change.
        platform::Weak<platform::Widget> ExpeditionGroup;
        // Shown: changes are animated.
        platform::Weak<platform::Widget> ExpeditionView;
        platform::Weak<platform::Animator> Animator;
        // Of the paper with every section shown.
        float FullHeight = 0;
    };

    explicit ExpeditionSummaryAnimationController(Links links) : _links(std::move(links)) {}

    // The animator the states need.
    static platform::AnimatorController Animation();

    void SetSummaryState(ESummaryState state);
    void SetStateWithoutAnim();
    void ResetSummary();

    ESummaryState CurrentState() const { return _currentState; }
    bool IsInTransition() const { return _isInTransition; }
    bool HasQueuedAnimation() const { return _queuedAnimation; }

protected:
    void OnEnable() override;
    void CustomUpdate() override;

private:
    platform::Routine StateRoutine();
    // Fills the section the state adds; false for a state outside the four.
    bool FillSection(ESummaryState state) const;
    void SetGroupInteractable(bool interactable) const;
    // The paper's height for the sections the state shows.
    float UnfoldedHeight(int state) const;

    Links _links;
    ESummaryState _currentState = ESummaryState::HIDDEN;
    bool _isInTransition = false;
    bool _queuedAnimation = false;
    // The paper's height as drawn now, moving toward the state's.
    float _shownHeight = 0;
};

} // namespace quelvar
