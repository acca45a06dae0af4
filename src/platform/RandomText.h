#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Identifiers and secrets from the system's cryptographic random source (libsodium), never
// from the game's seeded random source: making one does not shift the game's draws.
class RandomText {
public:
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr std::size_t IdLength = 20;

    // `length` characters of Alphabet, each drawn uniformly.
    static std::string Id(std::size_t length = IdLength);
    // `bytes` random bytes as lowercase hexadecimal.
    static std::string Hex(std::size_t bytes);
    // The hexadecimal BLAKE2b hash of `text` (for high-entropy secrets such as tokens).
    static std::string HashHex(std::string_view text);
};

} // namespace platform
