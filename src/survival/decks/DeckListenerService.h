#pragma once

#include "graph/runtime/SceneService.h"

namespace quelvar {

class Deck;

// The survival event manager's entries through which decks join and leave the active decks.
class IDeckListenerService {
public:
    static constexpr std::string_view MANAGER_NAME = "survival event manager";

    virtual ~IDeckListenerService() = default;

    virtual void RegisterDeckInListenerList(Deck& deck) = 0;
    virtual void UnregisterDeckFromListenerList(Deck& deck) = 0;
};

// The survival scene's event manager installs its deck entries here for as long as it lives.
using DeckListenerService = SceneService<IDeckListenerService>;

} // namespace quelvar
