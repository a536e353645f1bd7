/*
 * Loads a planet's authored data and ties its active state to text localization. While the deck is
 * registered as a parameter source, GetParameterValue answers the planet-name placeholder.
 * Activation and a loaded active state add the source; deactivation, disabling and a reset remove
 * it.
 */
#include "survival/decks/PlanetDeck.h"

#include "platform/assets/AssetReader.h"
#include "platform/l10n/Localization.h"
#include "survival/expeditions/DestinationMap.h"

namespace quelvar {

using platform::Localization;

namespace {

// Adding and removing each build a new source, so both must bind the same deck and method.
Localization::ParameterSource AsParameterSource(const PlanetDeck& deck) {
    return Localization::ParameterSource::Bind<&PlanetDeck::GetParameterValue>(deck);
}

} // namespace

void PlanetDeck::Load(platform::AssetReader& reader) {
    Deck::Load(reader);
    _id = reader.Optional<std::string>("_id");
    _planetIndex = reader.Optional<int32_t>("_planetIndex");
    LandingAudioParameter = reader.Optional<float>("LandingAudioParameter");
    _planetName.Term = reader.Optional<std::string>("_planetName");
    _planetDescription.Term = reader.Optional<std::string>("_planetDescription");
    reader.Reference("MapTemplate", _mapTemplate);
}

std::vector<ExpeditionDestination*> PlanetDeck::Destinations() const {
    std::vector<ExpeditionDestination*> destinations;
    if (!_mapTemplate) return destinations;
    for (const auto& point : _mapTemplate->MapPoints())
        destinations.push_back(point.Destination);
    return destinations;
}

void PlanetDeck::OnDisable() {
    UnregisterFromLocalization();
    Deck::OnDisable();
}

void PlanetDeck::SetActive(bool activate) {
    // Read before the base call can change it; a repeated SetActive(true) then does not add the
    // source twice.
    const DeckState before = CurrentState();
    Deck::SetActive(activate);
    if (activate && before != DeckState::ACTIVATED) RegisterInLocalization();
    if (!activate && before != DeckState::DEACTIVATED) UnregisterFromLocalization();
}

void PlanetDeck::Deserialize(const std::string& jsonData) {
    Deck::Deserialize(jsonData);
    // The base call has to restore the state first, since IsActive decides here.
    if (IsActive()) RegisterInLocalization();
}

void PlanetDeck::ResetData() {
    UnregisterFromLocalization();
    Deck::ResetData();
}

void PlanetDeck::RegisterInLocalization() {
    Localization::Instance().AddParameterSource(AsParameterSource(*this));
    // Runs after the source is added so that texts localized earlier pick up the name.
    Localization::Instance().LocalizeAll();
}

void PlanetDeck::UnregisterFromLocalization() {
    Localization::Instance().RemoveParameterSource(AsParameterSource(*this));
}

std::optional<std::string> PlanetDeck::GetParameterValue(std::string_view parameter) const {
    if (parameter != PLANET_NAME) return std::nullopt;
    return Localization::Instance().GetTranslation(_planetName.Term);
}

} // namespace quelvar
