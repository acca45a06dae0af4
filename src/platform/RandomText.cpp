#include "platform/RandomText.h"

#include <stdexcept>
#include <vector>

#include <sodium.h>

namespace platform {

namespace {

void Start() {
    if (sodium_init() < 0) throw std::runtime_error("the cryptography library cannot start");
}

std::string ToHex(const unsigned char* bytes, std::size_t size) {
    std::string text(size * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes, size);
    text.pop_back();
    return text;
}

} // namespace

std::string RandomText::Id(std::size_t length) {
    Start();
    std::string id;
    id.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        id += Alphabet[randombytes_uniform(static_cast<std::uint32_t>(Alphabet.size()))];
    return id;
}

std::string RandomText::Hex(std::size_t bytes) {
    Start();
    std::vector<unsigned char> buffer(bytes);
    randombytes_buf(buffer.data(), buffer.size());
    std::string text = ToHex(buffer.data(), buffer.size());
    sodium_memzero(buffer.data(), buffer.size());
    return text;
}

std::string RandomText::HashHex(std::string_view text) {
    Start();
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
    return ToHex(digest, sizeof digest);
}

} // namespace platform
