#pragma once

#include "platform/core/object.h"

class Image;
class Text;

/// The first screen: the consent dialog on the first launch, then the splash that leads to the main menu.
class AdsConsent : public Component {
public:
    Ref<Object> consentad_untickpanel, consenttad_tickpanel;
    Ref<Object> UserSplash;
    Ref<Image> FillBar;
    Ref<Text> PrivacyLink;  // its text is the privacy policy's address: the build's when left empty

    void On_tickbutton();
    void On_Untickbutton();
    void Okbutton();
    void On_withdraw();
    void On_consentokMainbutton();
    void PrivacyOpen();
    void MoreApps() {}

    Routine Splash();

private:
    void OnCreate() override;
    void OnStart() override;
};
