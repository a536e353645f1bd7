/*
 * Each Execute checks the flow outputs before it reads any event state, then continues on at most
 * one output. The plain entries use a fixed output; the expedition end and status entries choose
 * between two from what ParentEvent gives them.
 */
#include "graph/events/EntryNodes.h"

#include "graph/events/CrewExpeditionState.h"
#include "graph/events/ExpeditionEvent.h"
#include "graph/events/SingleGraphEvents.h"
#include "platform/errors/EngineException.h"

#include <fmt/format.h>

namespace quelvar {

void EntryNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void OnExpeditionEndNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    auto* expedition = dynamic_cast<ExpeditionEvent*>(ParentEvent());
    if (!expedition) return;
    // ExpeditionEvent runs its evaluation entry before this one. Throwing here keeps an undecided
    // expedition from taking either branch.
    if (!expedition->ReturnEvaluated()) {
        throw platform::EngineException(
            "Character Return not evaluated! Evaluate return first using Evaluate "
            "Character Return and End Character Return Evaluation nodes.");
    }
    ContinueFlow(expedition->CharacterReturned() ? CHARACTER_RETURNED_OUTPUT_INDEX
                                                 : CHARACTER_LOST_OUTPUT_INDEX,
                 canvas);
}

void OnStatusNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    constexpr auto PARAMETER = SystemStatusEvent::CHARACTER_STATUS_EVENT_PARAMETER_NAME;
    QuelvarEvent* event = ParentEvent();
    // A missing event and an event without the parameter both give null, so one exception covers
    // the two cases.
    Character* character = event ? event->GetCharacterParameterByName(PARAMETER) : nullptr;
    if (!character) {
        throw platform::EngineException(fmt::format("This Status Event parameter: {0} is empty.", PARAMETER));
    }
    ContinueFlow(CrewExpeditionState::IsOnExpedition(*character) ? ON_EXPEDITION_OUTPUT_INDEX
                                                                 : NORMAL_OUTPUT_INDEX,
                 canvas);
}

} // namespace quelvar
