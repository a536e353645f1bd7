/*
 * Keeps a recorder running and turns a Save call into a delayed save followed by renewed
 * recording. Save raises _saving and starts the routine; the flag falls again in ResumeRecording,
 * reached from the recorder's callback or straight from the routine when no save began. The
 * recorder is held weakly, so it is fetched and checked again after the wait.
 */
#include "sharing/capture/RecorderAdder.h"

#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"
#include "sharing/recorder/Recorder.h"

namespace quelvar::sharing {

namespace {

using SavedHandler = sharing::Recorder::SavedEvent::Handler;

} // namespace

void RecorderAdder::Start() {
    // Set before the AllowRecording check, so I() finds the adder even while Exist() is false.
    _instance = this;
    if (!AllowRecording) return;
    _exist = true;
    auto* recorder = Object().GetComponent<sharing::Recorder>();
    if (recorder == nullptr) recorder = &Object().AddComponent<sharing::Recorder>();
    _recorder = recorder;
    recorder->Setup(autoAspect, width, height, fps, bufferSize, repeat, quality);
    recorder->OnFileSaved.Add(SavedHandler::Bind<&RecorderAdder::OnRecorderSaved>(*this));
    recorder->Record();
}

void RecorderAdder::OnDestroy() {
    if (auto* recorder = _recorder.Get())
        recorder->OnFileSaved.Remove(SavedHandler::Bind<&RecorderAdder::OnRecorderSaved>(*this));
    _exist = false;
    if (_instance.Get() == this) _instance.Reset();
}

void RecorderAdder::Save() {
    if (!AllowRecording || _saving) return;
    _saving = true;
    StartRoutine(SaveRoutine());
}

platform::Routine RecorderAdder::SaveRoutine() {
    co_await platform::WaitForSeconds(SavingDelay);
    auto* recorder = _recorder.Get();
    // A recorder already in PreProcessing is not asked again; _saving then stays up until
    // OnRecorderSaved.
    if (recorder && recorder->State() != RecorderState::PreProcessing) recorder->Save();
    // A refused save (an empty buffer) calls nothing back: without this every later Save is ignored.
    if (!recorder || recorder->State() != RecorderState::PreProcessing) ResumeRecording();
}

void RecorderAdder::OnRecorderSaved(int, const std::string&, const std::vector<GifFrame>&) {
    ResumeRecording();
}

void RecorderAdder::ResumeRecording() {
    if (AllowRecording)
        if (auto* recorder = _recorder.Get()) recorder->Record();
    _saving = false;
}

} // namespace quelvar::sharing
