/*
 * Reads an authored body, its settings and a tree of sprite nodes, and builds scene objects from
 * it. Loading and building both walk the tree recursively. Instantiate puts the body on a root
 * object and then builds the nodes beneath it, where those with part data get an initializer that
 * registers the part with that body. Siblings are built in authored order, which therefore settles
 * ties when the body picks between equally good poses or parts.
 */
#include "station/shipview/CharacterBodyTemplate.h"

#include "platform/assets/AssetReader.h"
#include "platform/scene/SceneObject.h"
#include "station/props/PropSprites.h"
#include "station/shipview/BodyPartType.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"

#include <array>

namespace quelvar {

using namespace platform;

namespace {

// Gives nothing both for an absent field and for a malformed one, but reports only the latter.
// With N = 4, a list of three numbers is an error, and the caller keeps its default.
template <typename T, size_t N>
std::optional<std::array<T, N>> ReadArray(AssetReader& reader, const char* field) {
    const auto* value = reader.Field(field);
    if (!value) return std::nullopt;
    if (!value->is_array() || value->size() != N ||
        !std::ranges::all_of(*value, [](const auto& entry) { return entry.is_number(); })) {
        reader.Error(field, "must be a list of " + std::to_string(N) + " numbers");
        return std::nullopt;
    }
    std::array<T, N> numbers{};
    for (size_t i = 0; i < N; ++i)
        numbers[i] = (*value)[i].template get<T>();
    return numbers;
}

// Children first: a pose's parts register before the pose deactivates itself and them with it.
void BuildNode(SceneObject& parent, const BodyTemplateNode& node) {
    auto& object = parent.CreateChild(node.Name);
    AddPropSprite(object, node.Area, node.Tint, node.Order,
                  node.Sprite.empty() ? nullptr : node.Sprite.c_str());
    for (const auto& child : node.Children)
        BuildNode(object, child);
    // The initializer receives a copy of the part data, since it later moves its own into the
    // body; the template stays intact for the next Instantiate.
    if (node.Data) object.AddComponent<CharacterBodyPartInitializer>(*node.Data);
}

} // namespace

void BodyTemplateNode::Load(AssetReader& reader) {
    Name = reader.Required<std::string>("_name");
    Sprite = reader.Optional<std::string>("_sprite");
    if (const auto area = ReadArray<float, 4>(reader, "_area"))
        Area = {(*area)[0], (*area)[1], (*area)[2], (*area)[3]};
    if (const auto tint = ReadArray<int, 4>(reader, "_tint"))
        Tint = {static_cast<uint8_t>((*tint)[0]), static_cast<uint8_t>((*tint)[1]),
                static_cast<uint8_t>((*tint)[2]), static_cast<uint8_t>((*tint)[3])};
    Order = reader.Optional<int>("_order", 0);
    // Data is created only when the field exists, because its presence alone is what makes
    // BuildNode treat the node as a body part.
    if (reader.Field("_data")) Data.emplace().Load(*reader.Nested("_data"));
    auto children = reader.NestedList("_children");
    // The list is sized once, then each child loads in place and repeats this for its own
    // children.
    Children.assign(children.size(), {});
    for (size_t i = 0; i < children.size(); ++i)
        Children[i].Load(*children[i]);
}

void CharacterBodyTemplate::Load(AssetReader& reader) {
    reader.Reference("_baseBodyPartType", _settings.BaseBodyPartType, true);
    reader.Reference("_blinkingBodyPartType", _settings.BlinkingBodyPartType);
    reader.ReferenceList("_supportedBodyPartTypes", _settings.SupportedBodyPartTypes);
    reader.ReferenceList("_priorityCharacterStatuses", _settings.PriorityCharacterStatuses);
    // The current value serves as the fallback, so on a fresh template an absent field keeps the
    // default from CharacterBodySettings, here 10.
    _settings.MinBlinkingInterval =
        reader.Optional<float>("_minBlinkingInterval", _settings.MinBlinkingInterval);
    _settings.MaxBlinkingInterval =
        reader.Optional<float>("_maxBlinkingInterval", _settings.MaxBlinkingInterval);
    _settings.MinBlinkDuration = reader.Optional<float>("_minBlinkDuration", _settings.MinBlinkDuration);
    _settings.MaxBlinkDuration = reader.Optional<float>("_maxBlinkDuration", _settings.MaxBlinkDuration);
    // Equal bounds are accepted; only a minimum above its maximum is reported.
    if (_settings.MinBlinkingInterval > _settings.MaxBlinkingInterval)
        reader.Error("_minBlinkingInterval", "is above _maxBlinkingInterval");
    if (_settings.MinBlinkDuration > _settings.MaxBlinkDuration)
        reader.Error("_minBlinkDuration", "is above _maxBlinkDuration");
    auto parts = reader.NestedList("_parts");
    _parts.assign(parts.size(), {});
    for (size_t i = 0; i < parts.size(); ++i)
        _parts[i].Load(*parts[i]);
}

CharacterBody& CharacterBodyTemplate::Instantiate(SceneObject& parent, Character* character) const {
    auto& root = parent.CreateChild(Name());
    // The body must exist before any node is built, because the initializers search upwards from
    // their own object for it.
    auto& body = root.AddComponent<CharacterBody>(character, _settings);
    for (const auto& node : _parts)
        BuildNode(root, node);
    return body;
}

} // namespace quelvar
