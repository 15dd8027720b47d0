/*
 * Runs delayed calls and coroutines on behalf of components. Each job holds its owner, due time
 * and starting frame. Cancelling, finishing or losing the owner only marks a job as dead; Run
 * erases dead jobs at its end, so loops and pointers into the lists stay valid while callbacks add
 * or cancel jobs.
 */
#include "platform/core/scheduler.h"

#include "platform/core/clock.h"
#include "platform/core/object.h"

namespace {

// Frame times are floats; without slack, a wait of a whole number of frames could take one more.
constexpr double slack = 1e-5;

}  // namespace

bool Scheduler::Job::Alive() const { return !over && owner && !owner->IsDestroyed(); }

Scheduler::Job Scheduler::NewJob(Component& owner, float seconds) {
    // Tickets count from 1, because 0 is `Ticket::None`.
    return {Ticket{++ticketsIssued}, owner, clock.Now() + seconds, clock.Frame()};
}

Ticket Scheduler::CallLater(Component& owner, float seconds, std::function<void()> call) {
    return calls.emplace_back(Call{NewJob(owner, seconds), std::move(call)}).ticket;
}

Ticket Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.GetObject().IsActive()) return Ticket::None;
    Waiter& waiter = waiters.emplace_back(Waiter{NewJob(owner, 0), std::move(routine)});
    // Runs the routine up to its first wait before Start returns.
    Resume(waiter);
    return waiter.ticket;
}

void Scheduler::Cancel(Ticket ticket) {
    for (Job& job : calls) job.over |= job.ticket == ticket;
    for (Job& job : waiters) job.over |= job.ticket == ticket;
}

void Scheduler::CancelCalls(const Component& owner) {
    for (Job& job : calls) job.over |= job.owner.Get() == &owner;
}

void Scheduler::StopRoutines(const Component& owner) {
    for (Job& job : waiters) job.over |= job.owner.Get() == &owner;
}

bool Scheduler::IsDue(const Job& job) const { return job.Alive() && job.due <= clock.Now() + slack; }

void Scheduler::Run() {
    RunCalls();
    const bool paused = clock.Delta() == 0;
    for (Waiter& waiter : waiters) {
        const bool waitsForTime = waiter.routine.handle.promise().wait >= 0;
        // The frame test holds back routines started or resumed this frame, even those appended
        // during this loop.
        if (waiter.frame != clock.Frame() && IsDue(waiter) && !(paused && waitsForTime)) Resume(waiter);
    }
    calls.remove_if([](const Job& job) { return !job.Alive(); });
    waiters.remove_if([](const Job& job) { return !job.Alive(); });
}

void Scheduler::RunCalls() {
    std::vector<Call*> due;
    // Collected first, so a call added by another call waits for the next Run, even with no delay.
    for (Call& call : calls)
        if (IsDue(call)) due.push_back(&call);
    std::ranges::stable_sort(due, {}, &Job::due);
    for (Call* call : due) {
        // An earlier call may have cancelled this one.
        if (!call->Alive()) continue;
        call->over = true;
        call->owner->Guard(call->call);
    }
}

void Scheduler::Resume(Waiter& waiter) {
    const Routine::Handle handle = waiter.routine.handle;
    handle.resume();
    // `|=` keeps a cancellation that the routine made itself while running.
    waiter.over |= handle.done();
    waiter.frame = clock.Frame();
    // At time 10, Seconds(2) gives 12, while NextFrame gives 9, already due and held only by the
    // frame test.
    waiter.due = clock.Now() + handle.promise().wait;
    if (const auto failure = handle.promise().failure) waiter.owner->Guard([&] { std::rethrow_exception(failure); });
}

void Scheduler::Clear() {
    calls.clear();
    waiters.clear();
}
