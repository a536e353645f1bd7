#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"

#include <string>
#include <vector>

namespace quelvar {

class CharacterList;

namespace platform {
class Animator;
class Image;
class SpriteRenderer;
} // namespace platform

// The crew aboard, captain first: one picture per slot, the others hidden.
class CrewList : public TZBehaviour {
public:
    CharacterList* crew = nullptr;
    std::vector<platform::Weak<platform::Image>> imageList;

    void RefreshCrewList();

protected:
    void CustomStart() override { RefreshCrewList(); }
};

struct AlerPanelCorner {
    platform::Weak<platform::Image> Image;
    platform::Weak<platform::Animator> Animation;

    void Stop();
};

// Blinks an interface image while its animator plays the named state: the alpha rises from Low to High
// over the first half of each pass of the state and falls back over the second; in any other state it is Low.
class AnimatedAlpha : public TZBehaviour {
public:
    platform::Weak<platform::Animator> Animation;
    platform::Weak<platform::Image> Image;
    std::string State;
    float Low = 0;
    float High = 1;

protected:
    void CustomUpdate() override;
};

// The alarm frame; scenes start its corners, a restarting tutorial hunt stops them.
class AlertPanel : public TZBehaviour {
public:
    std::vector<AlerPanelCorner> Corners;

    void Stop();
};

// Sets the alpha of a group of sprites whenever it changes (and on the first frame).
class AlphaChange : public TZBehaviour {
public:
    std::vector<platform::Weak<platform::SpriteRenderer>> spriteRenderers;
    float alpha = 1;

protected:
    void CustomUpdate() override;

private:
    float _prevAlpha = -1;
};

} // namespace quelvar
