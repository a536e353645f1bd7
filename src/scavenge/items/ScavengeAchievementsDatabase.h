#pragma once

#include <string>
#include <string_view>

namespace quelvar {

// What the run asks of the achievements layer; the game installs one.
class IAchievementProgress {
public:
    virtual ~IAchievementProgress() = default;
    virtual bool IsAchieved(std::string_view achievement) const = 0;
    virtual void UnlockAchievement(std::string_view achievement) = 0;
    virtual void ProgressAchievement(std::string_view achievement, int current, int goal) = 0;
};

// The four achievements of the scavenge run and their checks; each check
// does nothing once its achievement is achieved, or without an installed layer.
class ScavengeAchievementsDatabase {
public:
    static constexpr int HANDS_FULL_GOAL = 12;
    static constexpr int SOUP_ODYSSEY_GOAL = 111;
    static constexpr int ALL_SEATS_CREW = 4;

    std::string DontPanic = "DontPanic";
    std::string SoupOdyssey = "SoupOdyssey";
    std::string HandsFull = "HandsFull";
    std::string AllSeats = "AllSeats";
    IAchievementProgress* Progress = nullptr;

    void CheckDontPanic() const;
    void CheckAllSeatsTaken(int crew) const;
    void CheckHandsFull(int itemsCount) const;
    void CheckSoupOdyssey(int soups) const;

private:
    // The layer, when one is installed and the achievement is still open.
    IAchievementProgress* Open(std::string_view achievement) const;
};

} // namespace quelvar
