/*
 * Describes how each crew event node looks to the graph: its title, two layout numbers and an
 * ordered list of typed ports. Every Layout() keeps its description in a function-local static and
 * returns its address, so all instances of a node class share one read-only object and nothing in
 * an instance can change it. The order of the ports is a contract, because the index constants in
 * the node classes count inputs and outputs separately from 0. Type names are plain strings the
 * compiler can't check, so a misspelt one still builds.
 */
#include "graph/authoring/NodeLayout.h"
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

namespace quelvar {

using namespace ports;

// Inputs and outputs are numbered apart, each in list order: "In" is input 0, "Character" input 1
// and "Text" input 2, while "Out" starts again as output 0.
const NodeLayout* AddCharacterHistoryTextNode::Layout() const {
    // The static is built on the first call and never again; the language guarantees a single
    // construction even if two threads make that first call together.
    static const NodeLayout layout{"Character History Text",
                                   200,
                                   150,
                                   {MultiIn("In", "Flow"), In("Character", "Character"),
                                    In("Text", "LocalizedString"), Out("Out", "Flow")}};
    // The pointer stays valid until the program's statics are destroyed, so a caller may keep it
    // but must not delete it.
    return &layout;
}

const NodeLayout* AddCrewMemberNode::Layout() const {
    static const NodeLayout layout{"Add Crew Member",
                                   220,
                                   40,
                                   {MultiIn("In", "Flow"), In("Character", "Character"), Out("Out", "Flow")}};
    return &layout;
}

// Has the same port positions as RemoveStatusNode: character at input 1, status at 2 and the event
// switch at 3. Only the labels tell the enter event from the exit event.
const NodeLayout* AddStatusNode::Layout() const {
    static const NodeLayout layout{"Add Status",
                                   200,
                                   105,
                                   {MultiIn("In", "Flow"), In("Character", "Character"),
                                    In("Status to add", "CharacterStatusConnection"),
                                    In("Run on status enter event", "Bool"), Out("Out", "Flow")}};
    return &layout;
}

// The outputs extend those of BreakCharacterNodeLegacy at the end: "Is Female" becomes output 3,
// and "Name", "Surname" and "Is Captain" keep 0, 1 and 2.
const NodeLayout* BreakCharacterNode::Layout() const {
    static const NodeLayout layout{"Break Character",
                                   150,
                                   225,
                                   {In("Character", "Character"), Out("Name", "LocalizedString"),
                                    Out("Surname", "LocalizedString"), Out("Is Captain", "Bool"),
                                    Out("Is Female", "Bool")}};
    return &layout;
}

// Shares the title "Break Character" with two other classes, so a title can't serve as a key for
// finding a node. This one has the shortest port list, ending at output 2.
const NodeLayout* BreakCharacterNodeLegacy::Layout() const {
    static const NodeLayout layout{"Break Character",
                                   150,
                                   225,
                                   {In("Character", "Character"), Out("Name", "LocalizedString"),
                                    Out("Surname", "LocalizedString"), Out("Is Captain", "Bool")}};
    return &layout;
}

// Adds "Icon Term" as output 4, after the four outputs of BreakCharacterNode. Putting it earlier
// would give the outputs behind it different numbers from those in the other two classes.
const NodeLayout* BreakCharacterNodeV2::Layout() const {
    static const NodeLayout layout{"Break Character",
                                   150,
                                   225,
                                   {In("Character", "Character"), Out("Name", "LocalizedString"),
                                    Out("Surname", "LocalizedString"), Out("Is Captain", "Bool"),
                                    Out("Is Female", "Bool"), Out("Icon Term", "LocalizedString")}};
    return &layout;
}

// The attributes sit at inputs 1 to 4, but at 2 to 5 in GetAttributeResultNode, where "Result"
// takes input 1. "Attribute 3" is therefore input 3 here and input 4 there, so an index can't be
// carried from one class to the other.
const NodeLayout* DisplayChooseAttributeNode::Layout() const {
    // There is no Flow output: the PlayerDecision on the bottom side is the only way out of the
    // node. The other choice displays here are built the same way.
    static const NodeLayout layout{
        "Display Choose Attribute",
        200,
        160,
        {MultiIn("In", "Flow"), In("Attribute 1", "Attributes"), In("Attribute 2", "Attributes"),
         In("Attribute 3", "Attributes"), In("Attribute 4", "Attributes"), In("Character", "Character"),
         In("Is Team", "Bool"), OutAt("Result", "PlayerDecision", NodeSide::Bottom)}};
    return &layout;
}

// A single CharacterList input stands in place of the four separate characters of
// DisplayChooseCharacterNode. The related result node, GetCharacterResultListNode, takes a list as
// well.
const NodeLayout* DisplayChooseCharacterListNode::Layout() const {
    static const NodeLayout layout{"Display Choose Character List",
                                   200,
                                   160,
                                   {MultiIn("In", "Flow"), In("Character list", "CharacterList"),
                                    OutAt("Result", "PlayerDecision", NodeSide::Bottom)}};
    return &layout;
}

const NodeLayout* DisplayChooseCharacterNode::Layout() const {
    static const NodeLayout layout{"Display Choose Character",
                                   200,
                                   160,
                                   {MultiIn("In", "Flow"), In("Character 1", "Character"),
                                    In("Character 2", "Character"), In("Character 3", "Character"),
                                    In("Character 4", "Character"),
                                    OutAt("Result", "PlayerDecision", NodeSide::Bottom)}};
    return &layout;
}

// Offers three items at inputs 1 to 3, where the character, attribute and sprite displays have
// four choices. GetItemResultNode has three item branches to match, so changing the number means
// changing both.
const NodeLayout* DisplayChooseItemNode::Layout() const {
    static const NodeLayout layout{"Display Choose Item",
                                   200,
                                   160,
                                   {MultiIn("In", "Flow"), In("Item 1", "Item"), In("Item 2", "Item"),
                                    In("Item 3", "Item"),
                                    OutAt("Result", "PlayerDecision", NodeSide::Bottom)}};
    return &layout;
}

// Resources and amounts alternate, so resource n is input 2n - 1 and its amount is input 2n.
// Resource 2, for example, is input 3 with its amount at 4, and "Use Resource" follows the third
// pair at input 7.
const NodeLayout* DisplayChooseResourceNode::Layout() const {
    static const NodeLayout layout{"Display Choose Resource",
                                   200,
                                   160,
                                   {MultiIn("In", "Flow"), In("Resource 1", "Resources"),
                                    In("Resource 1 Amount", "Int"), In("Resource 2", "Resources"),
                                    In("Resource 2 Amount", "Int"), In("Resource 3", "Resources"),
                                    In("Resource 3 Amount", "Int"), In("Use Resource", "Bool"),
                                    OutAt("Result", "PlayerDecision", NodeSide::Bottom)}};
    return &layout;
}

// The choices are typed ActionCondition and sit at inputs 1 to 4. GetSpriteResultNode doesn't take
// them again as inputs; it has only the flow and the decision.
const NodeLayout* DisplayChooseSpriteNode::Layout() const {
    static const NodeLayout layout{"Display Choose Sprite",
                                   200,
                                   160,
                                   {MultiIn("In", "Flow"), In("Choice 1", "ActionCondition"),
                                    In("Choice 2", "ActionCondition"), In("Choice 3", "ActionCondition"),
                                    In("Choice 4", "ActionCondition"),
                                    OutAt("Result", "PlayerDecision", NodeSide::Bottom)}};
    return &layout;
}

// "Term" is a String here, while DisplayTextNode and DisplayTopTextNode take a LocalizedString at
// the same position. There are also no Character or Item inputs.
const NodeLayout* DisplayPureTextNode::Layout() const {
    static const NodeLayout layout{
        "Display Pure Text", 300, 105, {MultiIn("In", "Flow"), In("Term", "String"), Out("Out", "Flow")}};
    return &layout;
}

// Both ports are Flow, so which sprite is shown can't arrive over a connection.
const NodeLayout* DisplaySpriteNode::Layout() const {
    static const NodeLayout layout{"Display Sprite", 250, 70, {MultiIn("In", "Flow"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* DisplayTextNode::Layout() const {
    static const NodeLayout layout{"Display Text",
                                   300,
                                   105,
                                   {MultiIn("In", "Flow"), In("Term", "LocalizedString"),
                                    In("Character", "Character"), In("Item", "Item"), Out("Out", "Flow")}};
    return &layout;
}

// Matches DisplayTextNode in everything but the title. The two descriptions are separate statics,
// so a port changed in one stays unchanged in the other.
const NodeLayout* DisplayTopTextNode::Layout() const {
    static const NodeLayout layout{"Display Top Text",
                                   300,
                                   105,
                                   {MultiIn("In", "Flow"), In("Term", "LocalizedString"),
                                    In("Character", "Character"), In("Item", "Item"), Out("Out", "Flow")}};
    return &layout;
}

// Takes a CharacterList and gives one back, without any Flow port. "Filtered" can therefore feed
// "Characters" of another filter node, which lets several filters be chained.
const NodeLayout* FilterOutCharacterNode::Layout() const {
    static const NodeLayout layout{"Filter Out Character",
                                   200,
                                   40,
                                   {In("Characters", "CharacterList"),
                                    In("Filtered out character", "Character"),
                                    Out("Filtered", "CharacterList")}};
    return &layout;
}

const NodeLayout* FilterOutWithStatusNode::Layout() const {
    static const NodeLayout layout{"Filter Out With Status",
                                   200,
                                   40,
                                   {In("Characters", "CharacterList"),
                                    In("Filtered out status", "CharacterStatusConnection"),
                                    Out("Filtered", "CharacterList")}};
    return &layout;
}

// The ports have the same types and positions as in FilterOutWithStatusNode, but the status has
// the opposite role: here it is the one required to stay in the list. Swapping the two classes
// would leave the connections fitting and turn the result around.
const NodeLayout* FilterOutWithoutStatusNode::Layout() const {
    static const NodeLayout layout{"Filter Out Without Status",
                                   200,
                                   40,
                                   {In("Characters", "CharacterList"),
                                    In("Required status", "CharacterStatusConnection"),
                                    Out("Filtered", "CharacterList")}};
    return &layout;
}

// "Attribute 1" to "Attribute 4" each occur twice, as an Attributes input and as a Flow output, so
// a port name identifies a port only together with its direction.
const NodeLayout* GetAttributeResultNode::Layout() const {
    // The four branches are outputs 0 to 3, followed by the values "Attribute" at 4 and "Success"
    // at 5. Another branch placed among the first four would move both values.
    static const NodeLayout layout{
        "Get Attribute Result",
        200,
        160,
        {MultiIn("In", "Flow"), In("Result", "PlayerDecision"), In("Attribute 1", "Attributes"),
         In("Attribute 2", "Attributes"), In("Attribute 3", "Attributes"), In("Attribute 4", "Attributes"),
         In("Success Modifier", "Float"), Out("Attribute 1", "Flow"), Out("Attribute 2", "Flow"),
         Out("Attribute 3", "Flow"), Out("Attribute 4", "Flow"), Out("Attribute", "Attributes"),
         Out("Success", "Bool")}};
    return &layout;
}

// The attribute to read is not an input, so it can't be chosen by a connection.
// GetCharacterWithLowestAttribute differs in taking it through an Attributes port.
const NodeLayout* GetAttributeValueNode::Layout() const {
    static const NodeLayout layout{
        "Get Attribute Value", 175, 50, {In("Character", "Character"), Out("Attribute", "Float")}};
    return &layout;
}

const NodeLayout* GetCaptainNode::Layout() const {
    static const NodeLayout layout{"Get Captain", 150, 50, {Out("Captain", "Character")}};
    return &layout;
}

// With no inputs, nothing upstream in the graph can decide which character comes out.
const NodeLayout* GetCharacterNode::Layout() const {
    static const NodeLayout layout{"Get Character", 150, 90, {Out("Out", "Character")}};
    return &layout;
}

const NodeLayout* GetCharacterParameterNode::Layout() const {
    static const NodeLayout layout{"Get Character Parameter",
                                   200,
                                   40,
                                   {In("Parameter Name", "String"), Out("Character Value", "Character")}};
    return &layout;
}

// Even with a list as input, the branches are fixed at four: flows 0 to 3, then the "Character"
// value at output 4. These positions equal those of GetCharacterResultNode, although the inputs
// differ.
const NodeLayout* GetCharacterResultListNode::Layout() const {
    static const NodeLayout layout{"Get Character List Result",
                                   200,
                                   160,
                                   {MultiIn("In", "Flow"), In("Result", "PlayerDecision"),
                                    In("CharacterList", "CharacterList"), Out("Character 1", "Flow"),
                                    Out("Character 2", "Flow"), Out("Character 3", "Flow"),
                                    Out("Character 4", "Flow"), Out("Character", "Character")}};
    return &layout;
}

// The characters are inputs 2 to 5, one further than in DisplayChooseCharacterNode, because the
// decision comes first. Unlike the item, resource and sprite results, this node has no "No Choice"
// branch.
const NodeLayout* GetCharacterResultNode::Layout() const {
    static const NodeLayout layout{
        "Get Character Result",
        200,
        160,
        {MultiIn("In", "Flow"), In("Result", "PlayerDecision"), In("Character 1", "Character"),
         In("Character 2", "Character"), In("Character 3", "Character"), In("Character 4", "Character"),
         Out("Character 1", "Flow"), Out("Character 2", "Flow"), Out("Character 3", "Flow"),
         Out("Character 4", "Flow"), Out("Character", "Character")}};
    return &layout;
}

const NodeLayout* GetCharacterSexNode::Layout() const {
    static const NodeLayout layout{
        "Get Character Sex", 200, 105, {In("Chosen Character", "Character"), Out("Is Female", "Bool")}};
    return &layout;
}

// The output type is "CNE_List", not the "CharacterStatusConnection" that the single-status ports
// use. The title also differs from the class name, so searching for one won't find the other.
const NodeLayout* GetCharacterStatusChangesNode::Layout() const {
    static const NodeLayout layout{"Get Status Change",
                                   200,
                                   40,
                                   {In("Character", "Character"), In("Gained", "Bool"), In("Lost", "Bool"),
                                    Out("Statuses", "CNE_List")}};
    return &layout;
}

const NodeLayout* GetCharacterStatusNode::Layout() const {
    static const NodeLayout layout{
        "Get Character Status", 150, 90, {Out("Out", "CharacterStatusConnection")}};
    return &layout;
}

const NodeLayout* GetCharacterWithLowestAttribute::Layout() const {
    static const NodeLayout layout{"Get Character With Lowest Attribure",
                                   200,
                                   200,
                                   {In("Character List", "CharacterList"), In("Attribute", "Attributes"),
                                    Out("Weakest character", "Character")}};
    return &layout;
}

const NodeLayout* GetCharactersNotInGameNode::Layout() const {
    static const NodeLayout layout{
        "Get Characters Not In Game", 175, 40, {Out("Characters not in game", "CharacterList")}};
    return &layout;
}

// The five switches must keep the order used in GetCrewNode, because both classes inherit
// CrewSelectionNode and its CAPTAIN_INPUT_INDEX of 0. Moving "Include captain" in one layout would
// break that shared index.
const NodeLayout* GetCrewCountAdditionalFiltersNode::Layout() const {
    // The outputs come sixth and seventh in the list but are numbered 0 and 1, as
    // CREW_OUTPUT_INDEX and INDEX_OUTPUT_INDEX require.
    static const NodeLayout layout{"Get Crew Count",
                                   200,
                                   40,
                                   {In("Include captain", "Bool"), In("Exclude dead", "Bool"),
                                    In("Exclude non expeditable", "Bool"),
                                    In("Exclude non selectable", "Bool"), In("Exclude not displayed", "Bool"),
                                    Out("Crew Count", "Int"), Out("Index", "Int")}};
    return &layout;
}

// Has the same title as GetCrewCountAdditionalFiltersNode but only one switch, at INPUT_INDEX 0.
// "Count" and "Index" must stay in this order to match output constants 0 and 1.
const NodeLayout* GetCrewCountNode::Layout() const {
    static const NodeLayout layout{
        "Get Crew Count", 150, 40, {In("Alive only", "Bool"), Out("Count", "Int"), Out("Index", "Int")}};
    return &layout;
}

// Output 0 is the list itself rather than its size, so it can be connected to the filter nodes or
// to GetRandomCharacterFromListNode.
const NodeLayout* GetCrewNode::Layout() const {
    static const NodeLayout layout{"Get Crew",
                                   200,
                                   40,
                                   {In("Include captain", "Bool"), In("Exclude dead", "Bool"),
                                    In("Exclude non expeditable", "Bool"),
                                    In("Exclude non selectable", "Bool"), In("Exclude not displayed", "Bool"),
                                    Out("Crew", "CharacterList")}};
    return &layout;
}

const NodeLayout* GetIconTermForActionConditionNode::Layout() const {
    static const NodeLayout layout{
        "Get Icon Term For Action Condition Node", 200, 90, {Out("Icon Term", "LocalizedString")}};
    return &layout;
}

const NodeLayout* GetItemParameterNode::Layout() const {
    static const NodeLayout layout{
        "Get Item Parameter", 200, 40, {In("Parameter Name", "String"), Out("Item Value", "Item")}};
    return &layout;
}

// Item n is input n + 1, since the flow and the decision come first. The outputs are three item
// branches at 0 to 2, "No Choice" at 3 and the "Item" value at 4.
const NodeLayout* GetItemResultNode::Layout() const {
    static const NodeLayout layout{"Get Item Result",
                                   200,
                                   160,
                                   {MultiIn("In", "Flow"), In("Result", "PlayerDecision"),
                                    In("Item 1", "Item"), In("Item 2", "Item"), In("Item 3", "Item"),
                                    Out("Item 1", "Flow"), Out("Item 2", "Flow"), Out("Item 3", "Flow"),
                                    Out("No Choice", "Flow"), Out("Item", "Item")}};
    return &layout;
}

// Each item is followed by its own switch, so item n is input 2n and its switch is 2n + 1: item 2
// is input 4 with "Use item" at 5. Three inputs share that label, so only the position tells them
// apart. The outputs equal those of GetItemResultNode.
const NodeLayout* GetItemResultOptionNode::Layout() const {
    static const NodeLayout layout{"Get Item Result",
                                   200,
                                   160,
                                   {MultiIn("In", "Flow"), In("Result", "PlayerDecision"),
                                    In("Item 1", "Item"), In("Use item", "Bool"), In("Item 2", "Item"),
                                    In("Use item", "Bool"), In("Item 3", "Item"), In("Use item", "Bool"),
                                    Out("Item 1", "Flow"), Out("Item 2", "Flow"), Out("Item 3", "Flow"),
                                    Out("No Choice", "Flow"), Out("Item", "Item")}};
    return &layout;
}

const NodeLayout* GetNeedValueNode::Layout() const {
    static const NodeLayout layout{
        "Get Need Value", 175, 50, {In("Character", "Character"), Out("Value", "Float")}};
    return &layout;
}

// The Flow input is labelled "Randomize selection" instead of "In". "Character" is output 1,
// because the outgoing flow takes 0.
const NodeLayout* GetRandomCharacterFromListNode::Layout() const {
    static const NodeLayout layout{"Get Random Character From List",
                                   220,
                                   50,
                                   {MultiIn("Randomize selection", "Flow"),
                                    In("Character list", "CharacterList"), Out("Out", "Flow"),
                                    Out("Character", "Character")}};
    return &layout;
}

// Repeats the five switches of GetCrewNode, but the Flow input moves each up by one: "Include
// captain" is input 1 here, not 0. CAPTAIN_INPUT_INDEX from CrewSelectionNode would point at the
// flow.
const NodeLayout* GetRandomCrewMemberNode::Layout() const {
    // The Bool at output 2 lets a graph find out whether "Crew member" at output 1 holds a match
    // before using it.
    static const NodeLayout layout{"Get Random Crew Member",
                                   225,
                                   50,
                                   {MultiIn("Randomize selection", "Flow"), In("Include captain", "Bool"),
                                    In("Exclude dead", "Bool"), In("Exclude non expeditable", "Bool"),
                                    In("Exclude non selectable", "Bool"), In("Exclude not displayed", "Bool"),
                                    Out("Out", "Flow"), Out("Crew member", "Character"),
                                    Out("Member matching criteria found", "Bool")}};
    return &layout;
}

// Neither the resources nor their amounts are inputs here, unlike in DisplayChooseResourceNode.
// "No Choice" is output 3 and the "Resource" value is output 4.
const NodeLayout* GetResourceResultNode::Layout() const {
    static const NodeLayout layout{"Get Resource Result",
                                   200,
                                   160,
                                   {MultiIn("In", "Flow"), In("Result", "PlayerDecision"),
                                    Out("Resource 1", "Flow"), Out("Resource 2", "Flow"),
                                    Out("Resource 3", "Flow"), Out("No Choice", "Flow"),
                                    Out("Resource", "Resources")}};
    return &layout;
}

// With four choices, "No Choice" is output 4, one later than in the item and resource results. The
// last output gives the choice as an Int, not as an ActionCondition.
const NodeLayout* GetSpriteResultNode::Layout() const {
    static const NodeLayout layout{"Get Sprite Result",
                                   200,
                                   160,
                                   {MultiIn("In", "Flow"), In("Result", "PlayerDecision"),
                                    Out("Choice 1", "Flow"), Out("Choice 2", "Flow"), Out("Choice 3", "Flow"),
                                    Out("Choice 4", "Flow"), Out("No Choice", "Flow"), Out("Choice", "Int")}};
    return &layout;
}

// "Crew" is an Int here, although the port of the same name on GetCrewNode is a CharacterList.
const NodeLayout* GetStartingCrewNode::Layout() const {
    static const NodeLayout layout{"Get Starting Crew", 200, 40, {Out("Crew", "Int")}};
    return &layout;
}

const NodeLayout* HasStatusNode::Layout() const {
    static const NodeLayout layout{
        "Has Status",
        200,
        130,
        {In("Character", "Character"), In("Status", "CharacterStatusConnection"), Out("Has Status", "Bool")}};
    return &layout;
}

const NodeLayout* IsAliveNode::Layout() const {
    static const NodeLayout layout{
        "Is Alive", 200, 130, {In("Character", "Character"), Out("Is Alive", "Bool")}};
    return &layout;
}

const NodeLayout* IsInGameNode::Layout() const {
    static const NodeLayout layout{
        "Is In Game", 200, 130, {In("Character", "Character"), Out("Is In Game", "Bool")}};
    return &layout;
}

const NodeLayout* IsItemRationedForCharacter::Layout() const {
    static const NodeLayout layout{
        "Is Item Rationed For Character",
        200,
        155,
        {In("Chosen Character", "Character"), In("Item", "Item"), Out("Is Item Rationed", "Bool")}};
    return &layout;
}

const NodeLayout* IsSomeoneOnExpedition::Layout() const {
    static const NodeLayout layout{"Is Someone On Expedition", 150, 50, {Out("Is On Expedition", "Bool")}};
    return &layout;
}

// Has two Float amounts but no Character input, so no connection can name whom the choice affects.
const NodeLayout* MakePersonalityChoiceNode::Layout() const {
    static const NodeLayout layout{
        "Make Personality Choice",
        225,
        160,
        {MultiIn("In", "Flow"), In("Increase", "Float"), In("Decrease", "Float"), Out("Out", "Flow")}};
    return &layout;
}

// "Change amount" is a difference to apply, while SetAttributeNode has "Value to set" at the same
// input 2. With a value of 5, one asks for a change by 5 and the other for exactly 5.
const NodeLayout* ModifyAttributeNode::Layout() const {
    static const NodeLayout layout{"Modify attribute",
                                   220,
                                   40,
                                   {MultiIn("In", "Flow"), In("Character", "Character"),
                                    In("Change amount", "Float"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* ModifyNeedNode::Layout() const {
    static const NodeLayout layout{"Modify need",
                                   220,
                                   40,
                                   {MultiIn("In", "Flow"), In("Character", "Character"),
                                    In("Change amount", "Float"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* RemoveStatusNode::Layout() const {
    static const NodeLayout layout{"Remove Status",
                                   220,
                                   105,
                                   {MultiIn("In", "Flow"), In("Character", "Character"),
                                    In("Status", "CharacterStatusConnection"),
                                    In("Run on status exit event", "Bool"), Out("Out", "Flow")}};
    return &layout;
}

const NodeLayout* SetAttributeNode::Layout() const {
    static const NodeLayout layout{"Set attribute",
                                   220,
                                   40,
                                   {MultiIn("In", "Flow"), In("Character", "Character"),
                                    In("Value to set", "Float"), Out("Out", "Flow")}};
    return &layout;
}

// Has the same port types and positions as ModifyNeedNode, so only the label shows that input 2 is
// the new value itself. Which need is meant isn't a port.
const NodeLayout* SetNeedNode::Layout() const {
    static const NodeLayout layout{"Set need",
                                   220,
                                   40,
                                   {MultiIn("In", "Flow"), In("Character", "Character"),
                                    In("Value to set", "Float"), Out("Out", "Flow")}};
    return &layout;
}

// Labels repeat, so ports must be told apart by position. With "In" at input 0 and "Result" at
// output 0, the three decisions and the three "Output" flows both occupy 1 to 3: the second
// decision and the second flow are each number 2.
const NodeLayout* SplitPlayerInputNode::Layout() const {
    static const NodeLayout layout{"Split Player Input",
                                   220,
                                   160,
                                   {MultiIn("In", "Flow"), In("Decision", "PlayerDecision"),
                                    In("Decision", "PlayerDecision"), In("Decision", "PlayerDecision"),
                                    Out("Result", "PlayerDecision"), Out("Output", "Flow"),
                                    Out("Output", "Flow"), Out("Output", "Flow")}};
    return &layout;
}

// "Success" and "Failure" are Flow branches at outputs 0 and 1, whereas GetAttributeResultNode
// gives "Success" as a Bool. No PlayerDecision is involved, so this node needs no choice display
// before it.
const NodeLayout* TestAttributeNode::Layout() const {
    static const NodeLayout layout{"Test Attribute",
                                   200,
                                   160,
                                   {MultiIn("In", "Flow"), In("Attribute", "Attributes"),
                                    In("Success Modifier", "Float"), In("Character", "Character"),
                                    In("Is Team", "Bool"), Out("Success", "Flow"), Out("Failure", "Flow"),
                                    Out("Attribute", "Attributes")}};
    return &layout;
}

// Has the same shape as IsAliveNode and IsInGameNode: one character in, one Bool out and no Flow
// port.
const NodeLayout* WillBeAliveNode::Layout() const {
    static const NodeLayout layout{
        "Will Be Alive", 200, 130, {In("Character", "Character"), Out("Will Be Alive", "Bool")}};
    return &layout;
}

} // namespace quelvar
