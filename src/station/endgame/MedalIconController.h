#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

namespace quelvar {

class Mission;

namespace platform {
class Image;
class Widget;
class Label;
} // namespace platform

// One medal of the current mission on the summary: the plain picture, or the
// achieved-now one for a medal first won in this run.
class MedalIconController : public platform::Component {
public:
    struct Settings {
        int32_t MedalIndex = 0;
        platform::Weak<platform::Image> MedalImage;
        platform::Weak<platform::Image> MedalAchievedNow;
        platform::Weak<platform::Label> MedalName;
        // The widget the icon stands in, hidden when there is no such medal.
        platform::Weak<platform::Widget> Root;
    };

    explicit MedalIconController(Settings settings) : _settings(std::move(settings)) {}

    void EnableCorrectImageRenderer(bool achievedNow);
    // The sprite name for the medal's state: white when won before, else the ending icon.
    std::string GetSpriteToSet(const Mission& mission) const;

protected:
    void Start() override;

private:
    Settings _settings;
};

} // namespace quelvar
