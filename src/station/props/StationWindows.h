#pragma once

#include "platform/lifetime/Weak.h"
#include "station/props/PropSprites.h"

namespace quelvar {

namespace platform {
class Scene;
}

class CursorTapHereIndicator;
class EventView;
struct StationPropsLinks;

// The windows of the station's props with the controllers that open them. The event window
// also switches the day display's lamps.
EventView& BuildEventWindow(platform::Scene& scene, const StationProp& computer,
                            const StationProp& dayDisplay, const StationPropsLinks& links,
                            platform::Weak<CursorTapHereIndicator> hints);
void BuildStarlogWindow(platform::Scene& scene, const StationProp& console, const StationPropsLinks& links,
                        platform::Weak<CursorTapHereIndicator> hints);
platform::Weak<platform::SceneObject> BuildDayDisplay(platform::Scene& scene, const StationProp& display,
                                                      const StationPropsLinks& links,
                                                      platform::Weak<CursorTapHereIndicator> hints,
                                                      EventView& eventView);
// One rations prop per crew slot along the floor, each opening its member's rationing window.
void BuildRations(platform::Scene& scene, const StationPropsLinks& links);

} // namespace quelvar
