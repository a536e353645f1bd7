/*
 * Schedules an event with the characters and items chosen for it. Loading fills the authored
 * values, and Execute overlays them with the inputs, whose positions depend on the kind of node
 * and on the number of parameter records. The event must be known by then, or the node throws
 * before it reaches the scheduler.
 */
#include "nodes/world/ScheduleNodes.h"

#include "graph/events/EventParameterKinds.h"
#include "graph/runtime/SceneService.h"
#include "platform/log/Log.h"
#include "survival/crew/Character.h"
#include "survival/items/IItem.h"
#include "survival/scheduler/SchedulerManager.h"

#include <stdexcept>

namespace quelvar {

namespace {

// Each parameter record's input, from the first one on; a record's own value stands while it is unconnected.
template <typename Parameter, typename Target>
std::vector<Parameter> ReadRecords(QuelvarNode& node, const std::vector<Parameter>& records,
                                   int32_t firstInput, Target* Parameter::*value, NodeCanvas& canvas) {
    // Built as a new vector, so the authored records stay unchanged and serve as fallbacks again
    // on the next run.
    std::vector<Parameter> read;
    read.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        // Record i uses input firstInput + i: with a first input of 2 and three records, these are
        // inputs 2, 3 and 4.
        const auto& input = node.Input(firstInput + static_cast<int32_t>(i));
        read.push_back(Parameter{records[i].Name,
                                 node.template GetInputValue<Target*>(input, records[i].*value, canvas)});
    }
    return read;
}

} // namespace

SchedulerManager& SchedulerOf(std::string_view nodeId) {
    SchedulerManager* scheduler = SchedulerManager::Instance();
    if (!scheduler) ThrowSceneServiceMissing("SchedulerManager", nodeId);
    return *scheduler;
}

void ScheduleEventNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_event", _event);
    // Both bounds are 1 when the asset leaves them out.
    _min = reader.Optional<int32_t>("_min", 1);
    _max = reader.Optional<int32_t>("_max", 1);
    ReadParameters(reader, "_charactersParameters", _charactersParameters, "Character",
                   &CharacterParameter::Character, EventParameterKinds::AS_CHARACTER);
    ReadParameters(reader, "_itemsParameters", _itemsParameters, "Item", &ItemParameter::Item,
                   EventParameterKinds::AS_ITEM);
    _forceSchedule = reader.Optional<bool>("_forceSchedule", false);
    _ignoreCondition = reader.Optional<bool>("_ignoreCondition", false);
}

void ScheduleEventNode::Execute(NodeCanvas& canvas) {
    const SchedulePorts ports = Ports();
    auto crew =
        ReadRecords(*this, _charactersParameters, ports.Offset, &CharacterParameter::Character, canvas);
    // Items follow the characters directly: with an offset of 1 and two characters, the first item
    // is on input 3.
    auto items = ReadRecords(*this, _itemsParameters, ports.Offset + static_cast<int32_t>(crew.size()),
                             &ItemParameter::Item, canvas);
    GetInputValue(Input(ports.Min), _min, canvas);
    GetInputValue(Input(ports.Max), _max, canvas);
    // A negative index means that this kind lacks the port, so the input is not read.
    if (ports.Force >= 0) GetInputValue(Input(ports.Force), _forceSchedule, canvas);
    if (ports.Event >= 0) GetInputValue(Input(ports.Event), _event, canvas);
    if (ports.IgnoreCondition >= 0) GetInputValue(Input(ports.IgnoreCondition), _ignoreCondition, canvas);
    if (!_event) throw std::runtime_error(platform::Log::Format(NO_EVENT_ERROR, GetID()));

    // Each flag counts only when its port exists; a loaded true on a kind without the port is
    // passed as false.
    SchedulerOf(GetID()).Schedule(*_event, _min, _max, std::move(items), std::move(crew),
                                  ports.Force >= 0 && _forceSchedule,
                                  ports.IgnoreCondition >= 0 && _ignoreCondition);
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

} // namespace quelvar
