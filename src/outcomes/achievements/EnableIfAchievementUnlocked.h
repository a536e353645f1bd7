#pragma once

#include "core/base/TZBehaviour.h"

namespace quelvar {

class Achievement;

// Hides its object, whenever it is enabled, unless the achievement is achieved.
class EnableIfAchievementUnlocked : public TZBehaviour {
public:
    explicit EnableIfAchievementUnlocked(const Achievement* achievement) : _achievement(achievement) {}

protected:
    void OnEnable() override;

private:
    const Achievement* _achievement;
};

} // namespace quelvar
