#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// Holds the data folder for one process: while it lives, another process that asks for the
// same folder is refused, so that two games never keep the store in memory and overwrite
// each other's saves. An advisory lock (flock) on the folder itself, freed when the process
// ends however it ends.
class DataFolderLock {
public:
    // The lock, or nullptr with the reason in `*error`; `*inUse` (when not null) tells whether
    // another process holds it, else the folder gives no lock (a file system without them).
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder, bool* inUse, std::string* error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int descriptor) : fd(descriptor) {}
    int fd = -1;
};

} // namespace platform
