#pragma once

#include "frontend/settings_controls.h"

class Loading;
class Systemmanager;

/// The gameplay scene's panels: pausing, leaving, the settings, and the pacing of interstitials.
class PanelManager : public SettingsControls {
public:
    static inline Ref<PanelManager> Instance;

    Ref<Systemmanager> systemmanager;
    Ref<Object> PausePanel, FailPanel, SettingPanel, WeatherPanel, OutFitPanel;
    Ref<Object> Loading, LoadingAds;
    float admint = 120;  // an interstitial may show only while this is below 45

    /// 0 pauses and 1 resumes.
    void PauseFunction(int pause);
    void Restart();
    void NextLevel();
    void Home();

    void AdsCalling();
    void Complete();
    void AddCall() { LoadingAds->SetActive(true); }
    void Adstarttimer();

private:
    void OnEnable() override;
    /// Unpauses and loads the scene that `scene` chooses, asking for an interstitial on the way if told to.
    void Leave(bool ::Loading::*scene, bool withAd = false);
};
