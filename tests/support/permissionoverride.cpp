#include "permissionoverride.h"

#include <QFile>

#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr quint32 overridebits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// The raw calls read and change the calling thread alone (the C library's wrappers of
// the user ids would change every thread). Both capabilities sit in the first word.
bool changecapabilities(const std::function<void(__user_cap_data_struct &)> &change)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    change(data[0]);
    return ::syscall(SYS_capset, &header, data) == 0;
}

// For good: access() asks root's permitted set, not its effective one.
bool dropoverride()
{
    return changecapabilities([](__user_cap_data_struct &capabilities) {
        capabilities.effective &= ~overridebits;
        capabilities.permitted &= ~overridebits;
        capabilities.inheritable &= ~overridebits;
    });
}

} // namespace

bool overridespermissions(const QString &readonlyfile)
{
    return ::access(QFile::encodeName(readonlyfile).constData(), W_OK) == 0;
}

bool runwithoutoverride(const QString &readonlyfile, const std::function<void()> &work)
{
    bool ran = false;
    std::thread thread([&] {
        if (dropoverride() && !overridespermissions(readonlyfile)) {
            work();
            ran = true;
        }
    });
    thread.join();
    return ran;
}

// Tried, not asked: access() would answer with the permitted set.
bool overridesreadpermission(const QString &unreadablefile)
{
    const int fd = ::open(QFile::encodeName(unreadablefile).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    char byte = 0;
    const bool read = ::read(fd, &byte, 1) >= 0;
    ::close(fd);
    return read;
}

WithoutPermissionOverride::WithoutPermissionOverride()
{
    quint32 effective = 0;
    if (changecapabilities([&](__user_cap_data_struct &capabilities) {
            effective = capabilities.effective & overridebits;
            capabilities.effective &= ~overridebits;
        }))
        dropped = effective;
}

WithoutPermissionOverride::~WithoutPermissionOverride()
{
    if (dropped)
        changecapabilities([this](__user_cap_data_struct &capabilities) { capabilities.effective |= dropped; });
}
