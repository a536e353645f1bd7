#pragma once

namespace quelvar {

namespace platform {
class AssetReader;
}

class CharacterStatus;
class QuelvarEvent;

// The event graphs a crew member runs when it gains a status, on each night
// it keeps it, and when it loses it. Any of them may be empty.
class CharacterStatusBehaviour {
public:
    // Reads the authored fields in place; the references are bound later.
    void Load(platform::AssetReader& reader);

    CharacterStatus* Status() const { return _status; }
    QuelvarEvent* OnStatusEnterEvent() const { return _onStatusEnterEvent; }
    QuelvarEvent* OnStatusPersistEvent() const { return _onStatusPersistEvent; }
    QuelvarEvent* OnStatusExitEvent() const { return _onStatusExitEvent; }

private:
    CharacterStatus* _status = nullptr;
    QuelvarEvent* _onStatusEnterEvent = nullptr;
    QuelvarEvent* _onStatusPersistEvent = nullptr;
    QuelvarEvent* _onStatusExitEvent = nullptr;
};

} // namespace quelvar
