#include "platform/PrivateFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

std::string Why(const std::filesystem::path& file, const char* what, int failure) {
    return std::string("cannot ") + what + " " + file.string() + ": " + std::strerror(failure);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::optional<std::string> PrivateFile::Read(const std::filesystem::path& file, std::string* error,
                                             std::size_t maxBytes) {
    // Non-blocking and without following links: a FIFO or a planted link never hangs or redirects us.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        SetError(error, Why(file, "read", errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        SetError(error, "cannot read " + file.string() + ": not a regular file");
        return std::nullopt;
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        ::close(fd);
        SetError(error, "cannot read " + file.string() + ": the file is too large");
        return std::nullopt;
    }
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int failure = errno;
            ::close(fd);
            SetError(error, Why(file, "read", failure));
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > maxBytes) {
            ::close(fd);
            SetError(error, "cannot read " + file.string() + ": the file is too large");
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

bool PrivateFile::Write(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
    const std::filesystem::path temporary = file.string() + ".tmp-" + std::to_string(::getpid());
    ::unlink(temporary.c_str());  // a leftover of a crashed run; O_EXCL below refuses anything else
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        SetError(error, Why(temporary, "create", errno));
        return false;
    }
    std::string failure;
    if (!WriteAll(fd, bytes)) failure = Why(temporary, "write", errno);
    else if (::fsync(fd) != 0) failure = Why(temporary, "sync", errno);
    if (::close(fd) != 0 && failure.empty()) failure = Why(temporary, "close", errno);
    if (failure.empty() && ::rename(temporary.c_str(), file.c_str()) != 0) failure = Why(file, "replace", errno);
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        SetError(error, failure);
        return false;
    }
    SyncFolder(file);
    return true;
}

bool PrivateFile::Remove(const std::filesystem::path& file, std::string* error) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) {
        SyncFolder(file);
        return true;
    }
    SetError(error, Why(file, "remove", errno));
    return false;
}

} // namespace platform
