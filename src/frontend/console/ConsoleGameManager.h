#pragma once

#include "core/save/ConsoleUser.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace quelvar {

// What a console would show friends; kept, never sent.
struct RichPresenceLocales {
    std::string localesId;
    std::string localesPresence;
};

enum class RichPresenceStatus { Menu = 0, Game = 1 };

struct RichPresence {
    RichPresenceStatus richPresenceId = RichPresenceStatus::Menu;
    std::string defaultPresence;
    std::vector<RichPresenceLocales> locales;
};

class RichPresenceManager {
public:
    std::vector<RichPresence> richPresences;

    // No console service here to send it to.
    void SetRichStatus(RichPresenceStatus) {}
};

// The console platforms' manager: one for the process, doing nothing on ours.
class ConsoleGameManager : public platform::Component {
public:
    static ConsoleGameManager* I() { return _instance.Get(); }
    static bool AlreadyInitialized() { return _alreadyInitialized; }

    RichPresenceManager richPresence;
    bool forceNewUser = false;

    const std::optional<ConsoleUser>& GetConsoleUser() const { return _consoleUser; }
    void SetConsoleUser(ConsoleUser user) { _consoleUser = std::move(user); }

protected:
    // A second one removes its object.
    void Awake() override;
    void OnDestroy() override;

private:
    inline static platform::Weak<ConsoleGameManager> _instance;
    inline static bool _alreadyInitialized = false;
    std::optional<ConsoleUser> _consoleUser;
};

} // namespace quelvar
