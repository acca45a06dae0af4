/*
 * Builds the news picture in two layers: the panel object carries the DownloaderImages, and a
 * container below it holds all that is visible. The component gets its address first and its Refs
 * to picture and container last, once those exist.
 */
#include "content/ui/NewsPanel.h"

#include "content/ui/ControlWiring.h"
#include "content/ui/ScreenLayout.h"
#include "content/ui/WidgetBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "platform/Settings.h"
#include "ui/DownloaderImages.h"

namespace content {

using namespace engine;

DownloaderImages& BuildNewsPanel(Transform& canvas) {
    GameObject& panel = GameObject::Create("NewsPanel", &canvas);
    DownloaderImages& news = panel.AddComponent<DownloaderImages>();
    news.url = platform::Settings::Current().newsPictureUrl;

    Image& container = Panel(panel.transform(), "NewsContainer", {0.5f, 0.5f}, {}, {0.0f, 0.0f, 0.0f, 0.75f});
    CoverScreen(container);
    RawImage& picture = GameObject::Create("NewsPicture", &container.transform()).AddComponent<RawImage>();
    picture.anchor = {0.5f, 0.53f};
    picture.size = {1280.0f, 720.0f};
    Button& close = CaptionedButton(container.transform(), "NewsCloseButton", "CLOSE", {0.5f, 0.12f}, {260.0f, 70.0f});
    // One click has two effects: the operation, bound by its name, and hiding the whole panel, not
    // just the container.
    WireClick(close, Ref<Component>(static_cast<Component&>(news)), "TurnOffNewsToday");
    WireShown(close, panel, false);
    // Only the container starts switched off, so the object carrying the downloader stays active
    // while nothing is shown yet.
    container.gameObject().SetActive(false);

    news.rawImage = Ref<RawImage>(picture);
    news.container = Ref<GameObject>(container.gameObject());
    return news;
}

} // namespace content
