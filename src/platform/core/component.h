#pragma once

#include <bitset>
#include <functional>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/maths.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scheduler.h"

class Collider;
class Engine;
class Gizmos;
class InputState;
class Object;
class PhysicsWorld;
class PreferenceStore;
class Scene;
struct Contact;
struct PointerEvent;

/// The callbacks that the scene runs over and over.
enum class Phase { Start, Step, Frame, AfterFrame, Count };

/// One piece of an object's behaviour. Override the callbacks you need; the others cost nothing.
class Component : public Referable {
public:
    Object& GetObject() const { return *object; }
    Scene& GetScene() const;
    Engine& GetEngine() const;
    bool HasTag(std::string_view tag) const;
    /// Another component of the same object; empty when there is none.
    template <class T>
    Ref<T> Get() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, on an active object.
    bool IsRunning() const { return running; }
    /// Destroys this component alone.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    /// Runs `routine` up to its first wait. It ends early when the object is switched off.
    Ticket StartRoutine(Routine routine);
    void StopRoutines();
    /// A timed call. It goes on while the component is disabled or its object off.
    Ticket After(float seconds, std::function<void()> call);
    template <class T>
    Ticket After(float seconds, void (T::*method)()) {
        return After(seconds, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    void Cancel(Ticket ticket);
    void CancelTimedCalls();

    /// Runs a callback of this component. A missing reference or a bad index ends it with a fault in the log.
    template <class Call>
    void Guard(Call&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            ReportFault(error.what());
        }
    }
    std::string TypeName() const;

    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// The object has become inactive; also for a disabled component. It may reset fields and nothing more.
    virtual void OnSwitchedOff() {}
    /// Once, before the first step or frame.
    virtual void OnStart() {}
    virtual void OnStep() { Skip(Phase::Step); }
    virtual void OnFrame() { Skip(Phase::Frame); }
    virtual void OnAfterFrame() { Skip(Phase::AfterFrame); }

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerLeave(Collider&) {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

    /// The inverse-kinematics pass of the animator on this object.
    virtual void OnAnimatorIK() {}
    virtual void OnFocus(bool) {}
    /// The editor drawing, shown while the object is selected in the playtest driver.
    virtual void OnDrawGizmos(Gizmos&) {}
    /// The object's world transform changed. Called only after `WatchTransform`.
    virtual void OnMoved() {}
    /// The object, or one above it, has a new parent. Called only after `WatchTransform`.
    virtual void OnReparented() {}

protected:
    Clock& Time() const;
    Random& Chance() const;
    DebugLog& Log() const;
    InputState& Input() const;
    PhysicsWorld& Physics() const;
    PreferenceStore& Store() const;

    void WatchTransform();

private:
    friend class Object;
    friend class Scene;
    using Phases = std::bitset<static_cast<int>(Phase::Count)>;

    /// A callback that was not overridden takes its component off that phase's list for good.
    void Skip(Phase phase) { skipped.set(static_cast<int>(phase)); }
    void CreateIfDue();
    void MatchRunningState();
    void ReportFault(const char* what) const;

    Object* object = nullptr;
    int order = 0;  // among the components of its object
    Phases skipped, listed;
    bool enabled = true, created = false, running = false, destroyed = false;
    bool hasRoutines = false, watchesTransform = false;
};
