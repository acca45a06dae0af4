/*
 * Prepares the menu on the first frame: it hides the social badges once enough presses are stored,
 * keeps the screen awake and shows a best score. The score comes from the device preferences, or
 * from the cloud document when the device holds none. Every frame the remembered selection is
 * handed to the selection service. The three link handlers share OpenSocialPage, which counts the
 * press, tries to open the page and pays for the early presses, so badges and reward depend on the
 * same stored counter.
 */
#include "ui/IntroUIManager.h"

#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/SelectionService.h"
#include "online/FirebaseCloudFirestoreManager.h"
#include "platform/Browser.h"
#include "platform/Settings.h"
#include "ui/UIMessagesManager.h"

namespace {

constexpr const char* DeviceBestKey = "HPPoints";
// The press count is stored on the device under this key; a renamed key would start the count, and
// so the rewards, again from 0.
constexpr const char* SocialButtonKey = "SocialButton";
constexpr int RewardedPresses = 3;
// The message in OpenSocialPage spells this amount out, so the two must change together.
constexpr int SocialReward = 500;

} // namespace

void IntroUIManager::OnFirstFrame() {
    if (engine::Prefs::GetInt(SocialButtonKey, 0) >= RewardedPresses) {
        for (const engine::Ref<engine::GameObject>& badge : socialMediaNotificationObjects) {
            if (badge) badge->SetActive(false);
        }
    }

    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);

    // A missing key and a stored score of 0 both read as 0, and both lead to the cloud lookup.
    const int deviceBest = engine::Prefs::GetInt(DeviceBestKey, 0);
    if (deviceBest != 0) {
        if (highScoreText) highScoreText->text = std::to_string(deviceBest);
    } else {
        StartRoutine(ShowCloudBestScore());
    }
}

engine::Routine IntroUIManager::ShowCloudBestScore() {
    // Waits until the manager exists and has its Firestore handle. Until then the score text stays
    // as the scene has it.
    co_await engine::Until([] {
        const FirebaseCloudFirestoreManager* cloud = FirebaseCloudFirestoreManager::Instance();
        return cloud && cloud->Firestore();
    });
    // The callback captures the raw this pointer, so it must not run once this component is gone.
    FirebaseCloudFirestoreManager::Instance()->GetUserData(engine::Ref<engine::Component>(*this),
                                                           [this](FirestoreUserData record) {
                                                               if (highScoreText)
                                                                   highScoreText->text = std::to_string(record.HPPoints);
                                                           });
}

void IntroUIManager::OnFrame() {
    if (engine::SelectionService* selection = engine::SelectionService::Current())
        selection->KeepSelected(GlobalVariables::LastEventSystemSelectedObject);
}

void IntroUIManager::OpenFacebook() { OpenSocialPage(platform::Settings::Current().facebookPageUrl, "facebookPageUrl"); }

void IntroUIManager::OpenInstagram() {
    OpenSocialPage(platform::Settings::Current().instagramPageUrl, "instagramPageUrl");
}

void IntroUIManager::OpenYoutube() { OpenSocialPage(platform::Settings::Current().youtubeChannelUrl, "youtubeChannelUrl"); }

void IntroUIManager::OpenSocialPage(const std::string& url, const char* settingName) {
    // The press is stored before the page is opened, so it counts even when there is no browser or
    // the page fails to open.
    const int presses = engine::Prefs::GetInt(SocialButtonKey, 0) + 1;
    engine::Prefs::SetInt(SocialButtonKey, presses);

    // The address is a setting: a problem names the setting, never the address.
    std::string error;
    platform::Browser* browser = platform::Browser::Current();
    if (!browser)
        engine::Log::Warning(std::string("No browser to open the page of setting ") + settingName);
    else if (!browser->Open(url, &error))
        engine::Log::Warning(std::string("The page of setting ") + settingName + " was not opened: " + error);

    // With 2 presses stored this one is number 3 and is paid; with 3 stored it is number 4 and
    // ends here.
    if (presses > RewardedPresses) return;
    if (FirebaseCloudFirestoreManager* cloud = FirebaseCloudFirestoreManager::Instance()) cloud->SetMoney(SocialReward);
    if (UIMessagesManager* messages = UIMessagesManager::Instance()) messages->SetGenericMessage("You win 500 Coins!");
}

void IntroUIManager::DeletePlayerPref() {
    // The count is logged before the key is deleted, since afterwards it would read as 0.
    engine::Log::Info("Deleted: " + std::to_string(engine::Prefs::GetInt(SocialButtonKey, 0)));
    engine::Prefs::DeleteKey(SocialButtonKey);
}

void IntroUIManager::WireOperations(engine::Wiring& wiring) {
    wiring.Add("OpenFacebook", this, &IntroUIManager::OpenFacebook);
    wiring.Add("OpenInstagram", this, &IntroUIManager::OpenInstagram);
    wiring.Add("OpenYoutube", this, &IntroUIManager::OpenYoutube);
    wiring.Add("DeletePlayerPref", this, &IntroUIManager::DeletePlayerPref);
}
