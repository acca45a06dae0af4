/*
 * Works out which folder holds the game's files and makes sure it exists. Resolve first lets
 * Choose pick a path from the override or the environment, then tidies it and has MakeFolders
 * create what is missing. Both helpers write their reason into one string, which Resolve passes on
 * only when it fails.
 */
#include "platform/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path> Choose(const std::optional<fs::path>& overrideDir, std::string& error) {
    if (overrideDir) {
        if (overrideDir->empty()) {
            error = "the data folder given is empty";
            return std::nullopt;
        }
        std::error_code ec;
        // A relative override is taken from the current working directory, so later directory
        // changes do not move the data folder.
        fs::path absolute = fs::absolute(*overrideDir, ec);
        if (ec) {
            error = "cannot resolve data folder " + overrideDir->string() + ": " + ec.message();
            return std::nullopt;
        }
        return absolute;
    }
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory convention says.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / DataFolder::AppFolderName;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        error = "HOME is not set, so there is no place for the data folder (use --data-dir)";
        return std::nullopt;
    }
    if (!fs::path(home).is_absolute()) {
        error = "HOME (" + std::string(home) + ") is not an absolute path (use --data-dir)";
        return std::nullopt;
    }
    return fs::path(home) / ".local" / "share" / DataFolder::AppFolderName;
}

// Creates each missing folder on the way with mode 0700; existing ones are left as they are.
bool MakeFolders(const fs::path& folder, std::string& error) {
    fs::path partial;
    // Grows the path one part at a time: for /a/b/c it tries /a, then /a/b, then /a/b/c.
    for (const fs::path& part : folder) {
        partial /= part;
        if (part == partial.root_path() || part.empty()) continue;
        if (::mkdir(partial.c_str(), 0700) == 0) {
            ::chmod(partial.c_str(), 0700); // the umask may have taken bits the owner needs
            continue;
        }
        // Kept at once, because the stat call below may overwrite errno.
        int failure = errno;
        struct stat info {};
        // stat follows symbolic links, so a link to a folder counts as a folder.
        if (failure == EEXIST && ::stat(partial.c_str(), &info) == 0) {
            if (S_ISDIR(info.st_mode)) continue;
            error = "cannot use data folder " + folder.string() + ": " + partial.string() + " is not a folder";
            return false;
        }
        error = "cannot create data folder " + folder.string() + ": " + partial.string() + ": " +
                std::strerror(failure);
        return false;
    }
    return true;
}

} // namespace

fs::path DataFolder::Resolve(const std::optional<fs::path>& overrideDir, std::string* error) {
    std::string problem;
    std::optional<fs::path> folder = Choose(overrideDir, problem);
    if (folder) {
        *folder = folder->lexically_normal();
        // Drops a trailing slash, so "/data/x/" becomes "/data/x"; the root "/" has no relative
        // part and stays.
        if (!folder->has_filename() && folder->has_relative_path()) *folder = folder->parent_path();
        if (MakeFolders(*folder, problem)) return *folder;
    }
    if (error) *error = problem;
    return {};
}

// Looks at the read bits only, and also gives false when the path cannot be examined.
bool DataFolder::ReadableByOthers(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IRGRP | S_IROTH)) != 0;
}

} // namespace platform
