/*
 * Fills forms of known area and adds up the alpha of the finished pixels, so soft edges count in
 * part.
 */
#include "art/painter.h"

#include <gtest/gtest.h>

namespace {

TEST(Painter, CoversAFormsAreaAndNoMore) {
    const std::pair<Form, float> cases[] = {
        {Form::Circle({}, 20), pi * 400},
        {Form::Box({}, {40, 10}).Turned(30), 400},
        {Form::Box({}, {40, 40}) - Form::Circle({}, 10), 1600 - pi * 100},
        {Form::Polygon({{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}}), 500},
        {Form::Box({50, 50}, {20, 20}), 100},  // mostly off the bitmap
    };
    for (const auto& [form, area] : cases) {
        float covered = 0;
        // The view spreads 100 units over 200 pixels, so one square unit covers 4 pixels. The last
        // box keeps only a 10 by 10 corner in view.
        for (const Color8 pixel : Painter(200, 200).View({Vec2(-50), Vec2(50)}).Fill(form, Color::red).Finish().pixels)
            covered += pixel.Unpacked().a / 4;
        EXPECT_NEAR(covered, area, area * 0.01f);
    }
}

}  // namespace
