/*
 * Collects frames of the run for a GIF and keeps them across saves. The end-of-day pipeline calls
 * for grabs, each of which switches the camera on while the recorder takes a frame; when the run
 * is decided, a day start hands the recorder to the data system and starts the encoding. In
 * between, Serialize writes new frames to a ring of raw files and lists their names, and
 * Deserialize feeds them back to the recorder. _firstCapture and _savedCaptures tie buffer
 * positions to files, so both loaders must leave them matching what they added. _saving bars
 * Serialize during encoding.
 */
#include "sharing/capture/GrabRecorderAdder.h"

#include "core/save/SaveEvent.h"
#include "platform/crypto/Base64.h"
#include "platform/errors/EngineException.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/threading/SerialFileWriter.h"
#include "sharing/capture/GrabRecorderDataSystem.h"
#include "sharing/capture/RawFrameStore.h"
#include "sharing/recorder/GrabRecorder.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <span>

namespace quelvar::sharing {

namespace {

using platform::Log;
using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;
using OnDayStarted = EndOfDayListenerList::OnDayStarted;

} // namespace

GrabRecorderAdder::GrabRecorderAdder(GrabRecorderAdderLinks links) : _links(std::move(links)) {}

void GrabRecorderAdder::Awake() {
    Register();
}

void GrabRecorderAdder::Start() {
    _instance = this;
    SetUp();
}

void GrabRecorderAdder::Register() {
    if (_links.Save) _links.Save->RegisterListener(*this);
}

void GrabRecorderAdder::Unregister() {
    if (_links.Save) _links.Save->UnregisterListener(*this);
}

// Takes effect once, from Start or from Deserialize, whichever comes first; the flag keeps a
// second call from adding the handlers twice. With AllowRecording off, _recorder stays empty.
void GrabRecorderAdder::SetUp() {
    if (!AllowRecording || _setUp) return;
    _setUp = true;
    auto* recorder = Object().GetComponent<GrabRecorder>();
    if (recorder == nullptr) recorder = &Object().AddComponent<GrabRecorder>();
    _recorder = recorder;
    recorder->Setup(autoAspect, width, height, fps, bufferSize, repeat, quality, framesPerColorSample);
    recorder->CanSkipFrames = CanSkipFrames;
    recorder->BigSkipFrameCount = BigSkipFrameCount;
    recorder->BigSkipThreshold = BigSkipThreshold;
    recorder->SmallSkipFrameCount = SmallSkipFrameCount;
    recorder->SmallSkipThreshold = SmallSkipThreshold;
    recorder->OnFileSaved.Add(
        GrabRecorder::SavedEvent::Handler::Bind<&GrabRecorderAdder::OnRecorderSaved>(*this));
    recorder->OnFileSaveProgress.Add(
        GrabRecorder::ProgressEvent::Handler::Bind<&GrabRecorderAdder::OnRecorderProgress>(*this));
    _saving = false;
    if (auto* pipeline = _links.EndOfDay) {
        pipeline->RegisterOnDayStarted(OnDayStarted::Bind<&GrabRecorderAdder::OnDayStarted>(*this),
                                       EndOfDayListenerList::CHANGE_FINISHED, PIPELINE_ORDER);
        pipeline->RegisterOnEndOfDay(OnEndOfDay::Bind<&GrabRecorderAdder::OnDayEnded>(*this),
                                     EndOfDayListenerList::RESET_LAYER, PIPELINE_ORDER,
                                     std::string(SYSTEM_NAME));
        pipeline->RegisterOnEndOfDay(OnEndOfDay::Bind<&GrabRecorderAdder::OnFirstDayStarted>(*this),
                                     EndOfDayListenerList::VISUALS_LAYER, PIPELINE_ORDER,
                                     std::string(SYSTEM_NAME));
    }
    _serializationTexture = std::make_unique<platform::Texture2D>(recorder->Width(), recorder->Height());
}

void GrabRecorderAdder::OnDestroy() {
    if (AllowRecording) _serializationTexture.reset();
    Unregister();
    _setUp = false;
    // Another grabber's Start may have replaced _instance already, so it is reset only while it
    // still points here.
    if (_instance.Get() == this) _instance.Reset();
    if (auto* pipeline = _links.EndOfDay) {
        // Each removal names the same method and layer as its registration in SetUp; change them
        // together.
        pipeline->UnregisterOnDayStarted(OnDayStarted::Bind<&GrabRecorderAdder::OnDayStarted>(*this),
                                         EndOfDayListenerList::CHANGE_FINISHED);
        pipeline->UnregisterOnEndOfDay(OnEndOfDay::Bind<&GrabRecorderAdder::OnDayEnded>(*this),
                                       EndOfDayListenerList::RESET_LAYER);
        pipeline->UnregisterOnEndOfDay(OnEndOfDay::Bind<&GrabRecorderAdder::OnFirstDayStarted>(*this),
                                       EndOfDayListenerList::VISUALS_LAYER);
    }
}

void GrabRecorderAdder::Grab() {
    StartRoutine(GrabRoutine());
}

void GrabRecorderAdder::OnDayEnded() {
    Grab();
}

// Called on each end of day until it has grabbed once: on day 1 or in a run loaded from a save. It
// then unregisters itself, so later days get only the grab of OnDayEnded. An unset link counts as
// false.
void GrabRecorderAdder::OnFirstDayStarted() {
    const bool fromSave = _links.FromSave && _links.FromSave();
    const bool firstDay = _links.CurrentDay && _links.CurrentDay() == 1;
    if (!fromSave && !firstDay) return;
    Grab();
    if (_links.EndOfDay)
        _links.EndOfDay->UnregisterOnEndOfDay(OnEndOfDay::Bind<&GrabRecorderAdder::OnFirstDayStarted>(*this),
                                              EndOfDayListenerList::VISUALS_LAYER);
}

void GrabRecorderAdder::OnDayStarted() {
    if (_links.ShouldEndGame && _links.ShouldEndGame()) Save();
}

void GrabRecorderAdder::SetCamera(bool enabled) const {
    if (auto* camera = Object().GetComponent<platform::Camera>()) camera->SetEnabled(enabled);
}

// The camera renders for one frame, which the recorder takes and pauses on.
platform::Routine GrabRecorderAdder::GrabRoutine() {
    // The camera must be on before the wait, as the wait is what lets a frame render; switching it
    // off at once would leave Record without a picture.
    SetCamera(true);
    if (auto* recorder = _recorder.Get()) recorder->Record();
    co_await platform::NextFrame();
    SetCamera(false);
    co_await platform::NextFrame();
}

void GrabRecorderAdder::OnRecorderSaved(int, const std::string&, const std::vector<GifFrame>&) {
    _saving = false;
}

void GrabRecorderAdder::Save() {
    if (!AllowRecording || _saving) return;
    auto* recorder = _recorder.Get();
    if (recorder == nullptr) return;
    // Set before the files go, so that a Serialize from here on neither writes nor lists them
    // again; OnRecorderSaved lifts it.
    _saving = true;
    if (_links.DataSystem) _links.DataSystem->SetRecorder(*recorder, this);
    // Queued behind the pending writes of the same files, so none outlives its delete.
    for (const auto& name : _serializationFrames.FrameNames) {
        if (const auto path = raw_frames::Resolve(name))
            platform::SerialFileWriter::Shared().QueueDelete(*path);
        else
            Log::Error("Frame file \"{0}\" is not a raw frame of the GIF folder; left alone", name);
    }
    _serializationFrames.FrameNames.clear();
    StartRoutine(SaveRoutine());
}

platform::Routine GrabRecorderAdder::SaveRoutine() {
    if (auto* recorder = _recorder.Get(); recorder && recorder->State() != RecorderState::PreProcessing)
        recorder->Save();
    co_await platform::NextFrame();
}

void GrabRecorderAdder::Save100() {
    StartRoutine(Save100Routine());
}

platform::Routine GrabRecorderAdder::Save100Routine() {
    constexpr int GRABS = 100;
    // GrabRoutine waits for two frames, so four between grabs let it switch the camera off before
    // the next one switches it on.
    constexpr int FRAMES_BETWEEN_GRABS = 4;
    for (int grab = 0; grab < GRABS; ++grab) {
        Grab();
        for (int frame = 0; frame < FRAMES_BETWEEN_GRABS; ++frame)
            co_await platform::NextFrame();
    }
    Save();
}

// Const, yet it updates the mutable record and _savedCaptures. Without a recorder, or while
// encoding, the record goes out as it stands, so a run loaded with AllowRecording off keeps its
// frame names.
std::string GrabRecorderAdder::Serialize() const {
    auto* recorder = _recorder.Get();
    // Once the encoding has started the frames are the worker's and their files are gone.
    if (recorder != nullptr && !_saving && _serializationTexture) {
        const auto& frames = recorder->Frames();
        const int count = static_cast<int>(frames.size());
        // Number of the oldest frame still in the buffer. With _firstCapture 0, 95 frames stored
        // and 90 held, it is 0 + 95 - 90 = 5, so the buffer holds captures 5 to 94.
        const int firstInBuffer = _firstCapture + recorder->StoredCount() - count;
        const int bufferSize = std::max(recorder->MaxFrameCount(), 1);
        _serializationFrames.FrameNames.clear();
        for (int position = 0; position < count; ++position) {
            const int capture = firstInBuffer + position;
            // The second modulo keeps the slot in range for a negative capture, which a load after
            // earlier grabs can give: -3 in a buffer of 90 becomes 87, while 94 becomes 4.
            const auto path = raw_frames::PathOf((capture % bufferSize + bufferSize) % bufferSize);
            // Only captures from _savedCaptures on are read back and written. With _savedCaptures
            // 94 in the example above, just capture 94 is written, over file 4, whose capture 4
            // has left the buffer.
            if (capture >= _savedCaptures) {
                _serializationTexture->ReadPixels(frames[static_cast<size_t>(position)]);
                const auto raw = _serializationTexture->RawData();
                platform::SerialFileWriter::Shared().QueueWrite(path, std::string(raw.begin(), raw.end()));
            }
            _serializationFrames.FrameNames.push_back(path.string());
        }
        _savedCaptures = firstInBuffer + count;
    }
    return platform::json::ToJson(_serializationFrames);
}

void GrabRecorderAdder::Deserialize(const std::string& jsonData) {
    const auto started = std::chrono::steady_clock::now();
    // A load may come before Start, and the loaders need the recorder and its size.
    SetUp();
    _serializationFrames = platform::json::FromJson<RecordedFrames>(jsonData);
    // Counted now because LoadBase64Frames empties Frames before the log line needs the number.
    const auto entries = _serializationFrames.Frames.empty() ? _serializationFrames.FrameNames.size()
                                                             : _serializationFrames.Frames.size();
    if (_recorder.Get() != nullptr) {
        if (!_serializationFrames.Frames.empty())
            LoadBase64Frames();
        else
            LoadRawFrames();
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    Log::Info("Grab recorder Deserialization. Frames: {0}, Time: {1}", entries, elapsed);
}

// The older form: encoded images, all of them written as raw files by the next save.
void GrabRecorderAdder::LoadBase64Frames() {
    auto& recorder = *_recorder.Get();
    const int storedBefore = recorder.StoredCount();
    const auto& all = _serializationFrames.Frames;
    const auto bufferSize = static_cast<size_t>(std::max(recorder.MaxFrameCount(), 1));
    for (const auto& entry : std::span(all).last(std::min(all.size(), bufferSize))) {
        platform::Texture2D scratch(recorder.Width(), recorder.Height());
        const auto bytes = platform::crypto::Base64Decode(entry.Base64);
        if (!bytes || !scratch.LoadImage(bytes.Bytes())) {
            Log::Error("GIF deserialization. Gracefully handled: {0}",
                       bytes ? std::string("not an image") : bytes.Error());
            continue;
        }
        recorder.AddFrame(scratch);
    }
    _serializationFrames.Frames.clear();
    _serializationFrames.FrameNames.clear();
    // Gives the first loaded frame the number 0 whatever was stored before: with 2 stored earlier,
    // _firstCapture is -2 and the third stored frame is -2 + 2 = 0. _savedCaptures 0 then makes
    // the next save write all the loaded frames.
    _firstCapture = -storedBefore;
    _savedCaptures = 0;
}

void GrabRecorderAdder::LoadRawFrames() {
    auto& recorder = *_recorder.Get();
    const int storedBefore = recorder.StoredCount();
    const auto& all = _serializationFrames.FrameNames;
    // Only the newest buffer's worth can stay in the buffer; a longer list is not read past that.
    const auto bufferSize = static_cast<size_t>(std::max(recorder.MaxFrameCount(), 1));
    const std::span<const std::string> names(all.data() +
                                                 (all.size() > bufferSize ? all.size() - bufferSize : 0),
                                             std::min(all.size(), bufferSize));
    platform::Texture2D scratch(recorder.Width(), recorder.Height());
    // The files are consecutive captures when every listed one loads; else the
    // next save writes every frame anew.
    bool consecutive = all.size() <= bufferSize;
    std::optional<int> firstIndex;
    int loaded = 0;
    for (const auto& name : names) {
        const auto path = raw_frames::Resolve(name);
        if (!path) {
            Log::Error("Frame file \"{0}\" is not a raw frame of the GIF folder; skipped", name);
            consecutive = false;
            continue;
        }
        try {
            const auto bytes = platform::files::ReadFile(*path);
            if (!bytes)
                throw platform::EngineException("Could not read the frame file \"" + path->string() + "\"");
            scratch.LoadRawData(*bytes);
        } catch (const platform::EngineException& error) {
            Log::Error("GIF deserialization. Gracefully handled: {0}", error.what());
            consecutive = false;
            continue;
        }
        recorder.AddFrame(scratch);
        const int index = *raw_frames::IndexOf(name);
        // The slot must follow on from the first, wrapping at the buffer's end: after files 88 and
        // 89 of 90, loaded is 2 and (88 + 2) % 90 expects file 0.
        if (!firstIndex)
            firstIndex = index;
        else if (index != (*firstIndex + loaded) % std::max(recorder.MaxFrameCount(), 1))
            consecutive = false;
        ++loaded;
    }
    // Numbering resumes at the first file's slot, so the files can be kept. Files 5 to 89 then 0
    // to 4 give _firstCapture 5 and _savedCaptures 95 with nothing stored before; the next grab is
    // capture 95 and takes file 5, the oldest.
    if (consecutive && firstIndex) {
        _firstCapture = *firstIndex - storedBefore;
        _savedCaptures = *firstIndex + loaded;
    } else {
        // The loaded frames are renumbered from 0 and count as having no files, so gaps or a
        // broken order in the old list do not carry over.
        _firstCapture = -storedBefore;
        _savedCaptures = 0;
    }
}

} // namespace quelvar::sharing
