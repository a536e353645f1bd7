#pragma once

namespace quelvar {

// The process-wide speed factors. The engine's global time scale is always
// their product, so setting one never undoes another (a pause over a slow
// motion resumes into the slow motion).
class ZdTime {
public:
    static float PauseTimeScale() { return _pauseTimeScale; }
    static void SetPauseTimeScale(float scale);
    static float IntroductionTimeScale() { return _introductionTimeScale; }
    static void SetIntroductionTimeScale(float scale);
    static float BulletTimeScale() { return _bulletTimeScale; }
    static void SetBulletTimeScale(float scale);

    static void ResetTimeScale();
    // Read back from the engine.
    static float timeScale();

private:
    static void Apply();

    inline static float _pauseTimeScale = 1;
    inline static float _introductionTimeScale = 1;
    inline static float _bulletTimeScale = 1;
};

} // namespace quelvar
