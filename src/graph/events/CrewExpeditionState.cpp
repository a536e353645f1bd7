/*
 * Answers questions about a crew member through two function pointers that Set stores and that are
 * null until then. Both questions go through Ask, which throws an EngineException on a null
 * pointer, so Set has to run before the first question.
 */
#include "graph/events/CrewExpeditionState.h"

#include "platform/errors/EngineException.h"

#include <string>

namespace quelvar {

void CrewExpeditionState::Set(Query isOnExpedition, Query isKeptFromReturning) {
    IS_ON_EXPEDITION = isOnExpedition;
    IS_KEPT_FROM_RETURNING = isKeptFromReturning;
}

bool CrewExpeditionState::IsOnExpedition(const Character& character) {
    return Ask(IS_ON_EXPEDITION, character, "whether a crew member is on an expedition");
}

bool CrewExpeditionState::IsKeptFromReturning(const Character& character) {
    return Ask(IS_KEPT_FROM_RETURNING, character, "whether a crew member may return");
}

bool CrewExpeditionState::Ask(Query query, const Character& character, std::string_view what) {
    if (!query) throw platform::EngineException("No crew is linked in to tell " + std::string(what));
    return query(character);
}

} // namespace quelvar
