#include "nodes/crew/CrewNodeRegistration.h"

#include "graph/model/NodeRegistry.h"
#include "nodes/crew/BreakCharacterNodes.h"
#include "nodes/crew/CharacterChangeNodes.h"
#include "nodes/crew/EventParameterNodes.h"
#include "nodes/crew/EventTextNodes.h"
#include "nodes/crew/YesNoNodes.h"

namespace quelvar {

void RegisterCrewNodeClasses(NodeRegistry& nodes) {
    nodes.Register<DisplayYesNoNode>("DisplayYesNoNode");
    nodes.Register<GetYesNoResultNode>("GetYesNoResultNode");
    nodes.Register<DisplayTextNode>("DisplayTextNode");
    nodes.Register<DisplayTopTextNode>("DisplayTopTextNode");
    nodes.Register<DisplayPureTextNode>("DisplayPureTextNode");
    nodes.Register<DisplaySpriteNode>("DisplaySpriteNode");
    nodes.Register<AddStatusNode>("AddStatusNode");
    nodes.Register<RemoveStatusNode>("RemoveStatusNode");
    nodes.Register<ModifyNeedNode>("ModifyNeedNode");
    nodes.Register<SetNeedNode>("SetNeedNode");
    nodes.Register<ModifyAttributeNode>("ModifyAttributeNode");
    nodes.Register<SetAttributeNode>("SetAttributeNode");
    nodes.Register<AddCrewMemberNode>("AddCrewMemberNode");
    nodes.Register<AddCharacterHistoryTextNode>("AddCharacterHistoryTextNode");
    nodes.Register<BreakCharacterNodeLegacy>("BreakCharacterNodeLegacy");
    nodes.Register<BreakCharacterNode>("BreakCharacterNode");
    nodes.Register<BreakCharacterNodeV2>("BreakCharacterNodeV2");
    nodes.Register<GetCharacterParameterNode>("GetCharacterParameterNode");
    nodes.Register<GetItemParameterNode>("GetItemParameterNode");
}

} // namespace quelvar
