/*
 * Drives the touch controls with made-up finger events and inspects the input state, the callbacks
 * and the drawn overlay. The fixture puts a canvas into the scene; Add places a control on it,
 * Finger feeds an event and Drawn collects the vertices. Most tests feed events first and then run
 * a frame, in which the controls take them up.
 */
#include "platform/graphics/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/look_pad.h"
#include "platform/ui/off_screen_indicator.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_stick.h"
#include "support/engine_test.h"

namespace {

using Kind = InputEvent::Kind;

struct UiTest : EngineTest {
    // Registers a scene that adds nothing, under the name that a later test passes to Load.
    UiTest() : EngineTest({{"Empty", [](Scene&) {}}}) {
        canvas.Add<Canvas>();
        RunFrames();
    }

    template <class T>
    T& Add(Vec2 position, Vec2 size = Vec2(200)) {
        return AddUiChild(canvas, "Control", {position, size}).Add<T>();
    }
    // Points are given in canvas units from the middle of the canvas and converted here, so tests
    // do not depend on the screen's size.
    void Finger(Kind kind, int finger, Vec2 point) { input.Feed({kind, finger, ui.ScreenPoint(canvas, point)}); }
    Overlay Drawn() {
        Overlay overlay;
        ui.Draw(overlay);
        return overlay;
    }

