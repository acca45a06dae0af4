#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The main menu apart from its panels: the best score, the screen kept on, a control kept
// selected for gamepad and keyboard, and the maker's three social pages. The first three
// presses of those links, counted across launches in "SocialButton", pay 500 coins each into
// the cloud document; from the next start after the third, the links' badges are hidden.
class IntroUIManager : public engine::Component {
public:
    engine::Ref<engine::Text> highScoreText;
    engine::Ref<engine::Button> rankingButton;  // scene data only
    std::vector<engine::Ref<engine::GameObject>> socialMediaNotificationObjects;  // the badges

    void OnFirstFrame() override;
    void OnFrame() override;

    // Wired to the social links: each counts a press, opens its page (an address from the
    // settings) and pays the reward of the first three presses.
    void OpenFacebook();
    void OpenInstagram();
    void OpenYoutube();

    // Developer action: forgets the social presses.
    void DeletePlayerPref();

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    void OpenSocialPage(const std::string& url, const char* settingName);
    engine::Routine ShowCloudBestScore();
};
