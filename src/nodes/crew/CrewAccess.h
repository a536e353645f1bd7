#pragma once

#include "graph/errors/GraphExceptions.h"
#include "graph/errors/Require.h"
#include "graph/values/NodeList.h"
#include "survival/crew/Character.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace quelvar {

class CharacterList;

// The crew list in play of the survival scene's crew manager; without one
// (which the manager's lookup logs) the node fails.
CharacterList& CrewInPlay(std::string_view nodeId);

// The members kept by the test, in their order; members of the crew in play are never none.
std::vector<Character*> KeepIf(const std::vector<Character*>& members,
                               const std::function<bool(const Character&)>& keep);

// A new crew list for the graph, which the consumer owns.
inline std::shared_ptr<CharacterNodeList> NewCrewList(std::vector<Character*> members) {
    return std::make_shared<CharacterNodeList>(std::move(members));
}

} // namespace quelvar
