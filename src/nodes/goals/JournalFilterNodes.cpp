/*
 * Pulls a list of journal entries through the node graph, walks it once and shares the matching
 * entries into a new list. The status and test filters accept a list of any kind and cast element
 * by element, while the operation and expedition filters demand a typed list up front. Either way
 * the criterion sits in a field of the node that Keep compares with, so it has to be in place
 * before the walk. A missing list or reference criterion ends in a MissingValueException that
 * carries the node's ID. The layouts at the end describe the ports in the order the input
 * constants number them.
 */
#include "nodes/goals/JournalFilterNodes.h"

#include "graph/authoring/NodeLayout.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/expeditions/ExpeditionDestination.h"

#include <set>

#include <typeinfo>

namespace quelvar {

namespace {

// The same type name serves every list port here, so a layout does not tell the kind of entry;
// that is checked at the pull instead.
constexpr std::string_view LIST = "CNE_List";

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Turns an unset reference criterion into an error that names the node and what it lacks. Keep
// calls this once per entry, so an empty list passes even with no criterion set, and the failure
// shows at the first entry.
template <typename Property>
const Property& RequireCriterion(const Property* criterion, std::string_view nodeId, std::string_view what) {
    if (!criterion) throw MissingValueException(nodeId, what);
    return *criterion;
}

// Puts the list input first, then the criteria, then the output. The input constants count along
// this order: for the destination filter the list is 0, Uniques 1 and Destination 2. The operation
// filters pass no criteria and get one port in, one out.
NodeLayout FilterLayout(std::string_view title, std::string_view listName,
                        std::initializer_list<NodePortLayout> criteria) {
    NodeLayout layout{title, 200, 100, {ports::In(listName, LIST)}};
    layout.Ports.insert(layout.Ports.end(), criteria);
    layout.Ports.push_back(ports::Out("Filtered List", LIST));
    return layout;
}

} // namespace

// Reads the input as a general NodeList, so an empty list of another kind gives an empty result. A
// mixed list fails at its first foreign element, and the entries kept so far are lost with the
// exception.
template <typename Entry>
std::shared_ptr<typename JournalFilterNode<Entry>::Entries>
JournalFilterNode<Entry>::KeepFromAnyList(NodeCanvas& canvas) {
    const auto list =
        this->template GetInputValue<std::shared_ptr<NodeList>>(this->Input(INPUT_LIST), canvas);
    if (!list) throw MissingValueException(GetID(), "a list to filter");
    auto kept = std::make_shared<Entries>();
    for (size_t i = 0; i < list->Count(); ++i) {
        const NodeValue element = list->ElementAt(static_cast<int64_t>(i));
        std::shared_ptr<JournalEntry<Entry>> entry;
        // The mismatch is reported anew with the element's type and the wanted entry type, which
        // shows what kind of list was wired in.
        try {
            entry = element.As<std::shared_ptr<JournalEntry<Entry>>>();
        } catch (const MismatchedOutputTypeException&) {
            throw InvalidCastException(element.TypeName(), ReadableTypeName(typeid(Entry)));
        }
        // A cast that succeeds can still give a null pointer, and Keep takes a reference.
        if (!entry) throw MissingValueException(GetID(), "an entry at every place of its list");
        // Keep has to run before the move, which leaves the pointer null. Only the pointer moves,
        // so the new list and the journal share one entry.
        if (Keep(*entry)) kept->Add(std::move(entry));
    }
    return kept;
}

// The result shares ownership of the list; callers hold it while KeepFrom reads through a plain
// reference.
template <typename Entry>
std::shared_ptr<typename JournalFilterNode<Entry>::Entries>
JournalFilterNode<Entry>::ReadOwnKindList(NodeCanvas& canvas) {
    auto list = this->template GetInputValue<std::shared_ptr<Entries>>(this->Input(INPUT_LIST), canvas);
    if (!list) throw MissingValueException(GetID(), "a list to filter");
    return list;
}

// Shared(i) hands over the owning pointer, so no entry is copied. With flags true, false, true and
// a criterion of true, places 0 and 2 become places 0 and 1 of the result.
template <typename Entry>
std::shared_ptr<typename JournalFilterNode<Entry>::Entries>
JournalFilterNode<Entry>::KeepFrom(const Entries& list) const {
    auto kept = std::make_shared<Entries>();
    for (size_t i = 0; i < list.Count(); ++i) {
        if (Keep(list[i])) kept->Add(list.Shared(i));
    }
    return kept;
}

// The number is cast without a range check and follows EPlannedCraftingAction, not the
// ECraftingAction of the counting nodes, where CRAFT is 0.
template <typename Entry> void OperationFilterNode<Entry>::LoadFields(platform::AssetReader& reader) {
    _operation = static_cast<EPlannedCraftingAction>(reader.Optional<int32_t>("_operation"));
}

// The source must be a node of this same class, because static_cast does not check it. The other
// CopyAuthoredFields overrides rest on the same rule.
template <typename Entry> void OperationFilterNode<Entry>::CopyAuthoredFields(const Node& from) {
    _operation = static_cast<const OperationFilterNode&>(from)._operation;
}

// The template bodies above are visible in this source alone, so the entry kinds are instantiated
// here for other sources to link against. A filter on a new kind needs its own line.
template class JournalFilterNode<CharacterStatusChangeStatsEntry>;
template class JournalFilterNode<TestStatsEntry>;
template class JournalFilterNode<CraftingStatsEntry>;
template class JournalFilterNode<ShipSystemUpgradeStatsEntry>;
template class JournalFilterNode<ExpeditionStatsEntry>;
template class OperationFilterNode<CraftingStatsEntry>;
template class OperationFilterNode<ShipSystemUpgradeStatsEntry>;

// Status gained.

void FilterStatusGainedNode::LoadFields(platform::AssetReader& reader) {
    // An absent field falls back to true, in step with the member's default.
    _filterForStatusGained = reader.Optional<bool>("_filterForStatusGained", true);
}

void FilterStatusGainedNode::CopyAuthoredFields(const Node& from) {
    _filterForStatusGained = static_cast<const FilterStatusGainedNode&>(from)._filterForStatusGained;
}

// Keep gets no canvas, so the value must be in the field before the walk starts;
// ElementFilterNode::Filter keeps that order.
void FilterStatusGainedNode::ReadCriterion(NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_BOOL_INDEX), _filterForStatusGained, canvas);
}

