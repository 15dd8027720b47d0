/*
 * Translates SDL events into the game's input events, giving nothing for those it does not use.
 * Mouse and touch positions are both reduced to fractions of the window and then scaled to pixels
 * with y pointing up. The only state kept between calls is the list of touches, which gives each
 * finger a steady number while it is down.
 */
#include "backends/sdl/sdl_input.h"

#include <cctype>

namespace {

using Kind = InputEvent::Kind;

/// Keys are named by where they lie, so that WASD stays under one hand on any layout.
std::string KeyName(SDL_Scancode key) {
    std::string name = SDL_GetScancodeName(key);
    // tolower is undefined for negative values, hence the unsigned cast. "Left Shift" becomes
    // "left shift".
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

}  // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event, Vec2 points, Vec2 pixels) {
    const auto finger = [&](Kind kind, int number, Vec2 fromTopLeft) {
        // With an 800 by 600 window and 1600 by 1200 pixels, a mouse at (200, 150) is (0.25, 0.25)
        // from the top left and comes out as (400, 900).
        return InputEvent{kind, number, Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * pixels};
    };
    const auto touch = [&](Kind kind) {
        const int number = FingerNumber(event.tfinger);
        // The place is emptied rather than erased, so the other fingers keep their numbers.
        if (kind == Kind::FingerUp) touches[number - 1].reset();
        return finger(kind, number, {event.tfinger.x, event.tfinger.y});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return finger(event.button.state == SDL_PRESSED ? Kind::FingerDown : Kind::FingerUp, 0,
                          Vec2(event.button.x, event.button.y) / points);
        case SDL_MOUSEMOTION:
            // Moves count only while the left button is held, as a mouse without it is no finger.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            return finger(Kind::FingerMove, 0, Vec2(event.motion.x, event.motion.y) / points);
        case SDL_MOUSEWHEEL: return InputEvent{.kind = Kind::Scroll, .scroll = event.wheel.preciseY};
        case SDL_FINGERDOWN: return touch(Kind::FingerDown);
        case SDL_FINGERMOTION: return touch(Kind::FingerMove);
        case SDL_FINGERUP: return touch(Kind::FingerUp);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key gives one KeyDown, not a stream of them.
            if (event.key.repeat) break;
            return InputEvent{.kind = event.key.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp,
                              .key = KeyName(event.key.keysym.scancode)};
    }
    return {};
}

int SdlInput::FingerNumber(const SDL_TouchFingerEvent& touch) {
    const std::optional id = std::pair(touch.touchId, touch.fingerId);
    auto place = std::ranges::find(touches, id);
    // A new touch takes the first free place before the list grows. If fingers 1 and 2 are down
    // and 1 lifts, the next touch is 1 again and 2 stays 2.
    if (place == touches.end()) place = std::find(touches.begin(), touches.end(), std::nullopt);
    if (place == touches.end()) place = touches.emplace(place);
    *place = id;
    return static_cast<int>(place - touches.begin()) + 1;
}
