#include "platform/threading/DedicatedThread.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quelvar::platform {

namespace {

// Linux threads take a nice value of their own. The idle policy would go lower,
// but on a busy machine it starves the job outright.
void ApplyToCurrentThread(ThreadPriority priority) {
    if (priority == ThreadPriority::Normal) return;
    const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, thread, priority == ThreadPriority::Lowest ? 19 : 10);
}

} // namespace

DedicatedThread::DedicatedThread(ThreadPriority priority, std::function<void()> job)
    : _thread([this, priority, job = std::move(job)] {
          ApplyToCurrentThread(priority);
          try {
              job();
          } catch (...) {
              Log::Error("Background job failed: {0}", MessageOf(std::current_exception()));
          }
          _finished = true;
      }) {}

DedicatedThread::~DedicatedThread() {
    Join();
}

void DedicatedThread::Join() {
    if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) _thread.join();
}

} // namespace quelvar::platform
