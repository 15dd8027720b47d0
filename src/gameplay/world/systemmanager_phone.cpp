/*
 * Opens the settings, outfit and weather panels and applies the outfit or weather that is chosen.
 * Opening a panel closes the phone, and so does choosing the weather, while choosing an outfit
 * leaves the phone alone.
 */
#include "frontend/panel_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/core/scene.h"
#include "platform/engine.h"
#include "platform/graphics/graphics.h"
#include "services/firebase_handler.h"

void Systemmanager::SettingPanelON() {
    panelManager->SettingPanel->SetActive(true);
    CloseMobile();
}

void Systemmanager::OutFitoOn() {
    panelManager->OutFitPanel->SetActive(true);
    CloseMobile();
    SendEvent("Doll_fit_");
}

void Systemmanager::OutFit(int outfit) {
    // A button for a look that is not there changes nothing.
    if (outfit < 0 || outfit >= std::ssize(DollTexture) || outfit >= std::ssize(HighLight)) return;
    // All go off first, so the previous choice need not be remembered.
    for (const Ref<Object>& highlight : HighLight) highlight->SetActive(false);
    const TexturePtr& look = DollTexture[outfit];
    DollMat->mainTexture = look;
    // Without this the detail slots would keep the previous look.
    for (const char* property : {"_DetailAlbedo", "_DetailAlbedoMap"}) DollMat->textures[property] = look;
    HighLight[outfit]->SetActive(true);
    Select->SetActive(true);
}

void Systemmanager::WeatherPanelON() {
    panelManager->WeatherPanel->SetActive(true);
    CloseMobile();
    SendEvent("Doll_weather_");
}

void Systemmanager::Weather(int weather) {
    // A number outside 0 to 2 only closes the phone. For 1, RainTick alone is on, rain falls, snow
    // is off and the sky is Rain; 0 turns both particles off.
    if (weather >= 0 && weather <= 2) {
        const Ref<Object> ticks[] = {SunnyTick, RainTick, SnowTick};
        for (int i = 0; i < 3; ++i) ticks[i]->SetActive(i == weather);
        RainParticle->SetActive(weather == 1);
        SnowParticle->SetActive(weather == 2);
        const SkyPtr skies[] = {Sunny, Rain, Snow};
        GetEngine().GetGraphics().SetSky(skies[weather]);
    }
    CloseMobile();
}
