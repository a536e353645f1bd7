#pragma once

#include "platform/l10n/LocalizedString.h"
#include "survival/decks/Deck.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class DestinationMap;
class ExpeditionDestination;

// A deck that stands for a planet the ship can reach; while it is on it
// answers the "PLANET_NAME" parameter of texts.
class PlanetDeck : public Deck {
public:
    static constexpr std::string_view PLANET_NAME = "PLANET_NAME";

    void Load(platform::AssetReader& reader) override;
    void OnDisable() override;

    const std::string& Id() const { return _id; }
    int32_t PlanetIndex() const { return _planetIndex; }
    const platform::LocalizedString& PlanetName() const { return _planetName; }
    const platform::LocalizedString& PlanetDescription() const { return _planetDescription; }
    // The music parameter set after landing.
    float LandingAudioParameter = 0.0f;
    // The planet's destination map, or none.
    const DestinationMap* MapTemplate() const { return _mapTemplate; }
    // A new list of the destinations of the map's points, in point order; empty without a map.
    std::vector<ExpeditionDestination*> Destinations() const;

    void SetActive(bool activate) override;
    // A loaded run on the planet names it again; a new game stops naming it.
    void Deserialize(const std::string& jsonData) override;
    void ResetData() override;

    void RegisterInLocalization();
    void UnregisterFromLocalization();
    std::optional<std::string> GetParameterValue(std::string_view parameter) const;

private:
    std::string _id;
    int32_t _planetIndex = 0;
    platform::LocalizedString _planetName;
    platform::LocalizedString _planetDescription;
    DestinationMap* _mapTemplate = nullptr;
};

} // namespace quelvar
