#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where the game keeps its own files (preferences, settings).
class DataFolder {
public:
    static constexpr std::string_view PrefsFileName = "prefs.json";
    static constexpr std::string_view SettingsFileName = "settings.json";
    static constexpr std::string_view AppFolderName = "gorvo-vigilon";

    // The data folder is `overrideDir` (from --data-dir) when given, else
    // $XDG_DATA_HOME/gorvo-vigilon when XDG_DATA_HOME is set and absolute, else
    // $HOME/.local/share/gorvo-vigilon. Missing folders are created with mode 0700.
    // Returns the absolute folder, or an empty path with the reason in `*error`
    // (when not null) if HOME is needed but unset, or the folder cannot be made or is not one.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& overrideDir,
                                         std::string* error);

    // True when users other than the owner (its group or anyone) may read `path`.
    static bool ReadableByOthers(const std::filesystem::path& path);
};

} // namespace platform
