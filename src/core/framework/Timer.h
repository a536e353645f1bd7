#pragma once

#include <cmath>
#include <set>
#include <string>

namespace quelvar::framework {

// A named clock of the time manager; its reading is the time run so far
// times its multiplier.
class Timer {
public:
    Timer() = default;
    Timer(std::string id, bool paused, float startTime, float multiplier, std::set<std::string> tags)
        : _id(std::move(id)), _time(startTime), _paused(paused), _multiplier(multiplier),
          _tags(std::move(tags)) {}

    const std::string& Id() const { return _id; }
    float Now() const { return _time * _multiplier; }
    bool Paused() const { return _paused; }

    void Advance(float deltaTime) {
        if (!_paused) _time += deltaTime;
    }
    // -1, 0 or 1 as the reading is below, at or above t; a t that is not a number is below all.
    int CompareTo(float t) const {
        const float now = Now();
        if (std::isnan(t)) return std::isnan(now) ? 0 : 1;
        if (std::isnan(now) || now < t) return -1;
        return now > t ? 1 : 0;
    }
    bool TestTag(const std::string& tag) const { return _tags.contains(tag); }
    // Back to 0, running.
    void Reset() {
        _time = 0;
        _paused = false;
    }

private:
    std::string _id;
    float _time = 0;
    bool _paused = false;
    float _multiplier = 1;
    std::set<std::string> _tags;
};

} // namespace quelvar::framework
