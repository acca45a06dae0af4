/*
 * Turns one secret stored in the data folder into two working keys, one for signing sign-in tokens
 * and one for naming accounts. Load comes first: it reads or creates the secret, derives both keys
 * and wipes its copy of the secret. Sign packs provider, subject and expiry into a token that
 * Verify unpacks and checks with the same signing key, so both must agree on the payload layout.
 * AccountIdOf uses the other key and needs no token.
 */
#include "platform/CredentialKey.h"

#include <charconv>
#include <chrono>
#include <vector>

#include <sodium.h>

#include "platform/PrivateFile.h"
#include "platform/RandomText.h"

namespace platform {

namespace {

constexpr std::size_t MasterBytes = crypto_kdf_KEYBYTES;
// The derived keys are 32-byte arrays, so the build stops if libsodium's MAC wants another key
// size or its hash cannot take one that long.
static_assert(crypto_auth_KEYBYTES == 32 && crypto_generichash_KEYBYTES_MAX >= 32);

std::function<std::int64_t()>& Clock() {
    static std::function<std::int64_t()> clock;
    return clock;
}

std::string ToBase64(const unsigned char* bytes, std::size_t size) {
    const int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    // The encoded length counts a closing NUL, which the resize below trims: 32 bytes need 44 here
    // and leave 43 characters.
    std::string text(sodium_base64_encoded_len(size, variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, variant);
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

bool FromBase64(std::string_view text, std::vector<unsigned char>& bytes) {
    // Decoded data is never longer than its base64 text, so this size is enough until the real
    // length is known.
    bytes.assign(text.size(), 0);
    std::size_t length = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0)
        return false;
    bytes.resize(length);
    return true;
}

} // namespace

std::shared_ptr<CredentialKey> CredentialKey::Load(const std::filesystem::path& folder, std::string* error) {
    if (sodium_init() < 0) {
        if (error) *error = "the cryptography library cannot start";
        return nullptr;
    }
    const std::filesystem::path file = folder / FileName;
    std::string problem;
    std::optional<std::string> bytes = PrivateFile::Read(file, &problem);
    // A reason without bytes is a failed read and stops here; neither bytes nor reason is taken as
    // a missing file. Making a new key after a failed read would change the account ids.
    if (!bytes && !problem.empty()) {
        if (error) *error = problem;
        return nullptr;
    }
    if (!bytes) {
        std::string made(MasterBytes, '\0');
        randombytes_buf(made.data(), made.size());
        if (!PrivateFile::Write(file, made, error)) {
            sodium_memzero(made.data(), made.size());
            return nullptr;
        }
        bytes = std::move(made);
    }
    if (bytes->size() != MasterBytes) {
        if (error) *error = "the credential key " + file.string() + " is damaged (wrong size)";
        sodium_memzero(bytes->data(), bytes->size());
        return nullptr;
    }
    std::shared_ptr<CredentialKey> key(new CredentialKey());
    const auto* master = reinterpret_cast<const unsigned char*>(bytes->data());
    // The number and the 8-byte context set the two keys apart. Changing either one yields a
    // different key from the same file, which breaks issued tokens or account ids.
    crypto_kdf_derive_from_key(key->signing.data(), key->signing.size(), 1, "gvsigncr", master);
    crypto_kdf_derive_from_key(key->naming.data(), key->naming.size(), 2, "gvnameid", master);
    sodium_memzero(bytes->data(), bytes->size());
    return key;
}

CredentialKey::~CredentialKey() {
    sodium_memzero(signing.data(), signing.size());
    sodium_memzero(naming.data(), naming.size());
}

// The token is base64(payload) + "." + base64(MAC), with the payload's three fields split by
// newlines. Neither provider nor subject may hold a newline, or Verify cannot read the fields
// back.
std::string CredentialKey::Sign(std::string_view provider, std::string_view subject, std::int64_t expiresAt) const {
    std::string payload = std::string(provider) + "\n" + std::string(subject) + "\n" + std::to_string(expiresAt);
    unsigned char mac[crypto_auth_BYTES];
    crypto_auth(mac, reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), signing.data());
    return ToBase64(reinterpret_cast<const unsigned char*>(payload.data()), payload.size()) + "." +
           ToBase64(mac, sizeof mac);
}

CredentialKey::Check CredentialKey::Verify(const Credential& credential, std::int64_t now, std::string* subject) const {
    const std::string& token = credential.token;
    const std::size_t dot = token.find('.');
    if (dot == std::string::npos || token.size() > 4096) return Check::Forged;
    std::vector<unsigned char> payload, mac;
    if (!FromBase64(std::string_view(token).substr(0, dot), payload) ||
        !FromBase64(std::string_view(token).substr(dot + 1), mac) || mac.size() != crypto_auth_BYTES)
        return Check::Forged;
    // The MAC is checked before the payload is parsed, so the code below only sees text signed
    // with this key.
    if (crypto_auth_verify(mac.data(), payload.data(), payload.size(), signing.data()) != 0) return Check::Forged;

    const std::string text(payload.begin(), payload.end());
    const std::size_t first = text.find('\n');
    const std::size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
    if (second == std::string::npos) return Check::Forged;
    std::int64_t expiresAt = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + second + 1, end, expiresAt).ptr != end) return Check::Forged;
    if (text.compare(0, first, credential.provider) != 0 || first != credential.provider.size())
        return Check::OtherProvider;
    // The expiry second itself is already too late: with `expiresAt` 1000, 999 passes and 1000 is
    // expired.
    if (now >= expiresAt) return Check::Expired;
    if (subject) *subject = text.substr(first + 1, second - first - 1);
    return Check::Valid;
}

std::string CredentialKey::AccountIdOf(std::string_view provider, std::string_view subject) const {
    // The NUL between the parts keeps pairs apart that would otherwise join to the same text, such
    // as "ab" + "c" and "a" + "bc".
    std::string input = std::string(provider) + '\0' + std::string(subject);
    unsigned char digest[RandomText::IdLength];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(input.data()), input.size(),
                       naming.data(), naming.size());
    std::string id;
    // Each digest byte picks one character by remainder; with 62 characters, byte 130 picks index
    // 6. Changing the alphabet or the id length changes the ids of existing accounts.
    for (unsigned char byte : digest) id += RandomText::Alphabet[byte % RandomText::Alphabet.size()];
    return id;
}

std::int64_t CredentialKey::Now() {
    if (Clock()) return Clock()();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void CredentialKey::SetClock(std::function<std::int64_t()> clock) { Clock() = std::move(clock); }

} // namespace platform
