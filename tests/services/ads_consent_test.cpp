/*
 * Checks the consent dialog of the start scene, from the first question to the splash that leads
 * into the next scene. The stored "ConsentAd" value decides the path: without an answer the dialog
 * shows, and with one the splash starts directly. The tests press the buttons by calling their
 * handlers, then run game time to follow the splash bar and the scene change.
 */
#include "services/ads_consent.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/services_test.h"

namespace {

/// A start scene with the dialog's two states and the splash, and a page opener that notes what it is asked.
struct AdsConsentTest : ServicesTest {
    AdsConsentTest() {
        engine.pageOpener = [this](const std::string& address) { opened.push_back(address); };
    }

    AdsConsent& Make() {
        AdsConsent* consent = nullptr;
        // Everything is wired inside one Build call, so the dialog has its panels, bar and link
        // before the frames that follow let it start.
        Build([&] {
            Object& canvas = scene.Add("Start");
            canvas.Add<Canvas>();
            consent = &canvas.Add<AdsConsent>();
            consent->consentad_untickpanel = &AddUiChild(canvas, "Untick");
            consent->consenttad_tickpanel = &AddUiChild(canvas, "Tick");
            consent->consenttad_tickpanel->SetActive(false);
            consent->UserSplash = &AddUiChild(canvas, "Splash");
            consent->FillBar = &AddUiChild(*consent->UserSplash, "Bar").Add<Image>();
            consent->PrivacyLink = &AddUiChild(canvas, "PrivacyLink").Add<Text>();
        });
        RunFrames();
        return *consent;
    }

    std::vector<std::string> opened;
};

TEST_F(AdsConsentTest, TheFirstLaunchAsksAndOkLeadsThroughTheSplashToTheMenu) {
    AdsConsent& consent = Make();
    EXPECT_TRUE(consent.consentad_untickpanel->IsActive());
    EXPECT_FALSE(consent.UserSplash->IsActive());
    consent.On_tickbutton();
    EXPECT_TRUE(consent.consenttad_tickpanel->IsActive());
    EXPECT_FALSE(consent.consentad_untickpanel->IsActive());
    consent.On_Untickbutton();
    // This button stores the answer but leaves the dialog open. Moving on to the splash is the
    // work of Okbutton.
    consent.On_consentokMainbutton();
    EXPECT_EQ(Store().GetInt("ConsentAd"), 1);
    EXPECT_TRUE(consent.consentad_untickpanel->IsActive());  // still asking

    consent.Okbutton();
    EXPECT_TRUE(consent.UserSplash->IsActive());
    EXPECT_FALSE(consent.consentad_untickpanel->IsActive() || consent.consenttad_tickpanel->IsActive());
    // Half the bar after 2.5 s means a fill of about 5 s. The next 2.55 s bring the total to 5.05
    // s, with the first scene still current, and the change comes within another 0.1 s.
    RunFor(2.5f);
    EXPECT_NEAR(consent.FillBar->FillAmount(), 0.5f, 0.02f);
    RunFor(2.55f);
    EXPECT_EQ(scene.Name(), "First");
    RunFor(0.1f);
    EXPECT_EQ(scene.Name(), "Second");
}

TEST_F(AdsConsentTest, ALaterLaunchGoesStraightToTheSplash) {
    // Both stored values count as an answer already given, so neither brings the dialog back.
    for (const int answer : {1, 2}) {
        // The previous pass ended in "Second", so the scene is put back first. Otherwise the wait
        // below would succeed at once without the splash doing anything.
        scene.Load("First");
        RunFrames();
        Store().SetInt("ConsentAd", answer);
        engine.Time().SetScale(0);
        AdsConsent& consent = Make();
        EXPECT_EQ(engine.Time().Scale(), 1);
        EXPECT_FALSE(consent.consentad_untickpanel->IsActive());
        EXPECT_TRUE(consent.UserSplash->IsActive());
        ASSERT_TRUE(RunUntil([&] { return scene.Name() == "Second"; }, 6));
    }
    scene.Load("First");
    RunFrames();
    AdsConsent& consent = Make();
    // The store still holds 2 from the last pass, so reading 0 afterwards shows that withdrawing
    // clears the answer.
    consent.On_withdraw();
    EXPECT_EQ(Store().GetInt("ConsentAd"), 0);
    consent.PrivacyOpen();
    EXPECT_EQ(opened, std::vector<std::string>{""});  // the build's placeholder, which the window refuses
}

}  // namespace
