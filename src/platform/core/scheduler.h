#pragma once

#include <cstdint>
#include <functional>
#include <list>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

class Clock;
class Component;

/// Names a timed call or a routine, so that it can be cancelled.
enum class Ticket : std::uint64_t { None };

/// Keeps the timed calls and the waiting routines of every component.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock(clock) {}

    Ticket CallLater(Component& owner, float seconds, std::function<void()> call);
    Ticket Start(Component& owner, Routine routine);
    void Cancel(Ticket ticket);
    void CancelCalls(const Component& owner);
    void StopRoutines(const Component& owner);

    /// Runs the timed calls that are due, earliest first, then the routines.
    void Run();
    void Clear();

private:
    struct Job {
        Ticket ticket;
        Ref<Component> owner;
        double due = 0;
        std::uint64_t frame = 0;  // when it began to wait
        bool over = false;

        bool Alive() const;
    };
    struct Call : Job {
        std::function<void()> call;
    };
    struct Waiter : Job {
        Routine routine;
    };

    Job NewJob(Component& owner, float seconds);
    bool IsDue(const Job& job) const;
    void RunCalls();
    void Resume(Waiter& waiter);

    const Clock& clock;
    // Lists, because jobs are added while others are running.
    std::list<Call> calls;
    std::list<Waiter> waiters;
    std::uint64_t ticketsIssued = 0;
};
