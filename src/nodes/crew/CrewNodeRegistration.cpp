/*
 * Enters the crew node classes in a NodeRegistry, each as a template argument paired with a name
 * string. Nothing here runs by itself, so RegisterCrewNodeClasses must be called on a registry
 * before that registry can know these classes.
 */
#include "nodes/crew/CrewNodeRegistration.h"

#include "graph/model/NodeRegistry.h"
#include "nodes/crew/AttributeChoiceNodes.h"
#include "nodes/crew/BreakCharacterNodes.h"
#include "nodes/crew/CharacterChangeNodes.h"
#include "nodes/crew/CharacterChoiceNodes.h"
#include "nodes/crew/CharacterPredicateNodes.h"
#include "nodes/crew/CharacterQueryNodes.h"
#include "nodes/crew/CrewFactNodes.h"
#include "nodes/crew/CrewFilterNodes.h"
#include "nodes/crew/CrewListNodes.h"
#include "nodes/crew/EventParameterNodes.h"
#include "nodes/crew/EventTextNodes.h"
#include "nodes/crew/ItemChoiceNodes.h"
#include "nodes/crew/RandomPickNodes.h"
#include "nodes/crew/ResourceChoiceNodes.h"
#include "nodes/crew/SplitPlayerInputNode.h"
#include "nodes/crew/SpriteChoiceNodes.h"
#include "nodes/crew/YesNoNodes.h"

namespace quelvar {

// Works only on the registry passed in and keeps no state of its own. A new node class needs a
// line here as well as its header, since leaving it out causes no compile error.
void RegisterCrewNodeClasses(NodeRegistry& nodes) {
    // In every entry the string repeats the C++ class name exactly. The compiler doesn't compare
    // the two, so renaming a class leaves its string as it was.
    nodes.Register<DisplayYesNoNode>("DisplayYesNoNode");
    nodes.Register<GetYesNoResultNode>("GetYesNoResultNode");
    nodes.Register<DisplayChooseAttributeNode>("DisplayChooseAttributeNode");
    nodes.Register<GetAttributeResultNode>("GetAttributeResultNode");
    nodes.Register<TestAttributeNode>("TestAttributeNode");
    nodes.Register<MakePersonalityChoiceNode>("MakePersonalityChoiceNode");
    nodes.Register<DisplayChooseResourceNode>("DisplayChooseResourceNode");
    nodes.Register<GetResourceResultNode>("GetResourceResultNode");
    nodes.Register<DisplayChooseSpriteNode>("DisplayChooseSpriteNode");
    nodes.Register<GetSpriteResultNode>("GetSpriteResultNode");
    nodes.Register<SplitPlayerInputNode>("SplitPlayerInputNode");
    nodes.Register<DisplayChooseCharacterNode>("DisplayChooseCharacterNode");
    nodes.Register<DisplayChooseCharacterListNode>("DisplayChooseCharacterListNode");
    nodes.Register<GetCharacterResultNode>("GetCharacterResultNode");
    // The string follows the class name, not the layout title, which is "Get Character List
    // Result".
    nodes.Register<GetCharacterResultListNode>("GetCharacterResultListNode");
    nodes.Register<DisplayChooseItemNode>("DisplayChooseItemNode");
    nodes.Register<GetItemResultNode>("GetItemResultNode");
    nodes.Register<GetItemResultOptionNode>("GetItemResultOptionNode");
    nodes.Register<GetIconTermForActionConditionNode>("GetIconTermForActionConditionNode");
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
    // The three character-breaking classes share one title in their layouts, so these distinct
    // names are what separates them in the registry.
    nodes.Register<BreakCharacterNodeLegacy>("BreakCharacterNodeLegacy");
    nodes.Register<BreakCharacterNode>("BreakCharacterNode");
    nodes.Register<BreakCharacterNodeV2>("BreakCharacterNodeV2");
    nodes.Register<GetCharacterParameterNode>("GetCharacterParameterNode");
    nodes.Register<GetItemParameterNode>("GetItemParameterNode");

    nodes.Register<GetRandomCrewMemberNode>("GetRandomCrewMemberNode");
    nodes.Register<GetRandomCharacterFromListNode>("GetRandomCharacterFromListNode");
    // This name isn't the node's ID: GetCrewNode::ID is "getCrewNode" with a small first letter,
    // so in a case-sensitive comparison one can't stand in for the other. The base class
    // CrewSelectionNode has no entry, as its protected constructor keeps it from being created on
    // its own.
    nodes.Register<GetCrewNode>("GetCrewNode");
    nodes.Register<GetCrewCountAdditionalFiltersNode>("GetCrewCountAdditionalFiltersNode");
    // Registered apart from GetCrewCountAdditionalFiltersNode, although both show the title "Get
    // Crew Count"; their inputs differ in number.
    nodes.Register<GetCrewCountNode>("GetCrewCountNode");
    nodes.Register<GetCaptainNode>("GetCaptainNode");
    nodes.Register<GetStartingCrewNode>("GetStartingCrewNode");
    nodes.Register<IsSomeoneOnExpedition>("IsSomeoneOnExpedition");
    nodes.Register<FilterOutCharacterNode>("FilterOutCharacterNode");
    nodes.Register<FilterOutWithStatusNode>("FilterOutWithStatusNode");
    nodes.Register<FilterOutWithoutStatusNode>("FilterOutWithoutStatusNode");
    nodes.Register<GetCharactersNotInGameNode>("GetCharactersNotInGameNode");
    // A few class names, like this one, don't end in "Node". The string keeps that form, so the
    // suffix can't be assumed when a name is built or looked up.
    nodes.Register<GetCharacterWithLowestAttribute>("GetCharacterWithLowestAttribute");
    nodes.Register<GetCharacterNode>("GetCharacterNode");
    nodes.Register<GetCharacterStatusNode>("GetCharacterStatusNode");
    nodes.Register<GetCharacterSexNode>("GetCharacterSexNode");
    nodes.Register<GetAttributeValueNode>("GetAttributeValueNode");
    nodes.Register<GetNeedValueNode>("GetNeedValueNode");
    nodes.Register<GetCharacterStatusChangesNode>("GetCharacterStatusChangesNode");
    nodes.Register<HasStatusNode>("HasStatusNode");
    nodes.Register<IsAliveNode>("IsAliveNode");
    nodes.Register<IsInGameNode>("IsInGameNode");
    nodes.Register<WillBeAliveNode>("WillBeAliveNode");
    nodes.Register<IsItemRationedForCharacter>("IsItemRationedForCharacter");
}

} // namespace quelvar
