#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/animation/AnimatorController.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

namespace platform {
class Animator;
class FadedGroup;
} // namespace platform

class CraftingData;
class LengthsRanges;
class PlayerResources;

// The paper that describes one workshop job: the icon of what is worked on,
// duration icons for its length and one slot per resource of its cost. The
// workshop slides it in beside its list; the end-of-day desk holds one too.
class CraftingSummaryController : public TZBehaviour {
public:
    struct SummarySlotController {
        platform::Weak<platform::Widget> _slotTransform;
        platform::Weak<platform::Image> _icon;
        platform::Weak<platform::Label> _text;

        void SetActive(bool active) const;
        void SetTextAndIcon(std::optional<platform::Sprite> sprite, std::string text) const;
    };

    struct Links {
        CraftingData* Workshop = nullptr;
        LengthsRanges* Lengths = nullptr;
        PlayerResources* Resources = nullptr;
        platform::Weak<platform::Image> ItemIcon;
        std::optional<platform::Sprite> TimeIcon;
        platform::Weak<platform::Widget> TimeHolder;
        std::vector<SummarySlotController> Slots;
    };

    static constexpr float TIME_ICON_SIZE = 40;

    explicit CraftingSummaryController(Links links) : _links(std::move(links)) {}

    // The planned job (also while only a target is chosen, with temporaryCard),
    // else the one in progress. Throws EngineException for what it cannot show.
    void SetContent(bool temporaryCard);
    // The old reactivation supplies, required before owned.
    void SetActivationContent();
    const std::vector<platform::Weak<platform::Image>>& TimeIcons() const { return _currentTimesIcons; }
    const Links& Widgets() const { return _links; }

private:
    void SetIcons(int amount);

    Links _links;
    std::vector<platform::Weak<platform::Image>> _currentTimesIcons;
};

// Builds the paper's widgets under the parent and its controller on the object.
CraftingSummaryController& BuildCraftingSummaryPaper(platform::SceneObject& object, platform::Widget& parent,
                                                     platform::Rect area,
                                                     CraftingSummaryController::Links links);

// Slides the workshop's paper in and out, one flip at a time and at most one queued.
class CraftingSummaryAnimationController : public TZBehaviour {
public:
    static constexpr const char* VAR_VISIBLE = "Visible";
    static constexpr const char* STATE_VISIBLE = "CraftingSummary_Visible";
    static constexpr const char* STATE_HIDDEN = "CraftingSummary_Hidden";
    static constexpr float SLIDE_SECONDS = 0.3f;

    struct Links {
        platform::Weak<CraftingSummaryController> Summary;
        platform::Weak<platform::FadedGroup> ItemSelectionPanel;
        platform::Weak<platform::Animator> Animator;
        // The paper and where it rests hidden and shown.
        platform::Weak<platform::Widget> Paper;
        float HiddenX = 0;
        float ShownX = 0;
    };

    explicit CraftingSummaryAnimationController(Links links) : _links(std::move(links)) {}

    // The animator the paper's states need.
    static platform::AnimatorController Animation();

    bool Ready() const { return !(_transition && _queuedTransition); }
    bool Enabled() const { return _enabled; }
    void Show(bool visible);
    void SetVisible(bool visible, bool force);
    void Reset();
    void SetForceTransition() { _forceTransition = true; }

protected:
    void CustomUpdate() override;

private:
    platform::Routine Transition(bool visible);
    void SetSelectionInteractable(bool interactable) const;

    Links _links;
    bool _enabled = false;
    bool _transition = false;
    bool _queuedTransition = false;
    bool _forceTransition = false;
    // The state the paper rests in; a different one playing slides it.
    std::string _restingState = STATE_HIDDEN;
};

} // namespace quelvar
