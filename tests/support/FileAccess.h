#pragma once

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fcntl.h>

#include <vector>

namespace testing_support {

// The capabilities that let root read and write past file permissions.
constexpr unsigned FileAccessOverride = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// While it lives, this process meets file permissions as any user does, root included: it
// clears the override capabilities from its effective set and restores them afterwards.
class WithoutFileAccessOverride {
public:
    WithoutFileAccessOverride() { SetEffective(false); }
    ~WithoutFileAccessOverride() { SetEffective(true); }
    WithoutFileAccessOverride(const WithoutFileAccessOverride&) = delete;
    WithoutFileAccessOverride& operator=(const WithoutFileAccessOverride&) = delete;

private:
    static void SetEffective(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0) return;
        if (on) data[0].effective |= data[0].permitted & FileAccessOverride;
        else data[0].effective &= ~FileAccessOverride;
        ::syscall(SYS_capset, &header, data);
    }
};

// For a child about to exec: the program it runs never gets the override capabilities, even
// as root (an exec gives root the bounding set). A user without them has nothing to drop.
inline void DropFileAccessOverrideForPrograms() {
    ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
}

// While it lives, every file descriptor the process may have is taken: opening fails with EMFILE.
class NoFreeDescriptors {
public:
    NoFreeDescriptors() {
        ::getrlimit(RLIMIT_NOFILE, &saved);
        rlimit lower = saved;
        lower.rlim_cur = 1024 < saved.rlim_cur ? 1024 : saved.rlim_cur;
        ::setrlimit(RLIMIT_NOFILE, &lower);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(fd);
    }
    ~NoFreeDescriptors() {
        for (int fd : taken) ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &saved);
    }
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

private:
    rlimit saved{};
    std::vector<int> taken;
};

} // namespace testing_support
