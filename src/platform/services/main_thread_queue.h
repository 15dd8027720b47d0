#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

/// Work that other threads hand to the main thread, which runs it at the start of a frame.
class MainThreadQueue {
public:
    /// Any thread.
    void Post(std::function<void()> work) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(work));
    }

    /// Main thread. Work posted meanwhile waits for the next frame. A failure ends only its own piece of work.
    void RunPending(const std::function<void(const std::exception&)>& failed) {
        std::vector<std::function<void()>> due;
        {
            const std::lock_guard lock(mutex);
            due.swap(waiting);
        }
        for (auto& work : due) {
            try {
                work();
            } catch (const std::exception& error) {
                failed(error);
            }
        }
    }

private:
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

/// Shared by whoever may still post after its owner is gone.
using MainThreadQueuePtr = std::shared_ptr<MainThreadQueue>;
