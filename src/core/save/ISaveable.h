#pragma once

#include "core/save/SaveText.h"

#include <string>

namespace quelvar {

// Everything that is saved: a member of one save event, keyed by its ID.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    // The current runtime state as one JSON object text.
    virtual std::string Serialize() const = 0;
    // Serialize's text appended to a file's text; records that grow with the run refer to
    // their kept texts instead of copying them.
    virtual void AppendSerialized(SaveText& text) const { text += Serialize(); }
    // Replaces the runtime state by a record that Serialize wrote.
    virtual void Deserialize(const std::string& jsonData) = 0;
    // Attach to and detach from the member's save event.
    virtual void Register() = 0;
    virtual void Unregister() = 0;
    // The member's key in its file.
    virtual std::string ID() const = 0;
    // Rebuilds the initial runtime state of a new game.
    virtual void ResetData() = 0;
};

} // namespace quelvar
