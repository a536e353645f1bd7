#pragma once

#include "graph/model/NodeKnob.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quelvar {

// What a node kind's Create makes: its title, its size, and its ports in
// creation order (the order that fixes every port index).
struct NodePortLayout {
    enum class Kind { Input, MultiInput, Output };
    Kind PortKind;
    std::string_view Name;
    std::string_view Type;
    // None: the kind's usual side (inputs left, outputs right).
    std::optional<NodeSide> Side = std::nullopt;
};

struct NodeLayout {
    std::string_view Title;
    float Width = 0;
    float Height = 0;
    std::vector<NodePortLayout> Ports;
};

// Shorthands for layout tables.
namespace ports {
constexpr NodePortLayout In(std::string_view name, std::string_view type) {
    return {NodePortLayout::Kind::Input, name, type};
}
constexpr NodePortLayout MultiIn(std::string_view name, std::string_view type) {
    return {NodePortLayout::Kind::MultiInput, name, type};
}
constexpr NodePortLayout Out(std::string_view name, std::string_view type) {
    return {NodePortLayout::Kind::Output, name, type};
}
constexpr NodePortLayout OutAt(std::string_view name, std::string_view type, NodeSide side) {
    return {NodePortLayout::Kind::Output, name, type, side};
}

} // namespace ports

} // namespace quelvar
