/*
 * Gives components their way to the engine's services and keeps their life cycle in step with
 * their object. Services are reached through object, scene and engine, so a component must be
 * attached before it uses them. Flags record what is wanted, and `MatchRunningState` turns a
 * change in them into one enable or disable callback.
 */
#include "platform/core/component.h"

#include <cxxabi.h>

#include "platform/core/scene.h"
#include "platform/engine.h"

Scene& Component::GetScene() const { return object->GetScene(); }
Engine& Component::GetEngine() const { return GetScene().GetEngine(); }
bool Component::HasTag(std::string_view tag) const { return object->HasTag(tag); }

Clock& Component::Time() const { return GetEngine().Time(); }
Random& Component::Chance() const { return GetEngine().Chance(); }
PreferenceStore& Component::Store() const { return GetEngine().Store(); }
InputState& Component::Input() const { return GetEngine().Input(); }
PhysicsWorld& Component::Physics() const { return GetEngine().Physics(); }
DebugLog& Component::Log() const { return GetEngine().Log(); }

void Component::SetEnabled(bool on) {
    enabled = on;
    MatchRunningState();
}

void Component::Destroy() {
    if (destroyed) return;
    // Marked first, so that a `Destroy` from within `OnDisable` returns at once. The component is
    // then queued rather than deleted, since the call may come from its own callback.
    destroyed = true;
    MatchRunningState();
    GetScene().doomedComponents.push_back(this);
}

Ticket Component::StartRoutine(Routine routine) {
    // Set before the routine starts, because its first stretch may already call `StopRoutines`.
    hasRoutines = true;
    return GetScene().scheduler.Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(hasRoutines, false)) GetScene().scheduler.StopRoutines(*this);
}

Ticket Component::After(float seconds, std::function<void()> call) {
    return GetScene().scheduler.CallLater(*this, seconds, std::move(call));
}

void Component::Cancel(Ticket ticket) { GetScene().scheduler.Cancel(ticket); }
void Component::CancelTimedCalls() { GetScene().scheduler.CancelCalls(*this); }

// The object's flag lets a move skip objects that nobody watches; the component's own flag picks
// who is told.
void Component::WatchTransform() { watchesTransform = object->watched = true; }

void Component::CreateIfDue() {
    if (created || destroyed || !object->IsActive()) return;
    created = true;
    Guard([this] { OnCreate(); });
}

void Component::MatchRunningState() {
    const bool shouldRun = created && enabled && !destroyed && object->IsActive();
    if (shouldRun == running) return;
    // Updated before the callback, so an `OnEnable` that disables its component gets a matching
    // `OnDisable` from the nested call.
    running = shouldRun;
    if (running) GetScene().Enlist(*this);
    Guard([this] { running ? OnEnable() : OnDisable(); });
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    // The demangled name is allocated with malloc, hence `std::free`; on failure it is null and
    // the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

void Component::ReportFault(const char* what) const {
    Log().Write(LogLevel::Fault, fmt::format("{} on \"{}\": {}", TypeName(), object->Path(), what));
}
