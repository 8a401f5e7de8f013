#include "HamlibPort.h"

#include <fcntl.h>
#include <hamlib/rig.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>

namespace velnori {

namespace {

struct HostAndPort {
    std::string host;
    std::string port;
};

std::optional<HostAndPort> SplitAddress(std::string_view device) {
    if (device.size() > 2 && device.front() == '[') {
        const auto close = device.find("]:");
        if (close == std::string_view::npos) return std::nullopt;
        return HostAndPort{std::string(device.substr(1, close - 1)), std::string(device.substr(close + 2))};
    }
    const auto colon = device.find(':');
    if (colon == std::string_view::npos || colon == 0 || device.find(':', colon + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return HostAndPort{std::string(device.substr(0, colon)), std::string(device.substr(colon + 1))};
}

enum class Answer { Connected, Refused, NoAnswer };

// Connects without blocking longer than timeoutMs; a connection made is left in fd.
Answer TryConnect(const addrinfo& address, int timeoutMs, int& fd) {
    fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return Answer::Refused;
    Answer answer = Answer::Refused;
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) {
        answer = Answer::Connected;
    } else if (errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, timeoutMs);
        if (ready == 0) {
            answer = Answer::NoAnswer;
        } else if (ready > 0) {
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            answer = error == 0 ? Answer::Connected : Answer::Refused;
        }
    }
    if (answer != Answer::Connected) {
        ::close(fd);
        fd = -1;
    }
    return answer;
}

}  // namespace

std::mutex& HamlibLock() {
    static std::mutex lock;
    return lock;
}

void SilenceHamlib() {
    static std::once_flag once;
    std::call_once(once, [] {
        std::lock_guard lock(HamlibLock());
        rig_set_debug(RIG_DEBUG_NONE);
        std::setlocale(LC_NUMERIC, "C");
    });
}

DeviceError HamlibError(int code) {
    const int e = std::abs(code);
    DeviceFault fault = DeviceFault::Refused;
    switch (e) {
        case RIG_ETIMEOUT:
        case RIG_EIO:
        case RIG_EPROTO:
        case RIG_ECONF:
        case RIG_BUSERROR:
        case RIG_BUSBUSY:
        case RIG_EPOWER: fault = DeviceFault::Unreachable; break;
        case RIG_ENIMPL:
        case RIG_ENAVAIL: fault = DeviceFault::Unsupported; break;
        default: break;
    }
    std::string message = rigerror2(code);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' ')) {
        message.pop_back();
    }
    if (message.empty()) message = "Hamlib error " + std::to_string(e);
    return {fault, message};
}

bool IsNetworkAddress(std::string_view device) {
    return !device.empty() && device.front() != '/' && device.find(':') != std::string_view::npos;
}

std::string DeviceName(std::string_view kind, int model, std::string_view device) {
    if (device.empty()) return std::string(kind) + " of Hamlib model " + std::to_string(model);
    return std::string(kind) + (IsNetworkAddress(device) ? " at " : " on ") + std::string(device);
}

HeldConnection& HeldConnection::operator=(HeldConnection&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

HeldConnection::~HeldConnection() {
    if (fd_ >= 0) ::close(fd_);
}

Expected<HeldConnection, DeviceError> ProbeNetworkAddress(std::string_view device, int timeoutMs) {
    const auto address = SplitAddress(device);
    if (!address) return HeldConnection{};
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(address->host.c_str(), address->port.c_str(), &hints, &found) != 0) return HeldConnection{};

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Answer answer = Answer::NoAnswer;
    int fd = -1;
    for (const addrinfo* a = found; a != nullptr && answer != Answer::Connected; a = a->ai_next) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        const Answer tried = TryConnect(*a, static_cast<int>(left.count()), fd);
        if (tried != Answer::NoAnswer) answer = tried;
    }
    ::freeaddrinfo(found);
    if (answer == Answer::Connected) return HeldConnection(fd);
    if (answer == Answer::Refused) return HeldConnection{};
    std::lock_guard lock(HamlibLock());
    return HamlibError(-RIG_ETIMEOUT);
}

}  // namespace velnori
