/*
 * Keeps an exclusive lock on the data folder for as long as the returned object lives, refusing at
 * once instead of waiting.
 */
#include "platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, bool* inUse,
                                                     std::string* error) {
    if (inUse) *inUse = false;
    auto fail = [&](const std::string& why) -> std::unique_ptr<DataFolderLock> {
        if (error) *error = why;
        return nullptr;
    };
    // Close-on-exec matters: a program started from here would otherwise inherit the descriptor
    // and could keep the lock after the game ends.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return fail("cannot lock data folder " + folder.string() + ": " + std::strerror(errno));
    // The lock belongs to this one opening of the folder, so a second Take in the same process is
    // refused too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int failure = errno;
        ::close(fd);
        if (failure == EWOULDBLOCK) {
            if (inUse) *inUse = true;
            return fail("the data folder " + folder.string() +
                        " is in use by another gorvo; quit that one first, or give another folder with --data-dir");
        }
        return fail("cannot lock data folder " + folder.string() + ": " + std::strerror(failure));
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

// Closing the descriptor gives up the lock, so no separate unlock is needed.
DataFolderLock::~DataFolderLock() { ::close(fd); }

} // namespace platform
