#pragma once

#include "frontend/settings_controls.h"

/// The main menu: play, settings, more games and leaving the game.
class MenuManager : public SettingsControls {
public:
    static inline Ref<MenuManager> instance;

    Ref<Object> MainMenuPanel, Settingpanel, ExitPanel;
    Ref<Object> Loading, LoadingAds;
    std::string moreGamesAddress;  // a store page

    /// "mainmenu", "setting", "exitpanel", "YesExit", "moregames" or "play"; anything else does nothing.
    void PanelOns(const std::string& panel);
    void AdsCalling() { LoadingAds->SetActive(true); }

private:
    void OnEnable() override;
    void ShowOnly(const Ref<Object>& panel);
};
