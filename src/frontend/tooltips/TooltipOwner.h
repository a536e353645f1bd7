/*
 * Takes over contents and handlers built elsewhere and hands back references, so the caller can go
 * on wiring what it just gave away.
 */
#pragma once

#include "frontend/tooltips/TooltipPanel.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace quelvar {

class TooltipContent;

// Owns a scene's tooltip contents and panels; the triggers hold them weakly.
class TooltipOwner : public platform::Component {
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
    // Declared before the handlers and so destroyed after them, since each handler keeps a plain
    // pointer to it.
    TooltipsUIManager _host;
    std::vector<std::unique_ptr<TooltipContent>> _contents;
    std::vector<std::unique_ptr<TooltipContentHandler>> _handlers;
};

} // namespace quelvar
