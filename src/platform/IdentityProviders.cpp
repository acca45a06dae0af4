#include "platform/IdentityProviders.h"

#include <nlohmann/json.hpp>

#include "platform/CredentialKey.h"
#include "platform/PrivateFile.h"
#include "platform/RandomText.h"
#include "platform/Settings.h"

namespace platform {

namespace {

std::unique_ptr<IdentityProviders>& CurrentSet() {
    static std::unique_ptr<IdentityProviders> set = std::make_unique<IdentityProviders>();
    return set;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

} // namespace

IdentityProviders::~IdentityProviders() = default;

IdentityProviders& IdentityProviders::Current() { return *CurrentSet(); }

void IdentityProviders::Configure(const std::filesystem::path& folder, const Settings& settings) {
    auto set = std::make_unique<IdentityProviders>();
    set->folder = folder;
    set->facebook.SetConfigured(!settings.facebookAppId.empty());
    set->playGames.SetConfigured(!settings.playGamesClientId.empty());
    set->google.SetWebClientId(settings.googleWebClientId);
    CurrentSet() = std::move(set);
}

void IdentityProviders::Reset() { CurrentSet() = std::make_unique<IdentityProviders>(); }

std::optional<std::string> IdentityProviders::SignedToken(std::string_view provider, std::string* error) {
    if (folder.empty()) {
        SetError(error, "The identity provider has no place to keep its account.");
        return std::nullopt;
    }
    if (!key) {
        std::string problem;
        key = CredentialKey::Load(folder, &problem);
        if (!key) {
            SetError(error, "The device's credential key cannot be used.");
            return std::nullopt;
        }
    }
    std::optional<std::string> subject = Subject(provider, error);
    if (!subject) return std::nullopt;
    return key->Sign(provider, *subject, CredentialKey::Now() + CredentialKey::Lifetime);
}

std::optional<std::string> IdentityProviders::Subject(std::string_view provider, std::string* error) {
    const std::filesystem::path file = folder / SubjectsFileName;
    std::string problem;
    std::optional<std::string> text = PrivateFile::Read(file, &problem);
    if (!text && !problem.empty()) {
        SetError(error, "The device's accounts cannot be read.");
        return std::nullopt;
    }
    nlohmann::json subjects = nlohmann::json::object();
    if (text) {
        subjects = nlohmann::json::parse(*text, nullptr, false);
        // A damaged file is not replaced: the accounts it names would be lost.
        if (subjects.is_discarded() || !subjects.is_object()) {
            SetError(error, "The device's accounts file is damaged.");
            return std::nullopt;
        }
    }
    const std::string name(provider);
    if (auto found = subjects.find(name); found != subjects.end() && found->is_string() && !found->get<std::string>().empty())
        return found->get<std::string>();
    const std::string made = RandomText::Hex(16);
    subjects[name] = made;
    if (!PrivateFile::Write(file, subjects.dump(), &problem)) {
        SetError(error, "The device's account cannot be kept.");
        return std::nullopt;
    }
    return made;
}

} // namespace platform
