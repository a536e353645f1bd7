/*
 * Draws a random key for each active figure, sorts by key and gives the figures the places in that
 * order.
 */
#include "outcomes/endgame/DuskraidCharactersPlacementHelper.h"

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace quelvar {

void DuskraidCharactersPlacementHelper::SetAtCorrectPositions() {
    std::vector<std::pair<float, platform::SceneObject*>> shuffled;
    for (const auto& figure : _visualsList) {
        // Destroyed or inactive figures are left out, so they use up no place.
        if (auto* object = figure.Get(); object && object->ActiveInHierarchy())
            shuffled.emplace_back(platform::Random::Value(), object);
    }
    // Compares the keys alone, never the pointers.
    std::ranges::stable_sort(shuffled, {}, &std::pair<float, platform::SceneObject*>::first);
    for (size_t i = 0; i < shuffled.size(); ++i) {
        auto& transform = shuffled[i].second->Transform();
        // With five figures and three places, the last two in the shuffled order stay put.
        if (i >= _possiblePositions.size()) {
            platform::Log::Warning("No place for figure {0}: it stays where it is",
                                   shuffled[i].second->Name());
            continue;
        }
        auto position = transform.Position();
        // The other coordinates keep their values.
        position.X = _possiblePositions[i].X;
        transform.SetPosition(position);
    }
}

} // namespace quelvar