    InputState& input = engine.Input();
    UiSystem& ui = engine.GetUi();
    Object& canvas = scene.Add("Canvas");
};

TEST_F(UiTest, AnchorsHoldWhenTheScreenChangesShape) {
    Object& corner = AddUiChild(canvas, "Corner", Placement::At(Anchor::topRight, {-100, -50}, {80, 80}));
    // A 1024 by 768 screen gives a canvas of 1920 by 1440 units, so the corner sits at 960 - 100 =
    // 860 and 720 - 50 = 670. The wide screen gives 2520 by 1080, hence 1260 - 100 and 540 - 50.
    for (const auto& [screen, position] :
         {std::pair{Vec2(1024, 768), Vec3(860, 670, 0)}, std::pair{Vec2(2520, 1080), Vec3(1160, 490, 0)}}) {
        engine.GetGraphics().screenSize = screen;
        RunFrames();
        EXPECT_TRUE(Near(corner.Position(), position, 0.01f));
        EXPECT_NEAR(corner.Get<UiRect>()->AnchoredPosition().x, -100, 0.01f);
    }
}

TEST_F(UiTest, EachFingerKeepsTheControlItFirstTouched) {
    Add<TouchStick>({-600, -300});
    Add<Button>({600, -300}).HoldsKey("o");
    Add<LookPad>({}, {1920, 1080});  // added last, and still underneath
    Finger(Kind::FingerDown, 1, {-600, -300});
    Finger(Kind::FingerDown, 2, {600, -300});
    Finger(Kind::FingerDown, 3, {0, 0});
    // Finger 1 ends on top of the button but must go on steering the stick, whose axis stops at 1
    // however far the finger goes.
    Finger(Kind::FingerMove, 1, {600, -300});
    Finger(Kind::FingerMove, 3, {0, 10});
    RunFrames();
    EXPECT_NEAR(input.Axis("Horizontal"), 1, 1e-4f);
    EXPECT_TRUE(input.Held("o"));
    EXPECT_GT(input.Axis("Mouse Y"), 0);
    EXPECT_EQ(input.Axis("Mouse X"), 0);
}

TEST_F(UiTest, AClickNeedsAnUncoveredLiveButtonUnderTheLiftedFinger) {
    int clicks = 0;
    Button& button = Add<Button>({}).OnClick([&] { ++clicks; });
    // Presses in the middle of the button and lifts at the given point, all before one frame runs.
    // The exchange resets the count for the next call, and a double click would also give false.
    const auto clicked = [&](Vec2 liftedAt = {}) {
        Finger(Kind::FingerDown, 0, {});
        Finger(Kind::FingerUp, 0, liftedAt);
        RunFrames();
        return std::exchange(clicks, 0) == 1;
    };
    EXPECT_TRUE(clicked());
    // The button is 200 wide and ends at x = 100, so the finger is lifted outside it.
    EXPECT_FALSE(clicked({400, 0}));
    button.interactable = false;
    EXPECT_FALSE(clicked());
    button.interactable = true;
    // Same place and size as the button but added later, so it lies on top. It lets touches
    // through until blocksTouches is set.
    Image& cover = Add<Image>({});
    EXPECT_TRUE(clicked());
    cover.blocksTouches = true;
    EXPECT_FALSE(clicked());

    // A cover that comes up while the finger rests on the button takes its release.
    cover.GetObject().SetActive(false);
    Finger(Kind::FingerDown, 0, {});
    RunFrames();
    cover.GetObject().SetActive(true);
    Finger(Kind::FingerUp, 0, {});
    RunFrames();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, AHeldButtonLetsGoWithoutAClickWhenItIsTakenAway) {
    const std::function<void(Button&)> ways[] = {
        [](Button& button) { button.GetObject().SetActive(false); },
        [](Button& button) { button.SetEnabled(false); },
        [](Button& button) { button.GetObject().Destroy(); },
        [this](Button&) { engine.SetFocus(false); },
        [this](Button&) { scene.Load("Empty"); },
    };
    // Each round adds a fresh button, as the one before may be hidden, disabled or destroyed. No
    // finger is lifted, so the axis can return to 0 only because the button was taken away.
    for (const auto& takeAway : ways) {
        Button& button = Add<Button>({}).HoldsAxis("Aim", 1).OnClick([] { FAIL(); });
        Finger(Kind::FingerDown, 0, {});
        RunFrames();
        button.GetObject().SetActive(false).SetActive(true);  // a blink within one frame does not count
        RunFrames();
        EXPECT_EQ(input.AxisRaw("Aim"), 1);
        takeAway(button);
        RunFrames();
        EXPECT_EQ(input.AxisRaw("Aim"), 0);
    }
}

TEST_F(UiTest, ASliderClampsAndReportsEveryChange) {
    std::vector<float> changes;
    Slider& slider = Add<Slider>({}, {400, 100}).SetRange(0, 8);
    slider.OnChange([&](float value) { changes.push_back(std::round(value)); });
    // The slider spans x = -200 to 200, so -100 is a quarter of the way and means 2 out of 8.
    Finger(Kind::FingerDown, 0, {-100, 0});
    RunFrames();
    slider.SetValue(20);
    // Both 20 and 30 are clamped to 8, so the second call changes nothing and reports nothing. The
    // narrower range then pulls the value down to 5, which does count.
    slider.SetValue(30);
    slider.SetRange(0, 5);
    EXPECT_EQ(changes, (std::vector<float>{2, 8, 5}));
}

TEST_F(UiTest, TextReadsSizeTagsAndWrapsAndShrinksToItsBox) {
    const Rect box = Rect::Around({}, {300, 120});
    const auto tagged = LayOutText(ui.GetFont(), "<size=35>7%</size>é", {.size = 20}, box);
    // The tags take up no places, and the accented letter counts as one character although it has
    // two bytes in UTF-8.
    ASSERT_EQ(tagged.size(), 3u);
    EXPECT_EQ(tagged[1].size, 35);
    EXPECT_EQ(tagged[2].size, 20);
    EXPECT_EQ(tagged[2].character, U'é');
    // A tag that is never closed is laid out as the seven plain characters it consists of.
    EXPECT_EQ(LayOutText(ui.GetFont(), "<size=9", {}, box).size(), 7u);

    const auto crowded = LayOutText(ui.GetFont(), "Bring the apple to the bear in the park", {.size = 80}, box);
    // A first character higher than the last shows that the text was broken into lines.
    EXPECT_GT(crowded.front().pen.y, crowded.back().pen.y);
    for (const PlacedCharacter& placed : crowded) EXPECT_TRUE(box.Contains(placed.pen));
}

TEST_F(UiTest, SpritesAndTextShareOneBatchEvenWhenTheAtlasHasToGrow) {
    for (int i = 0; i < 12; ++i) {
        // Every image gets its own Sprite, so that each needs its own room in the atlas. Images
        // and texts alternate, which would split the batch if they used different textures.
        Add<Image>({}, Vec2(600)).sprite =
            std::make_shared<Sprite>(Sprite{.paint = [](int width, int height) { return Bitmap(width, height); }});
        Add<Text>({}).text = "A";
    }
    const Overlay overlay = Drawn();
    EXPECT_EQ(overlay.batches.size(), 1u);
    ASSERT_EQ(overlay.vertices.size(), 24u * 4);
    // Vertices i and i + 2 belong to the same quad; equal coordinates would mean that it shows no
    // area of the atlas.
    for (std::size_t i = 0; i < overlay.vertices.size(); i += 4)
        EXPECT_NE(overlay.vertices[i].uv, overlay.vertices[i + 2].uv);
}

TEST_F(UiTest, TheIndicatorPointsTheWayToATargetBehindTheCamera) {
    scene.Add("Camera").Add<Camera>();
    auto& indicator = Add<OffScreenIndicator>({}, {1600, 800});
    indicator.marker = indicator.arrow = std::make_shared<Sprite>();
    // The target is to the left and behind a camera that looks along +z. Plain projection mirrors
    // points behind the camera and would put the arrow on the right.
    auto& target = scene.Add("Apple", Vec3(-10, 0, -1)).Add<Target>();
    EXPECT_LT(Drawn().vertices.at(0).position.x, 300);
    target.SetEnabled(false);
    EXPECT_TRUE(Drawn().vertices.empty());
}

}  // namespace
