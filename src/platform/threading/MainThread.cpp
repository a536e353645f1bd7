/*
 * Hands actions from any thread to the main one through a list guarded by a mutex. Dispatch runs
 * an action in place when it is already on that thread and posts it otherwise, and RunPending
 * empties the list in posting order. Both run actions through RunLogged.
 */
#include "platform/threading/MainThread.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace quelvar::platform::main_thread {

namespace {

struct Queue {
    std::mutex Mutex;
    std::vector<std::function<void()>> Actions;
    // Until MarkCurrentThread is called, the thread that first touches the queue counts as the
    // main one.
    std::atomic<std::thread::id> MainThread{std::this_thread::get_id()};
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

void RunLogged(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        Log::Error("Main-thread action failed: {0}", MessageOf(std::current_exception()));
    }
}

} // namespace

void MarkCurrentThread() {
    TheQueue().MainThread = std::this_thread::get_id();
}

bool IsCurrent() {
    return TheQueue().MainThread.load() == std::this_thread::get_id();
}

void Dispatch(std::function<void()> action) {
    if (IsCurrent()) {
        RunLogged(action);
        return;
    }
    Post(std::move(action));
}

void Post(std::function<void()> action) {
    auto& queue = TheQueue();
    const std::lock_guard lock(queue.Mutex);
    queue.Actions.push_back(std::move(action));
}

void RunPending() {
    std::vector<std::function<void()>> actions;
    {
        auto& queue = TheQueue();
        const std::lock_guard lock(queue.Mutex);
        // Taken out under the lock but run after it is released, so an action may post again
        // without deadlock; what it posts waits for the next call.
        actions.swap(queue.Actions);
    }
    for (const auto& action : actions)
        RunLogged(action);
}

void DropPending() {
    // Declared before the lock and so destroyed after it: whatever the actions captured is
    // released with the mutex free.
    std::vector<std::function<void()>> dropped;
    auto& queue = TheQueue();
    const std::lock_guard lock(queue.Mutex);
    dropped.swap(queue.Actions);
}

} // namespace quelvar::platform::main_thread
