#pragma once

#include "platform/core/object.h"

/// Holds the buttons that zones offer the doll: baby care and the drums.
class UIManager : public Component {
public:
    /// The first one created.
    static inline Ref<UIManager> Instance;

    Ref<Object> drumButton;
    Ref<Object> feedButton, pickupBabyButton, putBabyToSleepButton;
    Ref<Object> CompleteMission;  // shown when the baby has been looked after
    Ref<Object> miniGamePanel;

    void ShowFeedButton(bool show) { feedButton->SetActive(show); }
    void ShowPickupBabyButton(bool show) { pickupBabyButton->SetActive(show); }
    void ShowPutBabyToSleepButton(bool show) { putBabyToSleepButton->SetActive(show); }
    /// The task banner belongs to the mission list, so the baby's steps are not shown.
    void UpdateMissionText(std::string_view /*text*/) {}

private:
    void OnCreate() override {
        if (Instance)
            GetObject().Destroy();
        else
            Instance = this;
    }
};
