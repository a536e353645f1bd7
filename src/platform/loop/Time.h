#pragma once

#include <cstdint>

namespace quelvar::platform {

// Frame timing. Game time moves by the real frame time times the global time
// scale (0 pauses it); real time is the sum of real frame times and ignores
// the scale. The frame loop advances it; everything else only reads it.
class Time {
public:
    static constexpr double FIXED_STEP_SECONDS = 0.02;
    // Sums of frame times drift a little; a moment due within this margin counts as reached.
    static constexpr double TIME_MARGIN_SECONDS = 1e-9;

    double GameTime() const { return _gameTime; }
    double DeltaTime() const { return _deltaTime; }
    double RealTime() const { return _realTime; }
    double RealDeltaTime() const { return _realDeltaTime; }
    // Game time at the last physics step.
    double FixedTime() const { return static_cast<double>(_fixedSteps) * FIXED_STEP_SECONDS; }
    // Frames begun so far; 0 before the first.
    std::int64_t FrameCount() const { return _frameCount; }

    double TimeScale() const { return _timeScale; }
    // Throws EngineException for a negative or non-finite scale.
    void SetTimeScale(double scale);

    // Starts the next frame. Throws EngineException for a negative or non-finite delta.
    void BeginFrame(double realDeltaSeconds);
    // Starts another physics step when game time has reached it.
    bool TryBeginFixedStep();

private:
    double _gameTime = 0;
    double _deltaTime = 0;
    double _realTime = 0;
    double _realDeltaTime = 0;
    double _timeScale = 1;
    std::int64_t _frameCount = 0;
    std::int64_t _fixedSteps = 0;
};

} // namespace quelvar::platform
