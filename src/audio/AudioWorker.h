#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace zantrel {

// The one thread that does the audio's slow work (loading a song into the
// synthesizer, closing the device), one job after another. It is started by
// the first job and then parked between jobs until the program ends. A thread
// for every job would cost a thread's start each time, and with glibc each new
// thread may take another malloc arena, where what a song load leaves behind
// stays resident: memory grew by megabytes at every song.
class CAudioWorker {
  public:
    // The thread's name, as /proc shows it.
    static constexpr char kThreadName[] = "ZantrelAudio";

    static CAudioWorker& Instance();

    CAudioWorker() = default;
    ~CAudioWorker();
    CAudioWorker(const CAudioWorker&) = delete;
    CAudioWorker& operator=(const CAudioWorker&) = delete;

    // Runs a job after those posted before it; the future is ready once it has run.
    std::future<void> Post(std::function<void()> job);

  private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace zantrel
