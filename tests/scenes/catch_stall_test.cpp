#include "gameplay/minigame/mini_game_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "scenes/town_fixture.h"

namespace {

/// The catch game as it stands at the stall, played by someone who watches the star.
class CatchStall : public TownTest {
protected:
    struct Round {
        int visits = 0;  // times the star came within reach of the heart
        int catches = 0;
    };

    /// A player who taps a moment after seeing the star come over the heart, and again while it stays there.
    Round PlayAttentively(std::uint64_t seed) {
        constexpr float reaction = 0.25f, again = 0.6f;  // seconds
        MiniGameController& game = *MiniGameController::Instance;
        engine.Chance() = Random(seed);
        game.StartGame();
        Round round;
        bool over = false;
        float seenFor = 0, sinceTap = again;
        while (game.gameActive) {
            RunFrames();
            const Vec2 star = game.movingObject->Get<UiRect>()->AnchoredPosition();
            const Vec2 heart = game.targetArea->Get<UiRect>()->AnchoredPosition();
            const bool nowOver = glm::distance(star, heart) < game.catchRange;
            if (nowOver && !over) ++round.visits, seenFor = 0;
            over = nowOver;
            seenFor += frameTime;
            sinceTap += frameTime;
            if (over && seenFor >= reaction && sinceTap >= again && game.gameActive) {
                game.TryCatch();
                sinceTap = 0;
            }
        }
        round.catches = game.score;
        return round;
    }
};

TEST_F(CatchStall, AnAttentivePlayerWinsMostRounds) {
    constexpr int rounds = 100, win = 3;
    int won = 0, visits = 0;
    for (int seed = 1; seed <= rounds; ++seed) {
        const Round round = PlayAttentively(seed);
        won += round.catches >= win;
        visits += round.visits;
    }
    std::printf("catch game: %.2f visits a round, %d of %d rounds won\n", static_cast<float>(visits) / rounds, won,
                rounds);
    EXPECT_GT(won, rounds * 0.6f);
    EXPECT_LT(won, rounds) << "a round can still be lost";
    EXPECT_TRUE(TakeFaults().empty());
}

}  // namespace
