#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace quelvar {

// The keys the event sources dispatch under.
enum class ActorEvents : int32_t {
    None = 0,
    PickUpTry = 1,
    PickUpSuccess = 2,
    PickUpFail_NoItemAvailable = 3,
    PickUpFail_NotEnoughHands = 4,
    DropItemsToPod = 5,
    AboutToDropItemsToPod = 6,
    RescurePodEntrance_Entered = 7,
    RescurePodEntrance_Exited = 8,
    StartedTheHunt = 9,
    HandFull = 10,
    FurnitureCollision = 11,
    Crew_NoSpaceLeft = 12,
};

enum class HandUIEvents : int32_t {
    None = 0,
    AboutToClearHands = 1,
    ClearHands = 2,
    AboutToSetHands = 3,
    SetHands = 4,
    Show = 5,
    PickUpFail_NotEnoughHands = 6,
    PickUpFail_NoItemAvailable = 7,
};

enum class RescurePodEntranceEvents : int32_t {
    None = 0,
    AboutToClearHands = 1,
    ClearHands = 2,
    TheHuntStarted = 3,
    TimeOut = 4,
    Actor_Entered = 5,
    Actor_Exited = 6,
};

enum class ScavengeItemEvents : int32_t {
    None = 0,
    PickUpSuccess = 1,
    PickUpFail_NotEnoughHands = 2,
    AboutToPickUp = 3
};

enum class TutorialTaskEvents : int32_t { None = 0, Started = 1, Finished = 2 };

enum class ClockEvents : int32_t { Tick = 0, TickAExploration = 1, TickBExploration = 2 };

enum class ScavengeManagerEvents : int32_t {
    StartedLoading = 0,
    FinishedLoading = 1,
    StartedIntro = 2,
    StartedExploration = 3,
    StartedvHunt = 4,
    StartedOutro = 5,
    StartedOutroWon = 6,
    StartedOutroLost = 7,
    Won = 8,
    Lost = 9,
    Summary = 10,
    TutorialRestart = 11,
};

// Single bits; a combination matches only the identical combination.
enum class SceneObjectEvents : int32_t {
    None = 0,
    Started = 1,
    Enabled = 2,
    Disabled = 4,
    Destroyed = 8,
    Awaken = 16,
    StartedOrEnabled = 32,
};

// Keys compare and hash as their integer value; serves a map as both its hash
// and its equality.
template <typename TEvent> struct EventKeyComparer {
    static_assert(std::is_enum_v<TEvent>);

    bool operator()(TEvent x, TEvent y) const { return ToInt(x) == ToInt(y); }
    size_t operator()(TEvent x) const { return static_cast<size_t>(ToInt(x)); }

private:
    static auto ToInt(TEvent value) { return static_cast<std::underlying_type_t<TEvent>>(value); }
};

using ActorEventsComparer = EventKeyComparer<ActorEvents>;
using HandUIEventsComparer = EventKeyComparer<HandUIEvents>;
using RescurePodEntranceEventsComparer = EventKeyComparer<RescurePodEntranceEvents>;
using ScavengeItemEventsComparer = EventKeyComparer<ScavengeItemEvents>;
using TutorialTaskEventsComparer = EventKeyComparer<TutorialTaskEvents>;
using ScavengeManagerEventsComparer = EventKeyComparer<ScavengeManagerEvents>;
using ClockEventsComparer = EventKeyComparer<ClockEvents>;
using SceneObjectEventsComparer = EventKeyComparer<SceneObjectEvents>;

// Names for logs; a value without a name is written as its number.
std::string EventKeyName(ActorEvents key);
std::string EventKeyName(HandUIEvents key);
std::string EventKeyName(RescurePodEntranceEvents key);
std::string EventKeyName(ScavengeItemEvents key);
std::string EventKeyName(TutorialTaskEvents key);
std::string EventKeyName(ClockEvents key);
std::string EventKeyName(ScavengeManagerEvents key);
std::string EventKeyName(SceneObjectEvents key);

// The key of a name KeyName gives (or of its number); none for another text.
template <typename TEvent> std::optional<TEvent> KeyNamed(std::string_view name);

// The key's name where its enumeration has names, else its number.
template <typename TEvent> std::string KeyName(TEvent key) {
    if constexpr (requires { EventKeyName(key); })
        return EventKeyName(key);
    else
        return std::to_string(static_cast<std::underlying_type_t<TEvent>>(key));
}

template <typename TEvent> std::optional<TEvent> KeyNamed(std::string_view name) {
    // Keys are small numbers, the life-event flags the largest at 32.
    for (int32_t value = -1; value <= 64; ++value)
        if (KeyName(static_cast<TEvent>(value)) == name) return static_cast<TEvent>(value);
    return std::nullopt;
}

} // namespace quelvar
