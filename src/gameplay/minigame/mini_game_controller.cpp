/*
 * Runs one timed round: StartGame resets the clock and score and starts the routine that moves the
 * marker, OnFrame counts down, and EndGame hides the board and stops the routine. The gameActive
 * flag ties them together: without it the countdown, the catches and the marker all stand still.
 */
#include "gameplay/minigame/mini_game_controller.h"

#include <cmath>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

void MiniGameController::OnCreate() {
    // The first controller stays; a later one destroys its whole object and leaves the panel
    // alone.
    if (Instance) {
        GetObject().Destroy();
        return;
    }
    Instance = this;
    miniGamePanel->SetActive(false);
}

void MiniGameController::StartGame() {
    miniGamePanel->SetActive(true);
    currentTime = gameDuration;
    // Set before the routine starts, because its loop ends as soon as it finds this false.
    gameActive = true;
    score = 0;
    UpdateUI();
    StartRoutine(MoveObject());
}

void MiniGameController::UpdateUI() {
    // Rounded up, so 9.2 shows as 10 and 0 appears only when time has run out.
    timerText->text = fmt::format("Time: {}s", static_cast<int>(std::ceil(currentTime)));
    scoreText->text = fmt::format("Catches: {}/3", score);
}

void MiniGameController::OnFrame() {
    if (!gameActive) return;
    currentTime -= Time().Delta();
    UpdateUI();
    if (currentTime <= 0) EndGame();
}

void MiniGameController::EndGame() {
    gameActive = false;
    miniGamePanel->SetActive(false);
    StopRoutines();
}

void MiniGameController::TryCatch() {
    if (!gameActive) return;
    const Vec2 marker = movingObject->Get<UiRect>()->AnchoredPosition();
    const Vec2 target = targetArea->Get<UiRect>()->AnchoredPosition();
    if (glm::distance(marker, target) < catchRange) ++score;
    UpdateUI();
}

Routine MiniGameController::MoveObject() {
    while (gameActive) {
        // A new heading is drawn in about one frame out of fifty, and whenever there is none yet.
        if (Chance().Value() < 0.02f || moveDirection == Vec2(0)) {
            const float x = Chance().Range(-1, 1), y = Chance().Range(-1, 1);
            const Vec2 direction{x, y};
            // A draw too close to the centre cannot be normalised; it becomes zero, and the next
            // frame draws again.
            moveDirection = glm::length(direction) > 1e-5f ? direction / glm::length(direction) : Vec2(0);
        }
        UiRect& marker = *movingObject->Get<UiRect>();
        const Rect bounds = miniGamePanel->Get<UiRect>()->Rectangle();
        const Vec2 moved = marker.AnchoredPosition() + moveDirection * moveSpeed * Time().Delta();
        marker.SetAnchoredPosition(glm::clamp(moved, bounds.min, bounds.max));
        co_await NextFrame();
    }
}
