#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/input_event.h"

/// There is no display, or nothing to draw with. The message says which, in one line.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's place on the player's screen.
class Window {
public:
    /// What has happened since the last look.
    struct News {
        std::vector<InputEvent> input;
        bool closeRequested = false;
    };

    virtual ~Window() = default;

    /// Waits up to `patience` seconds when nothing has happened yet.
    virtual News Poll(float patience = 0) = 0;
    virtual glm::ivec2 Size() const = 0;  // pixels
    virtual bool HasFocus() const = 0;
    virtual bool IsMinimised() const = 0;

    /// Shows what has been drawn.
    virtual void Present() = 0;
    virtual void SetCursor(bool visible, bool locked) = 0;
    /// False unless the address is an http or https one and a browser took it.
    virtual bool OpenPage(const std::string& address) = 0;
};
