#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace quelvar::platform {

// One background thread that writes and deletes files in the order they were
// queued, so a delete never overtakes a pending write of the same file.
// Failures are logged on that thread.
class SerialFileWriter {
public:
    // The process's writer; its thread starts with the first queued job.
    static SerialFileWriter& Shared();

    SerialFileWriter() = default;
    // Finishes the queued jobs first.
    ~SerialFileWriter();
    SerialFileWriter(const SerialFileWriter&) = delete;
    SerialFileWriter& operator=(const SerialFileWriter&) = delete;

    // Replaces the file whole (temporary file, then rename).
    void QueueWrite(std::filesystem::path path, std::string bytes);
    // A missing file is no failure.
    void QueueDelete(std::filesystem::path path);
    // Blocks until every job queued so far is done.
    void WaitIdle();

private:
    void Queue(std::function<void()> job);
    void Run();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace quelvar::platform
