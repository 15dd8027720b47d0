/*
 * Runs one timer component through combinations of its two switches and its delay, and checks
 * whether its object still exists and is still active once the delay has passed. A case builds a
 * new object, looks at it just before and just after the deadline, then destroys what is left so
 * that cases do not mix.
 */
#include "gameplay/world/offobject.h"
#include "support/engine_test.h"

namespace {

class OffObjectTest : public EngineTest {};

TEST_F(OffObjectTest, ItGoesTheWayItIsToldAfterEachSwitchingOn) {
    struct Case {
        bool off, destory;
        float time;
        bool onAfter, thereAfter;
    };
    for (const Case& told : {Case{true, false, 1.5f, false, true}, Case{false, true, 1.5f, true, false},
                             Case{true, true, 1.5f, false, false}, Case{false, false, 1.5f, true, true},
                             Case{true, false, 0, false, true}}) {
        Ref<Object> effect;
        Build([&] {
            effect = scene.Add("effect");
            offobject& timer = effect->Add<offobject>();
            timer.off = told.off;
            timer.destory = told.destory;
            timer.time = told.time;
        });
        const auto describe = fmt::format("off {} destory {} time {}", told.off, told.destory, told.time);
        if (told.time > 0) {
            RunFor(told.time - 0.1f);
            EXPECT_TRUE(effect && effect->IsActive()) << describe;
        }
        // With a time of 1.5 the checks fall at 1.4 and 1.6 seconds; a time of 0 has no earlier
        // moment to look at.
        RunFor(0.2f);
        EXPECT_EQ(bool(effect), told.thereAfter) << describe;
        if (effect) {
            EXPECT_EQ(effect->IsActive(), told.onAfter) << describe;
        }

        if (effect && !effect->IsActive()) {  // switched on again, it goes again after the same time
            effect->SetActive(true);
            RunFor(told.time + 0.1f);
            EXPECT_FALSE(effect->IsActive()) << describe;
        }
        if (effect) effect->Destroy();
        RunFrames();
    }
}

}  // namespace
