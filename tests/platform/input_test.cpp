/*
 * Feeds raw key and mouse events to the input state and checks what game code sees of them, in
 * frames and in physics steps, which run at different rates. A component counts the edges from
 * inside both callbacks, while the other tests read the axes directly after running frames.
 */
#include "support/engine_test.h"

namespace {

using Kind = InputEvent::Kind;

struct EdgeCounter : Component {
    std::array<int, 3> inFrames{}, inSteps{};  // presses, releases, times held

    void OnFrame() override { Count(inFrames); }
    void OnStep() override { Count(inSteps); }
    void Count(std::array<int, 3>& counts) {
        counts[0] += Input().Pressed("Jump");
        counts[1] += Input().Released("Jump");
        counts[2] += Input().Held("Jump");
    }
};

struct InputTest : EngineTest {
    void Key(Kind kind, std::string key) { input.Feed({.kind = kind, .key = std::move(key)}); }

    InputState& input = engine.Input();
};

TEST_F(InputTest, FramesAndStepsEachSeeATapOnceAtAnyFrameRate) {
    for (const float frame : {1 / 240.0f, 1 / 60.0f, 0.1f}) {
        auto& counter = scene.Add("Counter").Add<EdgeCounter>();
        // Down and up arrive before a single frame has run, and the tap must still count as held
        // once.
        Key(Kind::KeyDown, "space");
        Key(Kind::KeyUp, "space");
        RunFrames(20, frame);
        EXPECT_EQ(counter.inFrames, (std::array{1, 1, 1})) << frame;
        EXPECT_EQ(counter.inSteps, (std::array{1, 1, 1})) << frame;
    }
}

TEST_F(InputTest, KeysEaseAnAxisUntilFocusIsLost) {
    Key(Kind::KeyDown, "a");
    Key(Kind::KeyDown, "a");  // the keyboard's repeat
    RunFrames();
    // The raw axis jumps to its end at once, while the eased one is still on its way after a
    // frame.
    EXPECT_EQ(input.AxisRaw("Horizontal"), -1);
    EXPECT_GT(input.Axis("Horizontal"), -0.5f);
    RunFor(0.5f);
    EXPECT_EQ(input.Axis("Horizontal"), -1);

    // No key-up is fed: losing focus alone must release the key.
    engine.SetFocus(false);
    RunFor(0.5f);
    EXPECT_EQ(input.Axis("Horizontal"), 0);
    EXPECT_FALSE(input.Held("a"));
}

TEST_F(InputTest, MovementBeyondOneIsCarriedOver) {
    input.Move("Mouse X", 2.5f);
    // The 2.5 is paid out as 1, 1 and 0.5, and then nothing is left.
    for (const float expected : {1.0f, 1.0f, 0.5f, 0.0f}) {
        RunFrames();
        EXPECT_EQ(input.Axis("Mouse X"), expected);
    }
}

}  // namespace
