#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Small files of the data folder that only the owner may read (keys, session tokens, device
// subjects). Writes replace the file atomically and leave it mode 0600; nothing here reports
// a file's contents.
class PrivateFile {
public:
    // The whole file; nullopt when it is missing, or (with `*error` set) when it is not a
    // regular file, is larger than `maxBytes` or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string* error,
                                           std::size_t maxBytes = 64 * 1024);
    // Writes a new file beside it (created exclusively, never through a link), syncs it and
    // renames it over `file`. False with `*error` set when any step fails; `file` is then as it was.
    static bool Write(const std::filesystem::path& file, std::string_view bytes, std::string* error);
    // True once the file is gone (also when it was missing).
    static bool Remove(const std::filesystem::path& file, std::string* error);
};

} // namespace platform
