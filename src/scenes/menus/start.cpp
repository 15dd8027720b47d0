/*
 * Builds the first scene: a waving doll, the consent dialog and the splash. The dialog is two
 * whole panels, one for each state of the tick box, and AdsConsent holds both and receives their
 * clicks. The splash starts hidden, and switching it on is the signal that the ads and the
 * analytics wait for.
 */
#include "art/sound/sounds.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/ui/image.h"
#include "scenes/menus/menus.h"
#include "scenes/services/services.h"
#include "scenes/wiring/wiring.h"
#include "services/ads_consent.h"
#include "services/firebase_handler.h"

using Slot::Middle;

namespace {

// All measures follow `size`: 190 gives a group 1045 wide and 247 high, with the icons 427.5 to
// either side of the middle.
void AddLogo(const Screen& screen, float y, float size) {
    const Screen logo = screen.AddGroup("Logo", Middle(0, y, size * 5.5f, size * 1.3f));
    logo.AddIcon("Flower", Icon::Flower, Middle(-size * 2.25f, size * 0.1f, size * 0.7f));
    logo.AddIcon("Heart", Icon::Heart, Middle(size * 2.25f, size * 0.1f, size * 0.7f));
    logo.AddLabel("Title", "Plombix", Middle(0, 0, size * 4, size * 1.3f), Type::Headline(size, Palette::pink));
}

/// One state of the dialog: the box ticked or not. Only the ticked one can be answered.
Screen AddConsentState(AdsConsent& consent, const Screen& screen, const std::string& name, bool ticked) {
    const Screen panel = screen.AddPanel(name, "Hello!", {1300, 780}, Palette::pink);
    panel.AddLabel("Words",
                   "Plombix is free because it shows ads. To choose them, and to learn how the game is played, "
                   "it keeps a few notes about this device.",
                   Middle(0, 160, 1120, 200), Type::Body(46));
    panel.AddPill("PrivacyOpen", Icon::Lock, "Privacy policy", Middle(0, 5, 560, 120), Palette::sky)
        .OnClick(consent, &AdsConsent::PrivacyOpen);
    // Also says where the policy is, for those who would rather type it.
    const std::string& address = panel.GetObject().GetScene().GetEngine().GetServices().Settings().privacyAddress;
    Text& shown = panel.AddLabel("Address", address, Middle(0, -85, 900, 50), Type::Body(32));
    // Both panels show the address, but only the label of the first one built, the unticked one,
    // is kept in the component.
    if (!consent.PrivacyLink) consent.PrivacyLink = shown;
    // The box is named after what a click on it does, not after its state: the ticked panel holds
    // On_Untickbutton. The "Tick" child is there in both and is merely switched off in the
    // unticked one.
    Button& box = panel.AddTickBox(ticked ? "On_Untickbutton" : "On_tickbutton", "Tick", Middle(-330, -205, 130));
    box.GetObject().FindChild("Tick")->SetActive(ticked);
    if (ticked)
        box.OnClick(consent, &AdsConsent::On_Untickbutton);
    else
        box.OnClick(consent, &AdsConsent::On_tickbutton);
    panel.AddLabel("Agree", "I agree", Middle(-100, -205, 300, 90), Type::Body(56, Anchor::left));
    Button& ok = panel.AddPill("Okbutton", Icon::Tick, "OK", Middle(330, -205, 300, 140));
    // In the unticked panel OK is greyed out and also has no handler, so no click there can count
    // as consent.
    ok.interactable = ticked;
    if (ticked) ok.OnClick(consent, &AdsConsent::Okbutton);
    // The dialog opens unticked: of the two panels, just that one starts switched on.
    panel.GetObject().SetActive(!ticked);
    return panel;
}

void AddSplash(AdsConsent& consent, const Screen& screen) {
    const Screen splash = screen.AddBackdrop("UserSplash", Palette::blush);
    for (int i = 0; i < 4; ++i) {
        static constexpr IconArt dolls[] = {Icon::DollPigtails, Icon::DollPuffs, Icon::DollPonytail,
                                            Icon::DollLongHair};
        // The middles fall at -390, -130, 130 and 390, which leaves 30 between icons 230 wide.
        splash.AddIcon("Doll", dolls[i], Middle((i - 1.5f) * 260, -40, 230));
    }
    AddLogo(splash, 250, 190);
    consent.FillBar = splash.AddProgress("FillBar", Middle(0, -280, 900, 76), Palette::pink);
    consent.UserSplash = splash.GetObject().SetActive(false);
}

}  // namespace

void BuildStartScene(Scene& scene) {
    const MenuStage stage = AddMenuStage(scene, Sound::MenuMusic, {1.5f, 1.3f, -20.5f}, {0, 1.05f, -15});
    AddMenuDoll(stage, 3.4f, -1.15f, 12).Get<Animator>()->Play("wave");
    // AddMenuStage set this to true. It is taken back here because PlayAfterFirstFrames is given
    // the source to start instead.
    stage.music.playOnEnable = false;
    stage.managers.Add<PlayAfterFirstFrames>().source = stage.music;
    AdsConsent& consent = stage.managers.Add<AdsConsent>();
    const Screen& screen = stage.screen;
    consent.consentad_untickpanel = AddConsentState(consent, screen, "consentad_untickpanel", false);
    consent.consenttad_tickpanel = AddConsentState(consent, screen, "consenttad_tickpanel", true);
    AddSplash(consent, screen);
    // The ads start with the splash, once consent was given.
    Object& ads = AddAdsKeeper(scene);
    // AddSplash left the splash switched off, so this hook is in place before the splash is first
    // enabled. The keeper comes switched off too, and this is what turns it on.
    consent.UserSplash->Add<Hooks>().enabled.Add(ads, &Object::SetActive, true);
    // So does the analytics start-up, which switches collection on.
    consent.UserSplash->Add<FirebaseEventHandler>();
}
