#pragma once

#include "core/hubs/OnEventHandlerMultiple.h"
#include "scavenge/bridges/ActionOnEvent.h"

#include <unordered_map>
#include <vector>

namespace quelvar {

// A row of a multi-key bridge: its keys and the actions they invoke.
template <typename TKey> struct ActionsOnEvents {
    std::vector<TKey> Events;
    std::vector<platform::Weak<EventAction>> Actions;
};

// Invokes, for each of its keys, the actions of that key's row. The map is
// built once, at creation; a key repeated in a later row stays with its first.
template <typename T1, typename T2, typename T3, typename TComparer = EventKeyComparer<T3>>
class ActionOnEventMultiple : public OnEventHandlerMultiple<T1, T2, T3> {
    using Base = OnEventHandlerMultiple<T1, T2, T3>;

public:
    std::vector<ActionsOnEvents<T3>> Actions;

protected:
    const std::vector<T3>& GetEvents() override { return _events; }

    void OnCreated() override {
        BuildMap();
        Base::OnCreated();
    }

    void OnEvent(T3 key, T1* source, const T2& record) override {
        const auto found = _dict.find(key);
        if (found == _dict.end()) return;
        for (const auto& entry : *found->second) {
            auto* action = entry.Get();
            if (!action) {
                platform::Log::Error("Action is null in ActionOnEventMultiple: {0}.", this->Object().Name());
                continue;
            }
            ActionInvoke(key, source, record, *action);
        }
    }

    virtual void ActionInvoke(T3, T1* source, const T2& record, EventAction& action) {
        const auto args = ArgsOfEvent(source, record);
        action.Invoke(args);
    }

private:
    void BuildMap() {
        _dict = Map(8, TComparer{}, TComparer{});
        _events.clear();
        _events.reserve(8);
        for (auto& row : Actions)
            for (const auto key : row.Events) {
                if (_dict.contains(key)) {
                    platform::Log::Error("{0} lists the key {1} in more than one row; the first row keeps it",
                                         this->Describe(), KeyName(key));
                    continue;
                }
                _dict.emplace(key, &row.Actions);
                _events.push_back(key);
            }
    }

    using Map = std::unordered_map<T3, const std::vector<platform::Weak<EventAction>>*, TComparer, TComparer>;
    Map _dict;
    std::vector<T3> _events;
};

} // namespace quelvar
