#include "platform/Settings.h"

#include "platform/DataFolder.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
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

// Reads the top level of the file without building it and without exceptions (an out-of-range
// number is a parse error like any other). Each top-level key keeps its last value, or nullopt
// when that value is not a string; nested values are skipped.
class TopLevelReader : public nlohmann::json_sax<Json> {
public:
    bool topIsObject = false;
    std::optional<std::size_t> errorByte;
    std::map<std::string, std::optional<std::string>> values;

    bool null() override { return Scalar(std::nullopt); }
    bool boolean(bool) override { return Scalar(std::nullopt); }
    bool number_integer(number_integer_t) override { return Scalar(std::nullopt); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(std::nullopt); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(std::nullopt); }
    bool string(string_t& value) override { return Scalar(std::move(value)); }
    bool binary(binary_t&) override { return Scalar(std::nullopt); }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        if (depth == 1) currentKey = std::move(name);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        errorByte = position;
        return false;
    }

private:
    int depth = 0;
    std::string currentKey;

    bool Scalar(std::optional<std::string> value) {
        if (depth == 1 && topIsObject) values[currentKey] = std::move(value);
        return true;
    }
    bool Open(bool object) {
        if (depth == 0) topIsObject = object;
        else if (depth == 1 && topIsObject) values[currentKey] = std::nullopt;
        ++depth;
        return true;
    }
    bool Close() {
        --depth;
        return true;
    }
};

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
    if (DataFolder::ReadableByOthers(file)) {
        report("settings file " + file.string() + " can be read by other users, though it holds keys (chmod 600 it)");
    }

    TopLevelReader reader;
    if (!Json::sax_parse(bytes, &reader) || reader.errorByte) {
        // Only the place: the text read may be a secret.
        report("settings file " + file.string() + " is not valid JSON (near byte " +
               std::to_string(reader.errorByte.value_or(0)) + "); using defaults");
        return settings;
    }
    if (!reader.topIsObject) {
        report("settings file " + file.string() + " does not hold an object; using defaults");
        return settings;
    }
    for (auto& [key, value] : reader.values) {
        const Field* field = FindField(key);
        if (!field) {
            report("unknown setting '" + key + "'");
        } else if (!value) {
            report("setting '" + key + "' is not a string; keeping its default");
        } else {
            settings.*(field->member) = std::move(*value);
        }
    }
    return settings;
}

const Settings& Settings::Current() { return CurrentSettings(); }

void Settings::SetCurrent(Settings settings) { CurrentSettings() = std::move(settings); }

} // namespace platform
