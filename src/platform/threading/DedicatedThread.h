#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace quelvar::platform {

enum class ThreadPriority { Lowest, BelowNormal, Normal };

// A thread of its own for one long job. The priority is best effort: where the
// system refuses it the job runs at the normal priority. Joined on destruction.
class DedicatedThread {
public:
    DedicatedThread(ThreadPriority priority, std::function<void()> job);
    ~DedicatedThread();
    DedicatedThread(const DedicatedThread&) = delete;
    DedicatedThread& operator=(const DedicatedThread&) = delete;

    // The job has returned (or thrown, which is logged).
    bool Finished() const { return _finished.load(); }
    void Join();

private:
    std::atomic<bool> _finished{false};
    std::thread _thread;
};

} // namespace quelvar::platform
