/*
 * Turns event keys into the text that logs show and that KeyNamed compares against when it looks a
 * key up by name. Enumerations numbered without gaps from 0 share NameOf, which takes the value as
 * a position in a list; the one made of single bits uses a switch. Both fall back to the number in
 * decimal. Names must stay distinct within an enumeration, since KeyNamed returns the lowest value
 * whose text matches.
 */
#include "core/hubs/HubKeys.h"

#include <initializer_list>
#include <string_view>

namespace quelvar {

namespace {

// Names listed in value order from 0.
template <typename TEvent> std::string NameOf(TEvent key, std::initializer_list<std::string_view> names) {
    // The position is the only link to the enumeration, so each list must follow its declared
    // order without gaps. ActorEvents has 13 names, for 0 to 12: 12 gives "Crew_NoSpaceLeft", 13
    // gives "13".
    const auto value = static_cast<int32_t>(key);
    if (value >= 0 && static_cast<size_t>(value) < names.size()) return std::string(names.begin()[value]);
    return std::to_string(value);
}

} // namespace

std::string EventKeyName(ActorEvents key) {
    return NameOf(key, {"None", "PickUpTry", "PickUpSuccess", "PickUpFail_NoItemAvailable",
                        "PickUpFail_NotEnoughHands", "DropItemsToPod", "AboutToDropItemsToPod",
                        "RescurePodEntrance_Entered", "RescurePodEntrance_Exited", "StartedTheHunt",
                        "HandFull", "FurnitureCollision", "Crew_NoSpaceLeft"});
}

std::string EventKeyName(HandUIEvents key) {
    // The two failures stand in the opposite order to those of ActorEvents, as their values do.
    return NameOf(key, {"None", "AboutToClearHands", "ClearHands", "AboutToSetHands", "SetHands", "Show",
                        "PickUpFail_NotEnoughHands", "PickUpFail_NoItemAvailable"});
}

std::string EventKeyName(RescurePodEntranceEvents key) {
    return NameOf(key, {"None", "AboutToClearHands", "ClearHands", "TheHuntStarted", "TimeOut",
                        "Actor_Entered", "Actor_Exited"});
}

std::string EventKeyName(ScavengeItemEvents key) {
    return NameOf(key, {"None", "PickUpSuccess", "PickUpFail_NotEnoughHands", "AboutToPickUp"});
}

std::string EventKeyName(TutorialTaskEvents key) {
    return NameOf(key, {"None", "Started", "Finished"});
}

std::string EventKeyName(ClockEvents key) {
    // No "None" here: 0 is a real key, so a value-initialized key reads "Tick".
    return NameOf(key, {"Tick", "TickAExploration", "TickBExploration"});
}

std::string EventKeyName(ScavengeManagerEvents key) {
    return NameOf(key, {"StartedLoading", "FinishedLoading", "StartedIntro", "StartedExploration",
                        "StartedvHunt", "StartedOutro", "StartedOutroWon", "StartedOutroLost", "Won", "Lost",
                        "Summary", "TutorialRestart"});
}

std::string EventKeyName(SceneObjectEvents key) {
    // A list by position would need fillers between the bits. Combinations match no case: Started
    // with Enabled gives "3", not "StartedOrEnabled", which is a bit of its own.
    switch (key) {
    case SceneObjectEvents::None:
        return "None";
    case SceneObjectEvents::Started:
        return "Started";
    case SceneObjectEvents::Enabled:
        return "Enabled";
    case SceneObjectEvents::Disabled:
        return "Disabled";
    case SceneObjectEvents::Destroyed:
        return "Destroyed";
    case SceneObjectEvents::Awaken:
        return "Awaken";
    case SceneObjectEvents::StartedOrEnabled:
        return "StartedOrEnabled";
    }
    return std::to_string(static_cast<int32_t>(key));
}

} // namespace quelvar
