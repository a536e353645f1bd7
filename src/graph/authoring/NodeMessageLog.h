#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace quelvar {

enum class EMessageType : int32_t { INFO = 0, WARNING = 1, ERROR = 2 };

// A node's authoring messages by level. Each validation pass numbers its
// messages from 0, so a message logged again under its old number stays in
// place and one the pass no longer logs is dropped at the end of the pass.
class NodeMessageLog {
public:
    using Messages = std::map<int32_t, std::string>;

    const Messages& Of(EMessageType type) const;
    bool Empty() const { return _info.empty() && _warnings.empty() && _errors.empty(); }
    bool InsidePass() const { return _onValidate; }
    // A message was added since the flag was last cleared.
    bool Updated() const { return _updatedLog; }
    void ClearUpdated() { _updatedLog = false; }

    void BeginPass();
    void EndPass();
    // Records the message under the next id. A type outside the three levels
    // throws std::out_of_range naming "messageType".
    void Add(std::string_view message, EMessageType type);
    // What loading a node does: every message and both counters go.
    void Clear();

private:
    Messages& MapOf(EMessageType type);

    Messages _info;
    Messages _warnings;
    Messages _errors;
    int32_t _availableMessageId = 0;
    int32_t _lastAmountOfMessages = 0;
    bool _updatedLog = false;
    bool _onValidate = false;
};

} // namespace quelvar
