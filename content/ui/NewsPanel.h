#pragma once

class DownloaderImages;

namespace engine {
class Transform;
}

namespace content {

// The menu's news picture: the panel object "NewsPanel" carries the DownloaderImages that
// fetches the picture from the settings' news address; its container (backdrop, picture and the
// close button "NewsCloseButton") shows once a picture has arrived. Closing switches the news
// off for the day and hides the panel.
DownloaderImages& BuildNewsPanel(engine::Transform& canvas);

} // namespace content
