#pragma once

#include <functional>

// The main-thread dispatch queue. Work done on other threads hands its results
// and its engine work (textures, events) back to the main thread through it.
namespace quelvar::platform::main_thread {

// Called by the engine on the thread that runs the frame loop.
void MarkCurrentThread();
bool IsCurrent();

// From the main thread the action runs at once; from any other thread it runs
// on the main thread during the next frame.
void Dispatch(std::function<void()> action);
// Queues the action for the next frame, from any thread, the main one too:
// for answers that must not arrive inside the call that asked for them.
void Post(std::function<void()> action);

// Runs what other threads queued; the frame loop calls it once a frame. An
// action that throws is logged and the rest still run.
void RunPending();
// Drops what is queued, for an engine that goes away.
void DropPending();

} // namespace quelvar::platform::main_thread
