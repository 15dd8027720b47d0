#pragma once

#include <functional>

#include "platform/core/object.h"

/// Walks the task mode's character where the stick points, as seen from `view`.
class TaskWalker : public Component {
public:
    Ref<Object> view;
    float speed = 3.5f;  // metres a second at full stick
    /// While it holds, the character stands still.
    std::function<bool()> held = [] { return false; };
    /// The animator value that stands for a ground speed, for figures whose walk is not measured.
    std::function<float(float)> paceFor;

private:
    void OnStep() override;
    void OnFrame() override;

    Vec3 wanted{0};
};

/// Which task level the task mode's scenes are playing. It lasts for the run of the game.
struct LevelChoice {
    static inline int chosen = 0;
};
