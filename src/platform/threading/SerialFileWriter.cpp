/*
 * Runs file writes and deletes one at a time on a worker thread. Each request becomes a job at the
 * back of a deque, and the first one starts the worker. One mutex guards the deque and both flags,
 * and one condition variable carries new work, the stop request and each finished job.
 */
#include "platform/threading/SerialFileWriter.h"

#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <system_error>

namespace quelvar::platform {

SerialFileWriter& SerialFileWriter::Shared() {
    static SerialFileWriter writer;
    return writer;
}

SerialFileWriter::~SerialFileWriter() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

void SerialFileWriter::QueueWrite(std::filesystem::path path, std::string bytes) {
    Queue([path = std::move(path), bytes = std::move(bytes)] {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        files::WriteFileReplacing(path, bytes);
    });
}

void SerialFileWriter::QueueDelete(std::filesystem::path path) {
    Queue([path = std::move(path)] {
        if (!files::Delete(path)) Log::Error("Could not delete \"{0}\"", path.string());
    });
}

void SerialFileWriter::WaitIdle() {
    std::unique_lock lock(_mutex);
    // An empty deque is not enough, since the last job leaves it before it runs; _busy covers that
    // gap.
    _changed.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

void SerialFileWriter::Queue(std::function<void()> job) {
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    // Callers of WaitIdle share this condition variable, so waking a single waiter could miss the
    // worker.
    _changed.notify_all();
}

void SerialFileWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return !_jobs.empty() || _stopping; });
        // Stopping ends the loop only once the deque is empty, which is how the destructor gets
        // the queued jobs finished.
        if (_jobs.empty()) return;
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        // Released while the job runs, so slow file work does not block callers that queue more.
        lock.unlock();
        job();
        lock.lock();
        _busy = false;
        _changed.notify_all();
    }
}

} // namespace quelvar::platform
