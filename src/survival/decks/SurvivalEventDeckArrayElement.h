#pragma once

namespace quelvar {

namespace platform {
class AssetReader;
}

class SurvivalEvent;

// One authored entry of a deck: the event and its draw weight.
class SurvivalEventDeckArrayElement {
public:
    // Reads in place; the event is bound later, so the entry must not move until the content has loaded.
    void Load(platform::AssetReader& reader);

    SurvivalEvent* GetSurvivalEvent() const { return _survivalEvent; }
    float Probability() const { return _probability; }

private:
    SurvivalEvent* _survivalEvent = nullptr;
    float _probability = 0.0f;
};

} // namespace quelvar
