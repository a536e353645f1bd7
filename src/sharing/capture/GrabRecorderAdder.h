#pragma once

#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Component.h"
#include "sharing/gif/GifFrame.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {
class EndOfDayListenerList;
class SaveEvent;
} // namespace quelvar

namespace quelvar::sharing {

class GrabRecorder;
class GrabRecorderDataSystem;

// What the grabber reads of the run, given by the scene that creates it.
struct GrabRecorderAdderLinks {
    SaveEvent* Save = nullptr;
    GrabRecorderDataSystem* DataSystem = nullptr;
    EndOfDayListenerList* EndOfDay = nullptr;
    // The survival scheduler's flag: the run was loaded from a save.
    std::function<bool()> FromSave;
    // The survival data's current day.
    std::function<int()> CurrentDay;
    // The end-game record's flag: the run has been decided.
    std::function<bool()> ShouldEndGame;
};

struct ByteArrayContainer {
    std::string Base64;
    QUELVAR_JSON_RECORD(ByteArrayContainer, Base64)
};

// The save record: "Frames" is the older form (encoded images), read and written
// back empty; "FrameNames" lists the raw frame files in buffer order, oldest first.
struct RecordedFrames {
    std::vector<ByteArrayContainer> Frames;
    std::vector<std::string> FrameNames;
    QUELVAR_JSON_RECORD(RecordedFrames, Frames, FrameNames)
};

// Grabs one frame of the capture camera when a run starts or is loaded and at
// every end of day, keeps the frames with the run's save, and starts the
// encoding on the first day-start after the run is decided.
class GrabRecorderAdder : public platform::Component, public ISaveable {
public:
    static constexpr std::string_view SAVE_ID = "MB_GrabRecorderAdder";
    static constexpr std::string_view SYSTEM_NAME = "GrabRecorderAdder";
    // The largest integer: last in each layer.
    static constexpr int32_t PIPELINE_ORDER = 2147483647;

    explicit GrabRecorderAdder(GrabRecorderAdderLinks links);

    bool AllowRecording = true;
    bool autoAspect = true;
    int width = 700;
    int height = 338;
    int fps = 2;
    float bufferSize = 45;
    int repeat = 0;
    int quality = 10;
    int framesPerColorSample = 1;
    bool CanSkipFrames = true;
    int BigSkipFrameCount = 57;
    float BigSkipThreshold = 0.05f;
    int SmallSkipFrameCount = 25;
    float SmallSkipThreshold = 0.03f;

    // The live grabber, or none.
    static GrabRecorderAdder* I() { return _instance.Get(); }
    static bool Exist() { return I() != nullptr && I()->_setUp; }

    void SetUp();
    void Grab();
    // Starts the encoding of the run's frames; the raw files go.
    void Save();
    // A developer aid: 100 grabs four frames apart, then Save.
    void Save100();
    bool Saving() const { return _saving; }
    GrabRecorder* Recorder() const { return _recorder.Get(); }
    const RecordedFrames& SerializationFrames() const { return _serializationFrames; }

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return std::string(SAVE_ID); }
    void ResetData() override {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDayEnded();
    void OnFirstDayStarted();
    void OnDayStarted();
    void OnRecorderSaved(int id, const std::string& path, const std::vector<GifFrame>& frames);
    void OnRecorderProgress(int, float) {}
    platform::Routine GrabRoutine();
    platform::Routine SaveRoutine();
    platform::Routine Save100Routine();
    void LoadBase64Frames();
    void LoadRawFrames();
    void SetCamera(bool enabled) const;

    static inline platform::Weak<GrabRecorderAdder> _instance;

    GrabRecorderAdderLinks _links;
    platform::Weak<GrabRecorder> _recorder;
    bool _setUp = false;
    bool _saving = false;
    mutable RecordedFrames _serializationFrames;
    std::unique_ptr<platform::Texture2D> _serializationTexture;
    // Captures are numbered from the run's first; capture c lives in file
    // c mod the buffer size. The number of the recorder's first stored frame,
    // and how many captures have files.
    int _firstCapture = 0;
    mutable int _savedCaptures = 0;
};

} // namespace quelvar::sharing
