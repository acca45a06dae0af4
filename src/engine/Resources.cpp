/*
 * Finds asset files under a root folder by extensionless path and turns them into text, JSON,
 * textures, sprites and audio clips. File reads go through ReadWithExtensions, which refuses
 * unsafe paths and tries the allowed extensions in order. JSON, textures and clips are looked up
 * first in a store of earlier results, one per kind, and are added to it only once they have
 * loaded successfully. Sprites build on the texture loader and clips on the JSON loader. SetRoot
 * changes the folder and empties the three stores together.
 */
#include "engine/Resources.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = GORVO_DEFAULT_ASSETS_DIR;
    return root;
}

// What was found, by root and path; misses are not kept, so a file that appears is found.
template <class T>
class Found {
public:
    // The pointer leads into the map and holds only until Clear, so the loaders copy the value out
    // before returning.
    const T* Get(std::string_view path) const {
        auto it = entries.find(Key(path));
        return it == entries.end() ? nullptr : &it->second;
    }
    const T& Keep(std::string_view path, T value) { return entries.insert_or_assign(Key(path), std::move(value)).first->second; }
    void Clear() { entries.clear(); }

private:
    // The separator keeps root and path apart: root "a" with path "bc" and root "ab" with path "c"
    // would otherwise share the key "abc".
    static std::string Key(std::string_view path) { return RootPath().string() + '\n' + std::string(path); }
    std::map<std::string, T, std::less<>> entries;
};

Found<nlohmann::ordered_json>& FoundJson() {
    static Found<nlohmann::ordered_json> found;
    return found;
}
Found<std::shared_ptr<const Texture>>& FoundTextures() {
    static Found<std::shared_ptr<const Texture>> found;
    return found;
}
Found<std::shared_ptr<const AudioClip>>& FoundClips() {
    static Found<std::shared_ptr<const AudioClip>> found;
    return found;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // Binary mode, because image bytes must arrive without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first existing file of `path` with one of the extensions.
std::optional<std::string> ReadWithExtensions(std::string_view path, std::initializer_list<const char*> extensions) {
    if (!Resources::IsSafePath(path)) return std::nullopt;
    // The order is the priority: with both Data.txt and Data.json present, LoadText("Data") reads
    // the .txt. A file that exists but cannot be opened falls through to the next extension.
    for (const char* ext : extensions) {
        // The extension is appended, not substituted, so "x.clip" with ".json" becomes
        // "x.clip.json".
        std::filesystem::path file = RootPath() / (std::string(path) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec))
            if (auto text = ReadFile(file)) return text;
    }
    return std::nullopt;
}

} // namespace

void Resources::SetRoot(std::filesystem::path root) {
    // Resources already handed out stay alive through their shared pointers; only the stores let
    // go of them.
    RootPath() = std::move(root);
    FoundJson().Clear();
    FoundTextures().Clear();
    FoundClips().Clear();
}
const std::filesystem::path& Resources::Root() { return RootPath(); }

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound includes path.size() so that a trailing slash is seen: for "a/" the second round
    // starts at 2, finds an empty segment and refuses the path.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    return ReadWithExtensions(path, {".txt", ".csv", ".json"});
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view path) {
    // Returns a copy, so a caller may change its JSON without altering what is kept.
    if (const nlohmann::ordered_json* found = FoundJson().Get(path)) return *found;
    auto text = ReadWithExtensions(path, {".json"});
    if (!text) return std::nullopt;
    auto parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return FoundJson().Keep(path, std::move(parsed));
}

std::shared_ptr<const Texture> Resources::LoadTexture(std::string_view path) {
    if (const auto* found = FoundTextures().Get(path)) return *found;
    auto bytes = ReadWithExtensions(path, {".png", ".jpg", ".jpeg"});
    // Only the first readable file is decoded: if the .png fails to decode, a .jpg beside it is
    // not tried.
    if (!bytes) return nullptr;
    auto texture = Texture::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!texture) return nullptr;
    return FoundTextures().Keep(path, std::move(texture));
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) {
    auto texture = LoadTexture(path);
    if (!texture) return nullptr;
    // The sprite is named after the last segment: in "Sprites/404Image" the slash is at 7, so the
    // name starts at 8 and is "404Image".
    std::string_view name = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
    return std::make_shared<const Sprite>(Sprite{std::string(name), std::move(texture)});
}

std::shared_ptr<const AudioClip> Resources::LoadAudioClip(std::string_view path) {
    // Checked before ".clip" is added, because the suffix would disguise a bad segment: ".." would
    // become "...clip", which passes the check in ReadWithExtensions.
    if (!IsSafePath(path)) return nullptr;
    if (const auto* found = FoundClips().Get(path)) return *found;
    auto json = LoadJson(std::string(path) + ".clip");
    if (!json || !json->is_object()) return nullptr;
    auto length = json->find("length");
    if (length == json->end() || !length->is_number()) return nullptr;
    // Range-checked as a double: a cast of an out-of-range value to float is undefined.
    const double seconds = length->get<double>();
    // Written as a negated range so that a NaN, which fails both comparisons, would be refused
    // too. Zero is accepted; -1 and 1e39 are not.
    if (!(seconds >= 0.0 && seconds <= std::numeric_limits<float>::max())) return nullptr;
    std::string_view name = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
    return FoundClips().Keep(path, std::make_shared<const AudioClip>(std::string(name), static_cast<float>(seconds)));
}

} // namespace engine
