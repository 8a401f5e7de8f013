/*
 * Keeps calls into Hamlib from hanging on a peer that does not answer. ProbeNetworkAddress makes a
 * TCP connection of its own under a deadline; CallWatch::ExpectConnectionLike, called before
 * Hamlib's open, notes the peer of that connection, and Track, called after it, notes the
 * descriptor Hamlib uses. Run then arms a watcher thread that cuts the connection when a call is
 * late. The state of the watch is guarded by its own mutex_, while HamlibLock covers Hamlib
 * itself.
 */
#include "HamlibPort.h"

#include <dirent.h>
#include <fcntl.h>
#include <hamlib/rig.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velnori {

namespace {

struct HostAndPort {
    std::string host;
    std::string port;
};

// "[::1]:4533" gives "::1" and "4533". Without brackets there must be exactly one colon and
// something before it, so "::1:4533", ":4533" and "/dev/ttyUSB0" give nothing.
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

// Refused covers each failure that comes back by itself, a failed socket call included; NoAnswer
// means that the time ran out.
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
            // A socket that is ready for writing only shows that the attempt has ended; SO_ERROR
            // tells whether it succeeded.
            answer = error == 0 ? Answer::Connected : Answer::Refused;
        }
    }
    if (answer != Answer::Connected) {
        ::close(fd);
        fd = -1;
    }
    return answer;
}

// The peer address of a socket as bytes; empty for a descriptor that is no connected socket.
std::string PeerOf(int fd) {
    // Cleared first, so that unused bytes are equal and two addresses can be compared as plain
    // bytes.
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (fd < 0 || ::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
    return std::string(reinterpret_cast<const char*>(&address), length);
}

// The descriptors of the process connected to the peer.
std::set<int> ConnectedTo(const std::string& peer) {
    // The peer must not be empty: PeerOf gives an empty text for files and terminals too, so an
    // empty peer would match all of those. Both callers check this first.
    std::set<int> found;
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr) return found;
    const int own = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Passes over "." and "..", which are no numbers, and the descriptor opened for this
        // listing itself.
        if (end == entry->d_name || *end != '\0' || fd == own) continue;
        if (PeerOf(static_cast<int>(fd)) == peer) found.insert(static_cast<int>(fd));
    }
    ::closedir(folder);
    return found;
}

// Ends what a blocked read or write on the descriptor waits for.
void CutDescriptor(int fd) {
    if (::shutdown(fd, SHUT_RDWR) == 0 || errno != ENOTSOCK) return;
    // No socket, so a serial port. Pointing its number at /dev/null keeps the number taken, where
    // closing it would let the next file opened get it while Hamlib still uses it.
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0) return;
    ::dup2(null, fd);
    ::close(null);
}

}  // namespace

// Never destroyed: a call let go at the end of the program may still hold it.
std::mutex& HamlibLock() {
    static std::mutex* const lock = new std::mutex;
    return *lock;
}

CallWatch::CallWatch(int deadlineMs) : deadline_(deadlineMs) {}

CallWatch::~CallWatch() {
    if (!watcher_.joinable()) return;
    {
        // Set under the mutex, so that the watcher cannot check ending_, miss the change and then
        // sleep through the notification.
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    watcher_.join();
}

void CallWatch::ExpectConnectionLike(const HeldConnection& probe) {
    std::lock_guard lock(mutex_);
    fd_ = -1;
    peer_ = PeerOf(probe.fd());
    // If 7 and 9 are connected to the peer now and the open adds 11, a cut during that open
    // touches 11 alone.
    connectedBefore_ = peer_.empty() ? std::set<int>{} : ConnectedTo(peer_);
    connectedBefore_.insert(probe.fd());
}

void CallWatch::Track(int fd) {
    std::lock_guard lock(mutex_);
    struct stat st {};
    // With a peer the descriptor must be a socket connected to it, without one a character device.
    // Anything else is stored as -1, so that a cut does not hit an unrelated file.
    const bool known = fd >= 0 && (peer_.empty() ? ::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) : PeerOf(fd) == peer_);
    fd_ = known ? fd : -1;
    connectedBefore_.clear();
}

bool CallWatch::Cut() const {
    std::lock_guard lock(mutex_);
    return cut_;
}

