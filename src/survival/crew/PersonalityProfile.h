#pragma once

#include "survival/crew/CharacterProperty.h"

#include <cstdint>

namespace quelvar {

// A trait to which crew members react well or badly.
class PersonalityProfile : public CharacterProperty {};

enum class AttitudeTowardsPersonalityProfile : int32_t { NEUTRAL = 0, NEGATIVE = 1, POSITIVE = 2 };

} // namespace quelvar
