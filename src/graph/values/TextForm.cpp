/*
 * Chooses the text a value prints as: TextForm branches on the held type and passes objects to
 * ObjectText, which tries one source of text after another and falls back to the type name.
 */
#include "graph/values/TextForm.h"

#include "graph/events/PlayerDecision.h"
#include "graph/values/GraphIdentity.h"
#include "platform/assets/DataAsset.h"

#include <fmt/format.h>

namespace quelvar {

namespace {

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string ObjectText(const platform::Trackable& object) {
    // The order decides: an asset with a text form of its own prints that, because the asset name
    // is tried later.
    if (const auto* own = dynamic_cast<const IOwnTextForm*>(&object)) return own->OwnTextForm();
    if (const auto* decision = dynamic_cast<const PlayerDecision*>(&object)) return decision->ToString();
    if (const auto* asset = dynamic_cast<const platform::DataAsset*>(&object)) return asset->Name();
    return ReadableTypeName(typeid(object));
}

} // namespace

std::string TextForm(const NodeValue& value) {
    return value.Visit([](const auto& held) -> std::string {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) {
            throw platform::EngineException("There is no value to turn into text");
        } else if constexpr (std::is_same_v<Held, bool>) {
            return BoolText(held);
        } else if constexpr (std::is_same_v<Held, std::string>) {
            return held;
        } else if constexpr (std::is_same_v<Held, LocalizedString>) {
            return held.Term;
        } else if constexpr (std::is_same_v<Held, NodeValue::Reference>) {
            return ObjectText(*held);
        } else {
            // Only int32_t and float get here. An enumeration was stored as its int, so it prints
            // as a number.
            return fmt::format("{}", held);
        }
    });
}

} // namespace quelvar