// Tests the two flags for equality, so a filter of false selects the entries marked false rather
// than switching the filter off. Each entry seen is logged, kept or not.
bool FilterStatusGainedNode::Keep(const CharacterStatusChangeStatsEntry& entry) const {
    platform::Log::Info("Entry status change day {0}, status gained: {1}, filter for status gained: {2}",
                        entry.Day, BoolText(entry.StatusGained), BoolText(_filterForStatusGained));
    const bool kept = entry.StatusGained == _filterForStatusGained;
    if (kept) platform::Log::Info("Adding entry to filtered list");
    return kept;
}

// Adds a closing log line to the inherited walk. Three entries with two kept give six lines: three
// examined, two added, one count.
std::shared_ptr<FilterStatusGainedNode::Entries> FilterStatusGainedNode::Filter(NodeCanvas& canvas) {
    auto kept = ElementFilterNode::Filter(canvas);
    platform::Log::Info("Filtered list count: {0}", kept->Count());
    return kept;
}

// Status.

void FilterStatusNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_filterForStatus", _filterForStatus);
}

void FilterStatusNode::CopyAuthoredFields(const Node& from) {
    _filterForStatus = static_cast<const FilterStatusNode&>(from)._filterForStatus;
}

void FilterStatusNode::ReadCriterion(NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_STATUS_INDEX), _filterForStatus, canvas);
}

// Entries record the status by id, so ids are compared and not object addresses.
bool FilterStatusNode::Keep(const CharacterStatusChangeStatsEntry& entry) const {
    return entry.ChangedStatusId ==
           RequireCriterion(_filterForStatus, GetID(), "a status to filter for").Id();
}

// Tested attribute.

void FilterTestStatNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_characterAttribute", _characterAttribute);
}

void FilterTestStatNode::CopyAuthoredFields(const Node& from) {
    _characterAttribute = static_cast<const FilterTestStatNode&>(from)._characterAttribute;
}

void FilterTestStatNode::ReadCriterion(NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_ATTRIBUTE_INDEX), _characterAttribute, canvas);
}

// A null attribute raises no error at loading or at the pull of the criterion, but here, once the
// list has an entry.
bool FilterTestStatNode::Keep(const TestStatsEntry& entry) const {
    return entry.TestedAttributeId ==
           RequireCriterion(_characterAttribute, GetID(), "an attribute to filter for").Id();
}

// Test passed.

void FilterTestSuccessfulNode::LoadFields(platform::AssetReader& reader) {
    _filterForPassed = reader.Optional<bool>("_filterForPassed", true);
}

void FilterTestSuccessfulNode::CopyAuthoredFields(const Node& from) {
    _filterForPassed = static_cast<const FilterTestSuccessfulNode&>(from)._filterForPassed;
}

void FilterTestSuccessfulNode::ReadCriterion(NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_BOOL_INDEX), _filterForPassed, canvas);
}

// With the criterion false this selects the failed tests; no setting keeps both kinds.
bool FilterTestSuccessfulNode::Keep(const TestStatsEntry& entry) const {
    return entry.IsPassed == _filterForPassed;
}

// Successful expeditions.

void FilterSuccessfulExpeditionsNode::LoadFields(platform::AssetReader& reader) {
    // No fallback is passed here, unlike the status and test flags, which ask for true.
    _isSuccessful = reader.Optional<bool>("_isSuccessful");
}

void FilterSuccessfulExpeditionsNode::CopyAuthoredFields(const Node& from) {
    _isSuccessful = static_cast<const FilterSuccessfulExpeditionsNode&>(from)._isSuccessful;
}

