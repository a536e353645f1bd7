#pragma once

#include "core/save/SaveEvent.h"
#include "platform/errors/EngineException.h"
#include "platform/lifetime/Trackable.h"

#include <string>
#include <vector>

namespace quelvar::testing {

// A member whose record is whatever text it was last given, and which notes
// what the save event did to it.
class RecordingSaveable : public ISaveable, public platform::Trackable {
public:
    RecordingSaveable(SaveEvent& event, std::string id, std::string initialRecord = "{}")
        : _event(event), _id(std::move(id)), _initialRecord(std::move(initialRecord)),
          Record(_initialRecord) {}

    std::string Serialize() const override {
        if (FailToWrite) throw platform::EngineException("unwritable " + _id);
        return Record;
    }
    void Deserialize(const std::string& jsonData) override {
        if (FailToRead) throw platform::EngineException("unreadable " + _id);
        Record = jsonData;
        Received.push_back(jsonData);
        VersionsSeen.push_back(_event.SaveVersion());
        if (Journal) Journal->push_back(_id);
    }
    void Register() override { _event.RegisterListener(*this); }
    void Unregister() override { _event.UnregisterListener(*this); }
    std::string ID() const override { return _id; }
    void ResetData() override {
        ++Resets;
        Record = _initialRecord;
    }

private:
    SaveEvent& _event;
    std::string _id;
    std::string _initialRecord;

public:
    std::string Record;
    std::vector<std::string> Received;
    std::vector<int> VersionsSeen;
    int Resets = 0;
    bool FailToRead = false;
    bool FailToWrite = false;
    // Shared by several members to see the order in which they read.
    std::vector<std::string>* Journal = nullptr;
};

} // namespace quelvar::testing
