#pragma once

#include <memory>
#include <string_view>

namespace quelvar {

class ChoiceCardController;
class QuelvarEvent;

// What event graphs need of the survival scene's event manager.
class IEventManagerService {
public:
    virtual ~IEventManagerService() = default;

    // The event the manager runs; one still READY is run one step first.
    virtual QuelvarEvent* RuntimeEvent() = 0;
    // The card the event window kept at the last end of day, or none.
    virtual ChoiceCardController* GetPlayerChoice() = 0;
    // Asks the event window for the yes and no cards and logs the choice.
    virtual void DisplayChoiceContent() = 0;
};

// The scene's event manager as the graphs reach it. The survival scene's
// manager installs itself for as long as it lives; with none installed, every
// call fails naming what was asked for.
class EventManagerService {
public:
    // The service reads as gone once the lifetime token expires.
    static void Install(IEventManagerService& service, std::weak_ptr<const void> lifetime);
    static void Uninstall(const IEventManagerService& service);

    // Throws EngineException naming the operation when no manager stands behind it.
    static IEventManagerService& Get(std::string_view operation);
};

} // namespace quelvar
