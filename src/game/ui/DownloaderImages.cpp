/*
 * Decides at the menu's start whether to show a news picture, and fetches it without blocking the
 * frame. Two Prefs values carry the decision between runs: a show flag and the day on which
 * TurnOffNewsToday last cleared it. If showing is on, a routine waits for the download, decodes it
 * and only then reveals the container; any failure is logged and leaves the container as it was.
 */
#include "ui/DownloaderImages.h"

#include <span>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Texture.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"

namespace {

constexpr const char* ShowNewsKey = "ShowNews";
constexpr const char* DateKey = "Date";

} // namespace

void DownloaderImages::OnFirstFrame() {
    const int today = platform::Clock::DayOfMonth();
    // Only TurnOffNewsToday writes the day. Switched off on day 14, the flag stays 0 for later
    // starts on day 14, and a start on day 15 sets it to 1 again. With nothing stored the default
    // 0 matches no day of a month, so the picture is shown.
    if (engine::Prefs::GetInt(DateKey, 0) != today) {
        engine::Prefs::SetInt(ShowNewsKey, 1);
        engine::Log::Info("ShowNews " + std::to_string(engine::Prefs::GetInt(ShowNewsKey, 1)));
        engine::Prefs::Save();
    }
    if (engine::Prefs::GetInt(ShowNewsKey, 1) == 1)
        DownloadImage(url);
    else
        gameObject().SetActive(false);
}

void DownloaderImages::DownloadImage(const std::string& address) { StartRoutine(Download(address)); }

// The address is taken by value so that the routine's frame owns a copy; a reference could outlive
// the caller's string while the download is awaited.
engine::Routine DownloaderImages::Download(std::string address) {
    platform::HttpClient* client = platform::HttpClient::Default();
    if (!client) {
        engine::Log::Info("No HTTP client to fetch the news picture");
        co_return;
    }
    if (address.empty()) {
        engine::Log::Info("No news picture address is set");
        co_return;
    }
    std::shared_ptr<const platform::HttpResponse> response = client->GetPicture(address);
    // The frame keeps the answer; the wait only looks at it (g++ 12 may destroy a co_await
    // operand's temporaries twice, so nothing owning is captured there).
    const platform::HttpResponse* answer = response.get();
    co_await engine::Until([answer] { return answer->done; });
    if (response->transportError || response->httpError) {
        engine::Log::Info(response->error);
        co_return;
    }
    // Only a PNG or JPEG picture of at most 4096 x 4096 is decoded.
    auto texture = engine::Texture::Decode(std::span(response->Bytes(), response->body.size()));
    if (!texture) {
        engine::Log::Info("The news picture is not a PNG or JPEG picture of at most 4096 x 4096");
        co_return;
    }
    // The texture is put in place before the container is shown, so the container does not appear
    // without its picture.
    if (engine::RawImage* picture = rawImage.Get()) picture->texture = std::move(texture);
    if (engine::GameObject* shown = container.Get()) shown->SetActive(true);
}

void DownloaderImages::TurnOffNewsToday() {
    engine::Prefs::SetInt(ShowNewsKey, 0);
    engine::Prefs::SetInt(DateKey, platform::Clock::DayOfMonth());
    engine::Log::Info("x ShowNews " + std::to_string(engine::Prefs::GetInt(ShowNewsKey, 1)));
    engine::Log::Info("x Date " + std::to_string(engine::Prefs::GetInt(DateKey, 0)));
    engine::Prefs::Save();
}

void DownloaderImages::WireOperations(engine::Wiring& wiring) {
    wiring.Add("TurnOffNewsToday", this, &DownloaderImages::TurnOffNewsToday);
}
