#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input/input_event.h"

/// Turns SDL's mouse, touch and keyboard events into the game's.
class SdlInput {
public:
    /// `points` is the window's size in SDL's mouse units, and `pixels` in the game's.
    std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 points, Vec2 pixels);

private:
    int FingerNumber(const SDL_TouchFingerEvent& touch);

    /// The touches that are down. A finger's number is its place here plus one, because the mouse is finger 0.
    std::vector<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>> touches;
};
