#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// Runs short jobs one after another on a thread of its own, started with the first job, so that however many
/// jobs a long game gives it there is only ever the one thread. The jobs already given finish before it goes.
class WorkerThread {
public:
    void Start(std::function<void()> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::function<void()>> jobs;
    std::jthread thread;  // last, so that it stops before the rest goes
};
