/*
 * Runs posted jobs one at a time on a single thread that the first Post starts. Post queues a job
 * and wakes Run, which takes jobs from the front; the mutex guards the queue, the stop flag and
 * the thread's start. The destructor sets the flag and joins the thread.
 */
#include "AudioWorker.h"

#include <SDL.h>
#include <pthread.h>

namespace zantrel {

CAudioWorker& CAudioWorker::Instance()
{
    static CAudioWorker worker;
    return worker;
}

CAudioWorker::~CAudioWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

std::future<void> CAudioWorker::Post(std::function<void()> job)
{
    std::packaged_task<void()> task(std::move(job));
    std::future<void> done = task.get_future();
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(task));
        if (!m_thread.joinable())
            m_thread = std::thread([this]() { Run(); });
    }
    m_wake.notify_one();
    return done;
}

void CAudioWorker::Run()
{
    pthread_setname_np(pthread_self(), kThreadName);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this]() { return m_stopping || !m_jobs.empty(); });
        // Stopping alone does not end the loop: with two jobs queued when m_stopping is set, both
        // still run first.
        if (m_jobs.empty())
            break;
        std::packaged_task<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Unlocked while the job runs, so that Post does not block behind it.
        lock.unlock();
        job();
        lock.lock();
    }
    lock.unlock();
    // SDL keeps per-thread data (its error text) that only its own threads free.
    SDL_TLSCleanup();
}

} // namespace zantrel
