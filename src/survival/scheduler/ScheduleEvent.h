#pragma once

#include "graph/events/QuelvarEvent.h"

#include <string>
#include <vector>

namespace quelvar {

// One scheduled run of an event, with the crew members and items handed to it by name.
struct ScheduleEvent {
    QuelvarEvent* Event = nullptr;
    std::vector<CharacterParameter> Characters;
    std::vector<ItemParameter> Items;

    void AddCharacterParameter(CharacterParameter parameter) { Characters.push_back(std::move(parameter)); }
    void AddItemParameter(ItemParameter parameter) { Items.push_back(std::move(parameter)); }

    // Sets the parameters on the event by name, then runs it one step.
    void RunEventWithScheduledParameters() const;
};

} // namespace quelvar
