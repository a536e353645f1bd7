/*
 * Checks a day number by throwing, so a caller that gets control back holds a usable day: 1 and
 * 10000 pass, 0 and 10001 throw.
 */
#include "survival/daycycle/DayRange.h"

#include "platform/errors/EngineException.h"

#include <string>

namespace quelvar {

void RequireDayInRange(int32_t day, std::string_view field) {
    if (day < 1 || day > MAX_DAY)
        throw platform::EngineException("Field " + std::string(field) + " must be a day from 1 to " +
                                        std::to_string(MAX_DAY) + ", not " + std::to_string(day));
}

} // namespace quelvar
