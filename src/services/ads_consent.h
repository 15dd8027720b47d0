#pragma once

#include "platform/core/object.h"

class Image;

/// The start scene: on the first launch a consent dialog with a privacy link; after it, and on every later launch, a
/// splash whose bar fills over five seconds before the main menu.
class AdsConsent : public Component {
public:
    Ref<Object> consentad_untickpanel;  // the dialog, its box not ticked
    Ref<Object> consenttad_tickpanel;   // the dialog, its box ticked
    Ref<Object> UserSplash;
    Ref<Image> FillBar;
    std::string PrivacyLink;  // the build's privacy page when left empty

    void On_tickbutton();
    void On_Untickbutton();
    void Okbutton();
    /// The dialog shows again at the next launch.
    void On_withdraw();
    void On_consentokMainbutton();
    void PrivacyOpen();
    void MoreApps() {}

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Splash();
};
