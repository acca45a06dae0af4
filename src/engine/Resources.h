#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/core/Template.h"

namespace engine {

class AudioClip;

// Data loaded by path from the assets folder, without the file extension ("Data",
// "Sprites/404Image"). A missing, mistyped or malformed resource answers none.
// Paths are relative and stay inside the assets folder: "..", absolute paths and
// backslashes are refused.
// JSON, textures and clip metadata are read once: what was found is kept by root and path until
// the next SetRoot, and answered again as it was read. A miss is not kept. Text is read anew
// each time, and every LoadSprite is a new sprite (over the kept texture).
class Resources {
public:
    static void SetRoot(std::filesystem::path root);  // drops what was kept
    static const std::filesystem::path& Root();

    static std::optional<std::string> LoadText(std::string_view path);               // .txt .csv .json
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view path);   // settings assets
    static std::shared_ptr<const Texture> LoadTexture(std::string_view path);        // .png .jpg .jpeg
    static std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
    // Clip metadata "<path>.clip.json": {"length": seconds}; a missing or negative length answers none.
    static std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);
    static Template LoadTemplate(std::string_view path) { return Template::Find(std::string(path)); }

    static bool IsSafePath(std::string_view path);
};

} // namespace engine
