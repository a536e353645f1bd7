#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "sharing/gif/GifFrame.h"

#include <string>
#include <vector>

namespace quelvar::sharing {

class Recorder;

// Drives the continuous recorder on its object: records from its first frame
// and, on Save, writes the last seconds once SavingDelay seconds of game time
// have passed, then records on.
class RecorderAdder : public platform::Component {
public:
    bool AllowRecording = false;
    bool autoAspect = true;
    int width = 600;
    int height = 338;
    int fps = 24;
    float bufferSize = 4;
    int repeat = 0;
    int quality = 1;
    float SavingDelay = 1;

    // The live adder, or none.
    static RecorderAdder* I() { return _instance.Get(); }
    static bool Exist() { return I() != nullptr && I()->_exist; }

    // Ignored while recording is disallowed or a save is under way.
    void Save();
    bool Saving() const { return _saving; }
    sharing::Recorder* Recorder() const { return _recorder.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine SaveRoutine();
    void OnRecorderSaved(int id, const std::string& path, const std::vector<GifFrame>& frames);
    void ResumeRecording();

    static inline platform::Weak<RecorderAdder> _instance;

    platform::Weak<sharing::Recorder> _recorder;
    bool _exist = false;
    bool _saving = false;
};

} // namespace quelvar::sharing
