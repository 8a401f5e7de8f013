#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "DeviceResult.h"

namespace velnori {

// Every Hamlib call of the program holds this lock: Hamlib keeps shared state (its list of
// backends, the text of its last error), so two devices must not call into it at once.
std::mutex& HamlibLock();

// Turns Hamlib's debug output off, once for the process, and sets the numeric locale to
// "C" for the whole process. Hamlib 4.5's rig_open keeps the name of the numeric locale,
// switches to "C" and back to that name, which glibc freed in the switch unless it was
// "C" already: in a program that took its locale from the environment, as every Qt
// program does, it reads freed memory. The program's texts do not depend on the locale.
void SilenceHamlib();

// A Hamlib result code (RIG_OK or -RIG_E...) other than RIG_OK as an error: Hamlib's own
// short message ("IO error", "Invalid parameter"), and the fault it means for tracking: no
// answer, a broken connection or a bad port configuration is Unreachable, a missing
// function Unsupported, anything else the device's refusal. Call it holding HamlibLock.
DeviceError HamlibError(int code);

// True when the device text is a network address, host:port, rather than a device path.
bool IsNetworkAddress(std::string_view device);

// How messages name a device: "rotator at 127.0.0.1:4533" for a network address,
// "rotator on /dev/ttyUSB0" for a device path, "rotator of Hamlib model 1" for none.
std::string DeviceName(std::string_view kind, int model, std::string_view device);

// A connection made to try a network address, closed when the object goes.
class HeldConnection {
public:
    HeldConnection() = default;
    explicit HeldConnection(int fd) : fd_(fd) {}
    HeldConnection(HeldConnection&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    HeldConnection& operator=(HeldConnection&& other) noexcept;
    ~HeldConnection();

    int fd() const { return fd_; }  // -1 when there is none

private:
    int fd_ = -1;
};

// Tries a TCP connection to host:port ("127.0.0.1:4533", "[::1]:4533", "name:4533") for at
// most timeoutMs, so that Hamlib's own connect, which blocks for minutes on a host that is
// down or drops the connection, is made only where it comes back at once. Gives the
// connection when it was accepted, to be held until Hamlib's connection is made: rotctld
// and rigctld 4.5 close a client's socket number more than once, which can cut off a
// connection accepted just then. Gives an empty connection when the address refused it, or
// is no host:port, or its name cannot be resolved (Hamlib then reports it); gives an
// Unreachable error when no answer came in time.
Expected<HeldConnection, DeviceError> ProbeNetworkAddress(std::string_view device, int timeoutMs);

// Holds each Hamlib call of one device to a deadline. Hamlib waits its timeout for each
// piece of an answer, so a peer that trickles an answer without end (a byte a tenth of a
// second, never a line end) would hold a call, and HamlibLock with it, for ever. Once a
// call runs past its deadline the watch cuts the device's connection from a thread of its
// own (shutdown of a socket; a serial port's descriptor is pointed at /dev/null), so the
// call fails at once, as for a lost connection; the device is then closed and opened again
// at its next call. Needs no lock that the call holds.
class CallWatch {
public:
    explicit CallWatch(int deadlineMs);
    ~CallWatch();
    CallWatch(const CallWatch&) = delete;
    CallWatch& operator=(const CallWatch&) = delete;

    // Before the open of a network device: the open's new connection will be the one of
    // the descriptors connected to the probe's peer that are not open yet.
    void ExpectConnectionLike(const HeldConnection& probe);
    // After a successful open: the descriptor of the device's port (Hamlib's), checked to
    // be a socket to the probe's peer or a terminal; -1 forgets it.
    void Track(int fd);

    // Runs one call under the watch; gives its result. Cut() then says whether it was cut.
    template <class Call>
    int Run(Call&& call) {
        Arm();
        const int result = call();
        Disarm();
        return result;
    }
    bool Cut() const;
    // "no whole answer within 2.0 s", the error of a call that was cut.
    DeviceError CutError() const;

private:
    void Arm();
    void Disarm();
    void Watch();
    void CutNow();  // holding mutex_

    const std::chrono::milliseconds deadline_;
    std::thread watcher_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool ending_ = false;
    bool armed_ = false;
    bool cut_ = false;
    std::uint64_t call_ = 0;  // counts the calls, so that a cut is for the call under way
    std::chrono::steady_clock::time_point due_;
    int fd_ = -1;                    // the port's descriptor once known
    std::string peer_;               // the probe's peer address as bytes, empty when none
    std::set<int> connectedBefore_;  // descriptors to that peer before the open
};

}  // namespace velnori
