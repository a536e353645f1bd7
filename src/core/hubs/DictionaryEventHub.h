#pragma once

#include "core/hubs/EventHub.h"
#include "core/hubs/HubKeys.h"

#include <memory>
#include <unordered_map>
#include <utility>

namespace quelvar {

// The keyed hub: beside the all-events channel, one channel per key, made on
// first use. Each event runs the all-events channel first, then its key's.
template <typename T1, typename T2, typename TEvent, typename TComparer = EventKeyComparer<TEvent>>
class DictionaryEventHub : public EventHub<T1, T2, TEvent> {
    using Base = EventHub<T1, T2, TEvent>;

public:
    using typename Base::Channel;
    using typename Base::Handler;

    explicit DictionaryEventHub(TComparer comparer = {}) : _hub(0, comparer, comparer) {}

    void Add(Handler handler, TEvent key) override { GetGenericEvent(key, true)->Add(std::move(handler)); }
    void Add(Handler handler) override { this->_all.Add(std::move(handler)); }
    void AddOneTime(Handler handler, TEvent key) override {
        GetGenericEvent(key, true)->AddOneTime(std::move(handler));
    }
    void AddOneTime(Handler handler) override { this->_all.AddOneTime(std::move(handler)); }

    // Takes the handler off the all-events channel too; tells about the key's channel.
    bool Remove(const Handler& handler, TEvent key) override {
        this->_all.Remove(handler);
        return GetGenericEvent(key, true)->Remove(handler);
    }

    // Takes the handler off every channel; tells about the all-events channel only.
    bool Remove(const Handler& handler) override {
        for (auto& entry : _hub)
            entry.second->Remove(handler);
        return this->_all.Remove(handler);
    }

    void Invoke(T1* sender, T2 record, TEvent key) override {
        // Looked up before the all-events listeners run: a channel one of them
        // makes now first hears the next event. Held, so a Clear from a
        // listener cannot free it under its own dispatch.
        const std::shared_ptr<Channel> keyed = GetGenericEvent(key, false);
        this->_all.Invoke(sender, record);
        if (keyed) keyed->Invoke(sender, record);
    }

    void Invoke(T1* sender, T2 record) override {
        const TEvent key = record.Event();
        DictionaryEventHub::Invoke(sender, std::move(record), key);
    }

    void Clear() override {
        this->_all.Clear();
        for (auto& entry : _hub)
            entry.second->Clear();
        _hub.clear();
    }

private:
    std::shared_ptr<Channel> GetGenericEvent(TEvent key, bool create) {
        const auto found = _hub.find(key);
        if (found != _hub.end()) return found->second;
        if (!create) return nullptr;
        return _hub.emplace(key, std::make_shared<Channel>()).first->second;
    }

    std::unordered_map<TEvent, std::shared_ptr<Channel>, TComparer, TComparer> _hub;
};

} // namespace quelvar
