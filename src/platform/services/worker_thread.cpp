/*
 * Passes jobs through a locked queue to one lazily started thread.
 */
#include "platform/services/worker_thread.h"

void WorkerThread::Start(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    if (!thread.joinable()) thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    wake.notify_one();
}

void WorkerThread::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request this still returns true while jobs remain, so the queue empties first.
    while (wake.wait(lock, stop, [this] { return !jobs.empty(); })) {
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Released so that a job can itself call Start.
        lock.unlock();
        job();
        lock.lock();
    }
}
