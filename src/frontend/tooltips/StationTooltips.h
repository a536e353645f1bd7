#pragma once

#include "frontend/tooltips/TooltipPanel.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace quelvar {

namespace platform {
class AssetDatabase;
class Scene;
} // namespace platform

class TooltipContent;

// Owns the station's tooltip contents and panels; the triggers hold them weakly.
class StationTooltips : public platform::Component {
public:
    template <typename T> T& AddContent(std::unique_ptr<T> content) {
        auto& added = *content;
        _contents.push_back(std::move(content));
        return added;
    }
    template <typename T> T& AddHandler(std::unique_ptr<T> handler) {
        auto& added = *handler;
        _host.Register(added);
        _handlers.push_back(std::move(handler));
        return added;
    }

private:
    TooltipsUIManager _host;
    std::vector<std::unique_ptr<TooltipContent>> _contents;
    std::vector<std::unique_ptr<TooltipContentHandler>> _handlers;
};

// Whether a window's click-away catcher or the end-of-game catcher covers the props now.
bool StationPropsBlocked();

// The survival scene's tooltip tag manager, and the tooltips of its props (event computer,
// journal, day display, workshop) and of the event window's cards and accept button, from the
// "StationTooltips" entry of Survival.json. Runs after the props and windows are built.
void BuildStationTooltips(platform::Scene& scene, const platform::AssetDatabase& assets);

} // namespace quelvar
