#pragma once

#include "platform/core/object.h"
#include "platform/ui/sprite.h"

class Button;
class Canvas;
class Image;
class Text;

/// Runs one level of the task mode: hands the character its task, counts its time down, and shows how it ended.
class GameManager : public Component {
public:
    /// The registered controller; with none live, the first one in the scene.
    static Ref<GameManager> Instance(const Scene& scene);

    std::vector<Ref<Object>> players;  // the first is the one the player controls
    std::vector<Ref<Object>> characterRelatedObjects;
    Ref<Image> itemCollectUIImage;
    std::vector<SpritePtr> characterRelatedSprite;
    Template particleEffect;  // played on the character as the level starts
    Ref<Text> taskText, progressText, timerTxt;
    float remainingTime = 120;  // seconds
    bool timerPaused = false;
    Ref<Button> addMoreTime;  // offered in the last 10 s
    Ref<Canvas> controlCanvas;
    Ref<Object> levelCompletePanel, levelFailPanel, TimeUpPanel;
    Ref<Object> tutorialPanel, loadingPanel;
    Ref<Image> FillBar;
    Ref<Text> percentageText;
    float timeToLoad = 4;  // seconds the bar takes to fill

    int currentTaskIndex = 0;

    /// Time is running, so the level can still end either way.
    bool IsCountingDown() const { return !timerPaused && remainingTime > 0; }

    void DestroyTutorial();
    void ActivateSelectedCharacter();
    void AssignNextTask();

    void UpdateTaskUI(const std::string& taskDescription);
    void UpdateProgressUI(const std::string& progress);
    void ShowLevelCompletePanel();
    void ShowLevelFailPanel();
    void TimesUpPanel();

    void Home();
    void Home1();
    void Retry();
    void Retry1();
    void TogglePause();
    void ShowAd();
    void BtnSfx() {}

    Routine LoadingScene(std::string str);

private:
    void OnCreate() override;
    void OnStart() override { ActivateSelectedCharacter(); }
    void OnFrame() override;

    void CountDown();

    static inline Ref<GameManager> registered;
};
