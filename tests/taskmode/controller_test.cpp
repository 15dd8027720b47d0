/*
 * Checks the level controller itself: handing out the first task, the countdown and its warning,
 * the pause, and loading the level again. The tasks are only there to supply a text and a time, as
 * nothing is collected. Tests step the clock by hand and compare the countdown, the panels and the
 * time scale.
 */
#include "level_fixture.h"
#include "taskmode/character.h"

namespace {

class ControllerTest : public LevelTest {
protected:
    void BuildWithTasks(std::vector<CharacterTaskPtr> tasks) {
        BuildLevel([&]() -> Object& {
            Object& doll = scene.Add("Doll").SetActive(false);
            // Moves the captured list away, so the builder can be run only once. An empty list is
            // allowed, as the pause test shows.
            doll.Add<Character>().taskQueue = std::move(tasks);
            return doll;
        });
    }
    Text& Timer() { return *manager->timerTxt; }
};

TEST_F(ControllerTest, TheLevelStartsWithTheFirstTaskAndItsTime) {
    // A stored index that would pick the third task; the level must start with the first one all
    // the same.
    engine.Store().SetInt("CharacterTaskIndex_Doll", 2);
    BuildWithTasks({std::make_shared<CharacterTask>(CharacterTask{"Gather the apples", "apple", 3, 150.7f}),
                    std::make_shared<CharacterTask>(CharacterTask{"Second", "pear", 2, 30}),
                    std::make_shared<CharacterTask>(CharacterTask{"Third", "plum", 2, 30})});
    RunFrames(1, 0);
    EXPECT_TRUE(character->IsOn());
    EXPECT_EQ(manager->taskText->text, "Gather the apples");
    // 150.7 s is 2 minutes and 30.7 seconds, and the fraction is dropped, not rounded.
    EXPECT_EQ(Timer().text, "02 : 30");
    EXPECT_EQ(TimesLogged("Assigned Task 1/3: Gather the apples"), 1);
    EXPECT_EQ(TimesLogged("Particle effect prefab is missing!", LogLevel::Error), 1);
    EXPECT_EQ(Wallet(), 1000);
    // Already points past the task that was just handed out.
    EXPECT_EQ(manager->currentTaskIndex, 1);
}

TEST_F(ControllerTest, TheCountdownWarnsInItsLastTenSecondsAndStopsTheControlsAtNought) {
    BuildWithTasks({std::make_shared<CharacterTask>(CharacterTask{"Hurry", "apple", 9, 10.2f})});
    RunFrames(1, 0);
    // One long frame takes 10.2 down to 9.9, just inside the last ten seconds.
    RunFrames(1, 0.3f);
    EXPECT_NEAR(manager->remainingTime, 9.9f, 1e-4f);
    EXPECT_TRUE(manager->addMoreTime->GetObject().IsOn());
    EXPECT_EQ(Timer().style.color, Color::red);
    EXPECT_TRUE(manager->controlCanvas->GetObject().IsOn());

    RunFor(10);
    // The 10 s are more than the 9.9 left, so an exact 0 shows that the countdown stops there and
    // does not go negative.
    EXPECT_EQ(manager->remainingTime, 0);
    EXPECT_FALSE(manager->addMoreTime->GetObject().IsOn());
    EXPECT_FALSE(manager->controlCanvas->GetObject().IsOn());
    EXPECT_EQ(Timer().text, "00 : 00");
}

TEST_F(ControllerTest, WithoutACharacterTheAuthoredCountdownRuns) {
    BuildLevel([&]() -> Object& { return scene.Add("Nobody"); });
    // With no player there is no task to take a time from, so the 120 s set on the manager stay
    // and show as 02 : 00.
    manager->players = {nullptr};
    manager->remainingTime = 120;
    RunFrames(1, 0);
    EXPECT_EQ(TimesLogged("Player object is null!", LogLevel::Error), 1);
    EXPECT_EQ(Timer().text, "02 : 00");
    // Holds the countdown still while the 4 s for the tutorial pass.
    manager->timerPaused = true;
    RunFor(4);
    EXPECT_EQ(Timer().text, "02 : 00");
    EXPECT_FALSE(manager->tutorialPanel->IsOn()) << "the tutorial goes after 4 s";
}

TEST_F(ControllerTest, RetryWhilePausedFillsTheBarAndLoadsTheLevelAgain) {
    BuildWithTasks({std::make_shared<CharacterTask>(CharacterTask{"Hurry", "apple", 9, 100})});
    RunFrames();
    manager->TogglePause();
    EXPECT_EQ(engine.Time().Scale(), 0);
    // Called while time stands still, so the retry has to set the scale back to 1 itself.
    manager->Retry1();
    EXPECT_EQ(engine.Time().Scale(), 1);
    EXPECT_TRUE(manager->loadingPanel->IsOn());
    EXPECT_EQ(manager->percentageText->text, "0 %");
    RunFor(2);
    // Half after 2 s means about 4 s for the full bar, and the scene is still the old, unnamed one
    // until it is done.
    EXPECT_EQ(manager->percentageText->text, "50 %");
    EXPECT_EQ(scene.Name(), "");
    EXPECT_TRUE(RunUntil([&] { return scene.Name() == "GamePlay"; }, 2.4f));
}

TEST_F(ControllerTest, ThePauseSwitchesBothWays) {
    BuildWithTasks({});
    manager->TogglePause();
    EXPECT_EQ(engine.Time().Scale(), 0);
    manager->TogglePause();
    EXPECT_EQ(engine.Time().Scale(), 1);
}

}  // namespace
