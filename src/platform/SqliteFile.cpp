#include "platform/SqliteFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

namespace platform {

namespace {

std::string FolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// The cause in a player's terms, from SQLite's primary code and the system's error (0 if none).
std::string Cause(int primaryCode, int systemError, const std::filesystem::path& file, const std::string& detail) {
    const std::string folder = "the data folder " + FolderOf(file);
    if (primaryCode == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT)
        return folder + " is full (" + detail + ")";
    if (primaryCode == SQLITE_READONLY || systemError == EROFS) return folder + " is read-only (" + detail + ")";
    if (systemError == EACCES || systemError == EPERM) return folder + " cannot be written (" + detail + ")";
    if (primaryCode == SQLITE_IOERR) return folder + " gave an I/O error (" + detail + ")";
    if (primaryCode == SQLITE_CANTOPEN || systemError != 0) return "a file in " + folder + " cannot be opened (" + detail + ")";
    return detail;
}

} // namespace

sqlite3* SqliteFile::Open(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](const std::string& why) -> sqlite3* {
        if (error) *error = why;
        return nullptr;
    };
    // O_EXCL: an existing file (or a link in its place) keeps its mode.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno != EEXIST) {
        const int failure = errno;
        return fail(Cause(0, failure, file, std::strerror(failure)));
    }
    sqlite3* handle = nullptr;
    // Without SQLITE_OPEN_CREATE: SQLite would create a file that went missing since with its own mode.
    const int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        std::string why = handle ? Describe(handle, file) : sqlite3_errstr(rc);
        sqlite3_close_v2(handle);
        return fail(why);
    }
    return handle;
}

std::string SqliteFile::Describe(sqlite3* db, const std::filesystem::path& file) {
    const int code = sqlite3_errcode(db);
    // SQLite keeps the system's error of the last failure that had one: only those two do.
    const int systemError = code == SQLITE_CANTOPEN || code == SQLITE_IOERR ? sqlite3_system_errno(db) : 0;
    std::string detail = sqlite3_errmsg(db);
    if (systemError != 0) detail = std::string(std::strerror(systemError)) + "; " + detail;
    return Cause(code, systemError, file, detail);
}

} // namespace platform
