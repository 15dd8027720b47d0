/*
 * Decides at start between the consent dialog and the splash, by the stored "ConsentAd". Any value
 * but 0 skips the dialog; pressing OK stores 1 and runs the same splash, which ends by loading
 * scene 1.
 */
#include "services/ads_consent.h"

#include "platform/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr float splashSeconds = 5;

}  // namespace

void AdsConsent::OnCreate() {
    if (PrivacyLink->text.empty()) PrivacyLink->text = GetEngine().GetServices().Settings().privacyAddress;
}

void AdsConsent::OnStart() {
    if (Store().GetInt("ConsentAd") != 0) {
        consentad_untickpanel->SetActive(false);
        UserSplash->SetActive(true);
        StartRoutine(Splash());
    } else {
        UserSplash->SetActive(false);
    }
    Time().SetScale(1);
}

void AdsConsent::On_tickbutton() {
    // The two panels are the ticked and unticked states of one dialog, so exactly one is switched
    // on at a time.
    consenttad_tickpanel->SetActive(true);
    consentad_untickpanel->SetActive(false);
}

void AdsConsent::On_Untickbutton() {
    consenttad_tickpanel->SetActive(false);
    consentad_untickpanel->SetActive(true);
}

void AdsConsent::Okbutton() {
    UserSplash->SetActive(true);
    consentad_untickpanel->SetActive(false);
    consenttad_tickpanel->SetActive(false);
    Store().SetInt("ConsentAd", 1);
    StartRoutine(Splash());
}

// Storing 0 brings the dialog back at the next start; the current session goes on.
void AdsConsent::On_withdraw() { Store().SetInt("ConsentAd", 0); }

void AdsConsent::On_consentokMainbutton() { Store().SetInt("ConsentAd", 1); }

void AdsConsent::PrivacyOpen() { GetEngine().OpenPage(PrivacyLink->text); }

Routine AdsConsent::Splash() {
    FillBar->SetFillAmount(0);
    while (FillBar->FillAmount() < 1) {
        // Each frame adds its share of splashSeconds: at 60 frames a second that is 1/300, so the
        // bar takes about 300 frames.
        FillBar->SetFillAmount(FillBar->FillAmount() + Time().Delta() / splashSeconds);
        co_await NextFrame();
    }
    co_await Seconds(0.1f);
    GetScene().Load(1);
}
