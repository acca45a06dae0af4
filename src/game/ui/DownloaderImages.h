#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RawImage.h"

// The menu's news picture, fetched from `url` at every start of the menu unless the player
// switched it off today. The day is the day of the month only: the same day number of another
// month counts as the same day.
class DownloaderImages : public engine::Component {
public:
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::GameObject> container;  // shown once a picture has arrived
    std::string url;

    void OnFirstFrame() override;

    // Switches the picture off for the rest of the day; hides nothing itself.
    void TurnOffNewsToday();
    void DownloadImage(const std::string& address);

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    engine::Routine Download(std::string address);
};
