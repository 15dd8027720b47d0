/*
 * Fixes the sign conventions of rotations, how angles are read back, and integer sums that
 * saturate.
 */
#include "support/engine_test.h"

TEST(Maths, PositiveXPitchesDownAndPositiveYTurnsRight) {
    EXPECT_TRUE(Near(Euler(90, 0, 0) * Axis::forward, -Axis::up));
    EXPECT_TRUE(Near(Euler(0, 90, 0) * Axis::forward, Axis::right));
    EXPECT_TRUE(Near(LookRotation({1, -1, 0}) * Axis::forward, Normalized(Vec3(1, -1, 0))));
}

TEST(Maths, EulerAnglesReadBackWithinOneTurn) {
    // Angles come back between 0 and 360: -20 reads as 340 and 400 as 40.
    EXPECT_TRUE(Near(EulerAngles(Euler(-20, 400, 35)), {340, 40, 35}));
    EXPECT_TRUE(Near(EulerAngles(Euler(90, 70, 0)), {90, 70, 0}, 0.05f));
}

TEST(Maths, SumsStopAtTheEndsOfTheIntegerRange) {
    EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 100), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN + 1, -100), INT_MIN);
}
