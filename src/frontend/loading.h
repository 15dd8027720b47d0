#pragma once

#include "platform/core/object.h"

class Text;

/// The loading screen. Set one of its flags and switch it on, and it loads that scene behind a progress bar.
class Loading : public Component {
public:
    bool boolmainmenu = false, boolmode = false, boolselection = false, boolgameplay = false;
    bool add = false;  // ask for an interstitial on the way
    std::string GameScene;
    Ref<Object> loadingBar;
    Ref<Text> loadingText;

    Routine LoadScene();

private:
    void OnEnable() override;
    void AskForInterstitial();
};
