#include "graph/values/TextForm.h"

#include "graph/events/PlayerDecision.h"
#include "platform/l10n/Localization.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/items/IItem.h"

#include <fmt/format.h>

namespace quelvar {

namespace {

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string AssetText(const platform::DataAsset* asset) {
    return asset ? asset->Name() : std::string();
}

std::string TranslatedName(const CharacterProperty* property) {
    if (!property) return {};
    const auto& term = property->NameTerm().Term;
    if (auto translated = platform::Localization::Instance().GetTranslation(term)) return *translated;
    return term.empty() ? property->Name() : term;
}

std::string DecisionText(const PlayerDecision& decision) {
    if (const auto* yesNo = dynamic_cast<const PlayerYesNoDecision*>(&decision))
        return BoolText(yesNo->Result());
    if (const auto* attribute = dynamic_cast<const PlayerAttributeDecision*>(&decision)) {
        return TranslatedName(attribute->Result());
    }
    if (const auto* item = dynamic_cast<const PlayerItemDecision*>(&decision)) return AssetText(item->Result);
    if (const auto* resource = dynamic_cast<const PlayerResourceDecision*>(&decision)) {
        return resource->Result.ToString();
    }
    return ReadableTypeName(typeid(decision));
}

std::string ObjectText(const platform::Trackable& object) {
    if (const auto* character = dynamic_cast<const Character*>(&object)) return character->ID();
    if (const auto* decision = dynamic_cast<const PlayerDecision*>(&object)) return DecisionText(*decision);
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
            return fmt::format("{}", held);
        }
    });
}

} // namespace quelvar
