#include "platform/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <utility>

namespace platform {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Settings are a few addresses; anything this large is not a settings file.
constexpr std::uintmax_t MaxFileBytes = 1024u * 1024u;

struct Field {
    const char* name;
    std::string Settings::*member;
};

constexpr Field Fields[] = {
    {"scoreBackendBaseUrl", &Settings::scoreBackendBaseUrl},
    {"scoreBackendAppKey", &Settings::scoreBackendAppKey},
    {"connectivityProbeUrl", &Settings::connectivityProbeUrl},
    {"twinBackendBaseUrl", &Settings::twinBackendBaseUrl},
    {"twinBackendToken", &Settings::twinBackendToken},
    {"realtimeDatabaseUrl", &Settings::realtimeDatabaseUrl},
    {"newsPictureUrl", &Settings::newsPictureUrl},
    {"facebookPageUrl", &Settings::facebookPageUrl},
    {"instagramPageUrl", &Settings::instagramPageUrl},
    {"youtubeChannelUrl", &Settings::youtubeChannelUrl},
    {"googleWebClientId", &Settings::googleWebClientId},
    {"facebookAppId", &Settings::facebookAppId},
    {"playGamesClientId", &Settings::playGamesClientId},
    {"localizationTableUrl", &Settings::localizationTableUrl},
};

const Field* FindField(const std::string& name) {
    for (const Field& field : Fields) {
        if (name == field.name) return &field;
    }
    return nullptr;
}

Settings& CurrentSettings() {
    static Settings settings;
    return settings;
}

// Reads the file; returns false with `problem` set when it exists but cannot be read.
bool ReadFile(const fs::path& file, std::string& bytes, bool& missing, std::string& problem) {
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) {
        missing = true;
        return true;
    }
    if (ec || status.type() != fs::file_type::regular) {
        problem = "settings file " + file.string() + " is not a readable file; using defaults";
        return false;
    }
    std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size > MaxFileBytes) {
        problem = "settings file " + file.string() + " is too large; using defaults";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot read settings file " + file.string() + "; using defaults";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

} // namespace

Settings Settings::Load(const fs::path& file, std::vector<std::string>* problems) {
    auto report = [problems](std::string text) {
        if (problems) problems->push_back(std::move(text));
    };
    Settings settings;
    std::string bytes;
    std::string problem;
    bool missing = false;
    if (!ReadFile(file, bytes, missing, problem)) {
        report(problem);
        return settings;
    }
    if (missing) return settings;

    Json root;
    try {
        root = Json::parse(bytes);
    } catch (const Json::parse_error& e) {
        // The parser's own message quotes the text it read, which may be a secret: give the place only.
        report("settings file " + file.string() + " is not valid JSON (near byte " + std::to_string(e.byte) +
               "); using defaults");
        return settings;
    }
    if (!root.is_object()) {
        report("settings file " + file.string() + " does not hold an object; using defaults");
        return settings;
    }
    for (const auto& [key, value] : root.items()) {
        const Field* field = FindField(key);
        if (!field) {
            report("unknown setting '" + key + "'");
        } else if (!value.is_string()) {
            report("setting '" + key + "' is not a string; keeping its default");
        } else {
            settings.*(field->member) = value.get<std::string>();
        }
    }
    return settings;
}

const Settings& Settings::Current() { return CurrentSettings(); }

void Settings::SetCurrent(Settings settings) { CurrentSettings() = std::move(settings); }

} // namespace platform
