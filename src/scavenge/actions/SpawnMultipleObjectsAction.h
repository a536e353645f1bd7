#pragma once

#include "core/random/Range.h"
#include "scavenge/actions/EventAction.h"

#include <string>
#include <vector>

namespace quelvar {

// Makes a drawn number of objects from distinct templates under distinct targets.
class SpawnMultipleObjectsAction : public EventAction {
public:
    std::vector<std::string> Templates;
    IntRange HowMuch;
    std::vector<platform::Weak<platform::SceneObject>> Targets;

protected:
    void Act(const EventActionArgs* args) override;
};

} // namespace quelvar
