/*
 * Lays all the touch-control slots out on three canvas shapes and checks that each lies fully on
 * screen and that no two overlap.
 */
#include "scenes/ui/slots.h"

#include <gtest/gtest.h>

namespace {

TEST(Slots, StayOnScreenAndClearOfEachOther) {
    using namespace Slot;
    std::vector slots{Stick,     Action,    Action2, Action3, Action4,   Action5, Action6,    TopRight,
                      TopRight2, TopRight3, Balance, Task,    UnderTask, Prompt,  UnderPanel, AdStrip};
    for (int i = 0; i < 6; ++i) slots.insert(slots.end(), {RightEdge(i), LeftEdge(i)});

    for (const Vec2& canvas : {Vec2(1920, 1440), Vec2(1920, 1080), Vec2(2520, 1080)}) {
        const auto centre = [&](const Placement& slot) { return slot.anchorMin * canvas + slot.position; };
        for (std::size_t a = 0; a < slots.size(); ++a) {
            const Rect screen{{}, canvas}, covered = Rect::Around(centre(slots[a]), slots[a].size);
            EXPECT_TRUE(screen.Contains(covered.min) && screen.Contains(covered.max)) << a;
            for (std::size_t b = 0; b < a; ++b) {
                // On each axis this is the distance between centres less half of both sizes: slots
                // 100 wide and 120 apart leave 20. One axis without overlap is enough, hence the
                // larger of the two.
                const Vec2 gap = glm::abs(centre(slots[a]) - centre(slots[b])) - (slots[a].size + slots[b].size) / 2.0f;
                EXPECT_GE(std::max(gap.x, gap.y), 0) << a << " and " << b;
            }
        }
    }
}

}  // namespace
