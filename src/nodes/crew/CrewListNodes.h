#pragma once

#include "graph/events/EventNodeKinds.h"
#include "nodes/crew/CrewFilterFlags.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quelvar {

class Character;

// The crew in play after the five filters, computed afresh at every pull:
// the live members (or, with "Exclude dead" false, every member in play);
// then, when the captain is not included, the first member only if it is
// flagged captain; then the display, expedition and selection filters.
class CrewSelectionNode : public CharacterNode {
public:
    static constexpr int32_t CAPTAIN_INPUT_INDEX = 0;

    void LoadFields(platform::AssetReader& reader) final;

protected:
    explicit CrewSelectionNode(CrewFilterFlags defaults) : _flags(defaults) {}

    std::vector<Character*> SelectCrew(NodeCanvas& canvas);
    void CopyAuthoredFields(const Node& from) final;

private:
    CrewFilterFlags _flags;
};

// Output 0 "Crew": a new character list of the selection.
class GetCrewNode final : public CrewSelectionNode {
public:
    static constexpr std::string_view ID = "getCrewNode";
    static constexpr int32_t CREW_OUTPUT_INDEX = 0;

    GetCrewNode() : CrewSelectionNode({}) {}

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Output 0 "Crew Count" and output 1 "Index" (the count minus one) of the
// selection; by default expedition and selection permissions don't count.
class GetCrewCountAdditionalFiltersNode final : public CrewSelectionNode {
public:
    static constexpr std::string_view ID = "getCrewCountAdditionalFiltersNode";
    static constexpr int32_t CREW_OUTPUT_INDEX = 0;
    static constexpr int32_t INDEX_OUTPUT_INDEX = 1;

    GetCrewCountAdditionalFiltersNode()
        : CrewSelectionNode({.ExcludeNonExpeditable = false, .ExcludeNonSelectable = false}) {}

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Output 0 "Count" and output 1 "Index" of the live members, or of every
// member in play with "Alive only" false.
class GetCrewCountNode final : public CharacterNode {
public:
    static constexpr std::string_view ID = "getCrewCountNode";
    static constexpr int32_t INPUT_INDEX = 0;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;
    static constexpr int32_t OUTPUT_COUNT_INDEX_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    bool _aliveCharactersOnly = true;
};

} // namespace quelvar
