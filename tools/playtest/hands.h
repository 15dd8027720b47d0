#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/object.h"
#include "platform/input/input_event.h"

class Session;

/// The tester's fingers: one for each control, through the same path as real touches. They run no frames.
class Hands {
public:
    explicit Hands(Session& session) : session(session) {}

    /// Fails when the control is hidden, covered or off screen.
    void Press(const std::string& name);
    /// To `offset` canvas units from where the finger came down.
    void MoveTo(const std::string& name, Vec2 offset);
    void Release(const std::string& name);
    void ReleaseAll();
    /// A finger comes down where the last press came down, on whatever is there now, and lifts again.
    void TapWhereLastPressed();

    bool Holds(const std::string& name) const { return fingers.contains(name); }
    Vec2 OffsetOf(const std::string& name) const { return fingers.at(name).offset; }
    /// Why a finger cannot be put on the control now; empty when it can.
    std::string Obstacle(const std::string& name) const;
    /// Whether a finger put on it now would reach it.
    bool CanTouch(const Object& control) const { return control.IsActive() && FreeSpot(control).has_value(); }

private:
    struct Finger {
        int id;
        Vec2 origin;  // pixels
        Vec2 offset;
    };

    std::optional<Vec2> FreeSpot(const Object& control) const;
    void Feed(InputEvent::Kind kind, const Finger& finger) const;

    Session& session;
    std::map<std::string, Finger> fingers;
    std::optional<Vec2> lastPress;  // pixels
    int lastId = 0;
};
