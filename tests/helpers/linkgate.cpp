// Loaded into a program before its libraries, holds it at its first connection to a running window's socket until
// a gate opens, so that starts made together reach that moment together, as they do on an idle machine when a
// file manager opens a selection with the program. The gate is a file the test holds an exclusive lock on,
// named by TOLVANE_LINK_GATE; each start appends a byte to TOLVANE_LINK_ARRIVED as it comes to the gate.

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool isWindowSocket(const sockaddr *address, socklen_t length)
{
    if (!address || address->sa_family != AF_UNIX || length <= socklen_t(offsetof(sockaddr_un, sun_path)))
        return false;
    const auto *local = reinterpret_cast<const sockaddr_un *>(address);
    const std::size_t size = strnlen(local->sun_path, sizeof local->sun_path);
    constexpr char Ending[] = ".instance";
    return size >= sizeof Ending - 1 &&
           std::memcmp(local->sun_path + size - (sizeof Ending - 1), Ending, sizeof Ending - 1) == 0;
}

void waitAtTheGate()
{
    static bool passed = false;
    const char *gate = std::getenv("TOLVANE_LINK_GATE");
    const char *arrived = std::getenv("TOLVANE_LINK_ARRIVED");
    if (passed || !gate || !arrived)
        return;
    passed = true;
    const int gateFd = ::open(gate, O_RDONLY | O_CLOEXEC);
    if (gateFd < 0)
        return;
    if (const int arrivedFd = ::open(arrived, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600); arrivedFd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(arrivedFd, "+", 1);
        ::close(arrivedFd);
    }
    while (::flock(gateFd, LOCK_SH) != 0) {
    }
    ::close(gateFd);
}

} // namespace

extern "C" int connect(int fd, const sockaddr *address, socklen_t length)
{
    using Connect = int (*)(int, const sockaddr *, socklen_t);
    static const auto next = reinterpret_cast<Connect>(::dlsym(RTLD_NEXT, "connect"));
    if (isWindowSocket(address, length))
        waitAtTheGate();
    return next(fd, address, length);
}