DeviceError CallWatch::CutError() const {
    char text[64];
    std::snprintf(text, sizeof text, "no whole answer within %.1f s", static_cast<double>(deadline_.count()) / 1000.0);
    return {DeviceFault::Unreachable, text};
}

void CallWatch::Arm() {
    {
        std::lock_guard lock(mutex_);
        armed_ = true;
        // Cleared here and not in Disarm, so that Cut can still be asked after Run has returned.
        cut_ = false;
        ++call_;
        due_ = std::chrono::steady_clock::now() + deadline_;
        // The thread starts with the first call and then serves all later ones.
        if (!watcher_.joinable()) watcher_ = std::thread([this] { Watch(); });
    }
    changed_.notify_all();
}

void CallWatch::Disarm() {
    // Needs no notification: a watcher waiting for due_ finds armed_ false when it wakes, and one
    // waiting after a cut is woken by the next Arm, which changes call_.
    std::lock_guard lock(mutex_);
    armed_ = false;
}

void CallWatch::Watch() {
    std::unique_lock lock(mutex_);
    while (!ending_) {
        if (!armed_) {
            changed_.wait(lock);
            continue;
        }
        // If call 4 ends and call 5 is armed before the watcher wakes, armed_ is true again and
        // only the number shows that the deadline of call 4 no longer matters.
        const std::uint64_t call = call_;
        if (changed_.wait_until(lock, due_, [&] { return ending_ || !armed_ || call_ != call; })) continue;
        // Runs with mutex_ held, so Disarm waits for the cut to finish and it cannot reach into
        // the next call.
        CutNow();
        // Until this call is over.
        changed_.wait(lock, [&] { return ending_ || !armed_ || call_ != call; });
    }
}

void CallWatch::CutNow() {
    cut_ = true;
    if (fd_ >= 0) {
        CutDescriptor(fd_);
        return;
    }
    // An open under way: its connection is the one to the peer that was not there before.
    if (peer_.empty()) return;
    for (const int fd : ConnectedTo(peer_)) {
        if (connectedBefore_.count(fd) == 0) CutDescriptor(fd);
    }
}

void SilenceHamlib() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The mutex is not recursive, so SilenceHamlib must not be called by a thread that already
        // holds HamlibLock.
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
    // Trims line ends and blanks, so that the text can stand inside a sentence. A text with
    // nothing left is replaced by the number, as in "Hamlib error 5".
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' ')) {
        message.pop_back();
    }
    if (message.empty()) message = "Hamlib error " + std::to_string(e);
    return {fault, message};
}

bool IsNetworkAddress(std::string_view device) {
    // The leading slash decides first, so a device path that contains a colon is still a path.
    return !device.empty() && device.front() != '/' && device.find(':') != std::string_view::npos;
}

std::string DeviceName(std::string_view kind, int model, std::string_view device) {
    if (device.empty()) return std::string(kind) + " of Hamlib model " + std::to_string(model);
    return std::string(kind) + (IsNetworkAddress(device) ? " at " : " on ") + std::string(device);
}

HeldConnection& HeldConnection::operator=(HeldConnection&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        // Leaves -1 in the other object, so that each descriptor is closed once.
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
    // Stays NoAnswer when no address replied, and also when timeoutMs is zero or less, as the loop
    // then stops before its first try.
    Answer answer = Answer::NoAnswer;
    int fd = -1;
    for (const addrinfo* a = found; a != nullptr && answer != Answer::Connected; a = a->ai_next) {
        // All addresses of a name share one deadline: of 3000 ms, a first address that refuses
        // after 200 ms leaves 2800 ms for the next.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        const Answer tried = TryConnect(*a, static_cast<int>(left.count()), fd);
        if (tried != Answer::NoAnswer) answer = tried;
    }
    ::freeaddrinfo(found);
    if (answer == Answer::Connected) return HeldConnection(fd);
    if (answer == Answer::Refused) return HeldConnection{};
    // HamlibError reads a text from Hamlib and so needs the lock. It is taken only now, so that
    // the waiting above does not hold up other devices.
    std::lock_guard lock(HamlibLock());
    return HamlibError(-RIG_ETIMEOUT);
}

}  // namespace velnori
