/*
 * Runs the main menu: `OnEnable` writes default settings on the first run, applies what is stored
 * and shows the main panel; after that, the names passed to `PanelOns` steer it.
 */
#include "frontend/menu_manager.h"

#include "frontend/loading.h"
#include "platform/engine.h"
#include "services/firebase_handler.h"

void MenuManager::OnEnable() {
    instance = this;
    if (Store().GetInt("FirstTime") == 0) {
        Store().SetInt("graphic", 2);
        Store().SetFloat("Sound", 1);
        Store().SetFloat("Music", 1);
        // Written once, so that the player's own settings are kept from now on.
        Store().SetInt("FirstTime", 1);
    }
    // Comes after the defaults, so that a first run already applies quality 2 and both volumes at
    // 1.
    ApplyStoredSettings();
    MainMenuPanel->SetActive(true);
    SendEvent("Plombix_MainMenu");
}

void MenuManager::ShowOnly(const Ref<Object>& panel) {
    for (const Ref<Object>& each : {MainMenuPanel, Settingpanel, ExitPanel}) each->SetActive(each == panel);
}

void MenuManager::PanelOns(const std::string& panel) {
    if (panel == "mainmenu") {
        ShowOnly(MainMenuPanel);
    } else if (panel == "setting") {
        ShowOnly(Settingpanel);
    } else if (panel == "exitpanel") {
        ShowOnly(ExitPanel);
        SendEvent("Plombix_ExitOn");
    } else if (panel == "YesExit") {
        GetEngine().RequestQuit();
        SendEvent("Plombix_Exityes");
    } else if (panel == "moregames") {
        GetEngine().OpenPage(moreGamesAddress);
    } else if (panel == "play") {
        ::Loading& loading = *Loading->Get<::Loading>();
        // The flags are set before the switch-on, because `Loading` picks its scene as it is
        // enabled.
        loading.boolselection = true;
        loading.add = true;
        Loading->SetActive(true);
        SendEvent("Plombix_Menuplay");
    }
}
