#include "platform/services/worker_threads.h"

#include <algorithm>

WorkerThreads::~WorkerThreads() {
    const std::lock_guard lock(mutex);
    for (Worker& worker : workers) worker.thread.join();
}

void WorkerThreads::Start(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    // A finished job has at most its return left to run, so these joins do not wait.
    std::erase_if(workers, [](Worker& worker) {
        if (!*worker.done) return false;
        worker.thread.join();
        return true;
    });
    const auto done = std::make_shared<std::atomic<bool>>(false);
    workers.push_back({std::thread([job = std::move(job), done] {
                           job();
                           *done = true;
                       }),
                       done});
}
