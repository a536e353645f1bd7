/*
 * Keeps a node's messages in step with its latest validation pass by numbering them in the order
 * they are logged. BeginPass restarts the ids at 0, Add files each message under the next id in
 * the map of its level, and EndPass removes the ids this pass did not reach.
 */
#include "graph/authoring/NodeMessageLog.h"

#include <stdexcept>

namespace quelvar {

const NodeMessageLog::Messages& NodeMessageLog::Of(EMessageType type) const {
    return const_cast<NodeMessageLog*>(this)->MapOf(type);
}

NodeMessageLog::Messages& NodeMessageLog::MapOf(EMessageType type) {
    switch (type) {
    case EMessageType::INFO:
        return _info;
    case EMessageType::WARNING:
        return _warnings;
    case EMessageType::ERROR:
        return _errors;
    }
    throw std::out_of_range("messageType");
}

void NodeMessageLog::BeginPass() {
    _availableMessageId = 0;
    _onValidate = true;
}

void NodeMessageLog::EndPass() {
    _onValidate = false;
    // If the last pass logged 5 messages and this one 3, ids 3 and 4 are erased from all levels.
    for (int32_t id = _availableMessageId; id < _lastAmountOfMessages; ++id) {
        _info.erase(id);
        _warnings.erase(id);
        _errors.erase(id);
    }
    _lastAmountOfMessages = _availableMessageId;
}

void NodeMessageLog::Add(std::string_view message, EMessageType type) {
    bool found = false;
    // All three levels are searched because a message may have changed its level since the last
    // pass; its old entry must go before the new one is added.
    for (const auto level : {EMessageType::INFO, EMessageType::WARNING, EMessageType::ERROR}) {
        auto& messages = MapOf(level);
        const auto entry = messages.find(_availableMessageId);
        if (entry == messages.end()) continue;
        if (level == type && entry->second == message) {
            found = true;
        } else {
            messages.erase(entry);
        }
    }
    if (!found) {
        MapOf(type).emplace(_availableMessageId, std::string(message));
        _updatedLog = true;
    }
    ++_availableMessageId;
}

void NodeMessageLog::Clear() {
    _info.clear();
    _warnings.clear();
    _errors.clear();
    _availableMessageId = 0;
    _lastAmountOfMessages = 0;
}

} // namespace quelvar
