#pragma once

#include "platform/core/object.h"

class Button;
class Image;
class Text;

/// A quick game at a stall: a marker wanders about a board, and a press scores while it is over the target.
class MiniGameController : public Component {
public:
    /// The first one created.
    static inline Ref<MiniGameController> Instance;

    Ref<Object> miniGamePanel;  // its rectangle bounds the marker
    Ref<Image> targetArea, movingObject;
    Ref<Text> timerText, scoreText;
    Ref<Button> catchButton;
    float gameDuration = 10;  // seconds
    float moveSpeed = 100;    // canvas units a second
    float catchRange = 50;    // canvas units
    float currentTime = 0;
    int score = 0;
    bool gameActive = false;
    Vec2 moveDirection{0};

    void StartGame();
    void TryCatch();
    void UpdateUI();
    void EndGame();
    Routine MoveObject();

private:
    void OnCreate() override;
    void OnFrame() override;
};
