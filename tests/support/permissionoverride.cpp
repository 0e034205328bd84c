#include "permissionoverride.h"

#include <QFile>

#include <thread>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The raw call changes the calling thread alone (the C library's wrappers of the
// user ids would change every thread).
bool dropoverride()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    const quint32 override = 1u << CAP_DAC_OVERRIDE;
    data[0].effective &= ~override;
    data[0].permitted &= ~override;
    data[0].inheritable &= ~override;
    return ::syscall(SYS_capset, &header, data) == 0;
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
