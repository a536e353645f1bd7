#pragma once

#include <string_view>

namespace quelvar {

class Character;

// What the status and expedition nodes ask of a crew member. The crew sets the answers once, as
// its code is linked in, so the graph needs nothing of the crew's classes.
class CrewExpeditionState {
public:
    using Query = bool (*)(const Character&);

    static void Set(Query isOnExpedition, Query isKeptFromReturning);

    static bool IsOnExpedition(const Character& character);
    // A status the member holds keeps it from coming back from its expedition.
    static bool IsKeptFromReturning(const Character& character);

private:
    static bool Ask(Query query, const Character& character, std::string_view what);

    static inline Query IS_ON_EXPEDITION = nullptr;
    static inline Query IS_KEPT_FROM_RETURNING = nullptr;
};

} // namespace quelvar
