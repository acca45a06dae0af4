#pragma once

class LoadingScreenBarSystem;

namespace engine {
class Transform;
}

namespace content {

// The loading screen of a scene, under `canvas` and switched off until a load: background
// pictures, a tip in English and Spanish, a "loading" caption and the progress bar.
LoadingScreenBarSystem& BuildLoadingScreen(engine::Transform& canvas);

} // namespace content
