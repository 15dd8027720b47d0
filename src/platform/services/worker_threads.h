#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// Short jobs, each on a thread of its own. Finished threads are let go as new jobs start, so a long
/// game does not gather their stacks; those still running are waited for on destruction.
class WorkerThreads {
public:
    ~WorkerThreads();
    void Start(std::function<void()> job);

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<const std::atomic<bool>> done;
    };

    std::mutex mutex;
    std::vector<Worker> workers;
};
