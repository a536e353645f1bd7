#pragma once

#include "sharing/keys/SharingKeys.h"

#include <functional>

namespace quelvar {

class IMicroblogAccountRecord;
class IShareableGif;
class Share2SocialsManager;

namespace platform {
class SceneObject;
}

struct ShareScreenLinks {
    IShareableGif* Data = nullptr;
    // Where the linked microblog account is kept.
    IMicroblogAccountRecord* Account = nullptr;
    SharingKeys Keys;
    std::function<void()> UnlockAchievement;
};

// The share window on a layer of its own under the parent, hidden until the
// manager's ShareAdventure. The microblog's manager exists only when its keys do.
Share2SocialsManager& AddShareScreen(platform::SceneObject& parent, int layerOrder, ShareScreenLinks links);

} // namespace quelvar
