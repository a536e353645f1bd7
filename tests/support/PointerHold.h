#pragma once

#include "support/CampaignRun.h"
#include "support/TapFeed.h"

#include "platform/sprites/SceneLayer.h"
#include "platform/ui/UiInputRouter.h"

namespace quelvar::testing {

// The pointer pressed, held and lifted over a run's widgets and scene props, a frame at a time,
// as a finger or a held mouse button would.
struct PointerHold {
    void Frame(CampaignRun& run) {
        input.BeginFrame();
        router.Route(input, run.screen);
        sceneLayer.Route(input, run.screen);
        run.Step();
    }
    void Hold(CampaignRun& run, platform::Point at, double seconds) {
        input.Next = {{true, at}};
        for (double time = 0; time < seconds; time += 1.0 / 60)
            Frame(run);
    }
    void Release(CampaignRun& run, platform::Point at) {
        input.Next = {{false, at}};
        Frame(run);
    }

    TapFeed input;
    platform::UiInputRouter router;
    platform::SceneLayer sceneLayer;
};

} // namespace quelvar::testing