// A missing list, or one of another kind, throws before the flag is pulled. The flag must still
// come before KeepFrom, which reads it through Keep.
std::shared_ptr<FilterSuccessfulExpeditionsNode::Entries>
FilterSuccessfulExpeditionsNode::Filter(NodeCanvas& canvas) {
    const auto list = ReadOwnKindList(canvas);
    GetInputValue(Input(SUCCESS_INPUT_INDEX), _isSuccessful, canvas);
    return KeepFrom(*list);
}

bool FilterSuccessfulExpeditionsNode::Keep(const ExpeditionStatsEntry& entry) const {
    return entry.IsSuccessful == _isSuccessful;
}

// Destinations.

void FilterDestinationExpeditionNode::LoadFields(platform::AssetReader& reader) {
    _uniques = reader.Optional<bool>("_uniques");
    reader.Reference("_destination", _destination);
}

void FilterDestinationExpeditionNode::CopyAuthoredFields(const Node& from) {
    const auto& other = static_cast<const FilterDestinationExpeditionNode&>(from);
    _uniques = other._uniques;
    _destination = other._destination;
}

// Both criteria are pulled even when Uniques makes the destination irrelevant, so an error in the
// nodes feeding Destination surfaces in either mode. A null destination matters only without
// Uniques, and then only if the list has an entry.
std::shared_ptr<FilterDestinationExpeditionNode::Entries>
FilterDestinationExpeditionNode::Filter(NodeCanvas& canvas) {
    GetInputValue(Input(INPUT_UNIQUE_INDEX), _uniques, canvas);
    GetInputValue(Input(INPUT_DESTINATION_INDEX), _destination, canvas);
    const auto list = ReadOwnKindList(canvas);
    return _uniques ? FirstOfEachDestination(*list) : KeepFrom(*list);
}

// The id compared is StaticId(), where the status and attribute filters use Id().
bool FilterDestinationExpeditionNode::Keep(const ExpeditionStatsEntry& entry) const {
    return entry.DestinationId ==
           RequireCriterion(_destination, GetID(), "a destination to filter for").StaticId();
}

std::shared_ptr<FilterDestinationExpeditionNode::Entries>
FilterDestinationExpeditionNode::FirstOfEachDestination(const Entries& list) const {
    auto kept = std::make_shared<Entries>();
    // Used for membership only; the result keeps the order of the list, not the sorted order of
    // the set.
    std::set<std::string> seen;
    for (size_t i = 0; i < list.Count(); ++i) {
        // The second member is true just when the id was not yet in the set, so the earliest entry
        // wins. Destinations north, south, north, east keep places 0, 1 and 3.
        if (seen.insert(list[i].DestinationId).second) kept->Add(list.Shared(i));
    }
    return kept;
}

// Layouts.

const NodeLayout* FilterStatusGainedNode::Layout() const {
    static const NodeLayout layout = FilterLayout("Filter Status Gained", "Status Changes List",
                                                  {ports::In("Filter for status gained", "Bool")});
    return &layout;
}

const NodeLayout* FilterStatusNode::Layout() const {
    static const NodeLayout layout =
        FilterLayout("Filter Character Status", "Status Changes List",
                     {ports::In("Filter for status", "CharacterStatusConnection")});
    return &layout;
}

const NodeLayout* FilterTestStatNode::Layout() const {
    static const NodeLayout layout =
        FilterLayout("Filter Test By Stat", "Test List", {ports::In("Filter for stat", "Attributes")});
    return &layout;
}

const NodeLayout* FilterTestSuccessfulNode::Layout() const {
    static const NodeLayout layout =
        FilterLayout("Filter Test Successful", "Test List", {ports::In("Filter for passed", "Bool")});
    return &layout;
}

// Both operation filters carry the crafting filter's title.
const NodeLayout* FilterCraftingOperationNode::Layout() const {
    static const NodeLayout layout = FilterLayout("Filter Crafting Operation", "Crafing stats entry", {});
    return &layout;
}

// No criterion port is offered, since the operation is authored on the node and Filter does not
// pull it.
const NodeLayout* FilterShipSystemOperationNode::Layout() const {
    static const NodeLayout layout = FilterLayout("Filter Crafting Operation", "Ship system stats entry", {});
    return &layout;
}

const NodeLayout* FilterSuccessfulExpeditionsNode::Layout() const {
    static const NodeLayout layout = FilterLayout("Filter Successful Expeditions", "Expeditions Entries",
                                                  {ports::In("Is Successfull", "Bool")});
    return &layout;
}

// Uniques has to stand before Destination to agree with their input constants, 1 and 2.
const NodeLayout* FilterDestinationExpeditionNode::Layout() const {
    static const NodeLayout layout =
        FilterLayout("Filter Destination Expedition", "Expeditions",
                     {ports::In("Uniques", "Bool"), ports::In("Destination", "ExpeditionDestination")});
    return &layout;
}

} // namespace quelvar
