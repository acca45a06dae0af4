#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Outside addresses and keys, read once at start from settings.json in the data folder.
// The JSON keys are the field names; an empty address means "not configured".
// Some values are secrets: nothing here reports a value, problems name keys only.
struct Settings {
    std::string scoreBackendBaseUrl;
    std::string scoreBackendAppKey;
    std::string connectivityProbeUrl = "https://www.google.com";
    std::string twinBackendBaseUrl;
    std::string twinBackendToken;
    std::string realtimeDatabaseUrl;
    std::string newsPictureUrl;
    std::string facebookPageUrl;
    std::string instagramPageUrl;
    std::string youtubeChannelUrl;
    std::string googleWebClientId;
    std::string facebookAppId;
    std::string playGamesClientId;
    std::string localizationTableUrl;

    // Missing file: the defaults, no problem. A file that cannot be read or parsed, or whose
    // top level is not an object: the defaults and one problem (the file is left as it is).
    // A known key with a non-string value keeps its default; unknown keys are ignored; a file
    // that users other than its owner can read is used, with a warning.
    // Each of those adds a text to `*problems` (when not null); key names in them are as read.
    static Settings Load(const std::filesystem::path& file, std::vector<std::string>* problems);

    static const Settings& Current();
    static void SetCurrent(Settings settings);
};

} // namespace platform
